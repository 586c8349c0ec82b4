#pragma once
// The two files of a save slot, as bytes.
//
// The head (file `0`) is a small JSON record the save list reads without touching the body:
// the game's version text, the game time, the player's name and the computer's local time of
// saving.
//
// The body (file `1`) is the whole world state. It starts with a fixed frame that says what
// the file is before anything is decoded:
//
//   8 bytes  "VELMSAVE"                 a file of this game at all
//   4 bytes  format version             refused when newer than this build reads
//   4 bytes  byte-order mark            the numbers below are little-endian
//   8 bytes  size of the decoded body
//   8 bytes  size of the compressed payload
//   8 bytes  checksum of the payload
//   payload  zstd-compressed record stream
//
// The record stream walks the declared fields of every record (core/fields.h) in order with
// cereal's portable binary archive: whole numbers and reals keep their C++ type, maps and
// sets their insertion order, absent values a flag. Numbers of four and eight bytes travel in
// two lanes beside the archive, stored byte plane by byte plane, which compresses the many ids,
// times and reals of a lived world far better than interleaved. The similar-character index is not
// stored; it is rebuilt from the characters after a load. The world state holds its records
// by value (no two tables refer to one record), so there is no shared structure to restore.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct Cache;

// Why a slot cannot be read or written. Each has a player-facing text (save_fault_text).
enum class SaveFault {
  missing,    // the slot has no save
  foreign,    // not a save of this game
  newer,      // written by a newer version of the game
  truncated,  // shorter than its frame says
  damaged,    // the checksum or the decoded records do not hold
  unreadable, // the file exists but cannot be opened or read
  unwritable, // the slot could not be written (full disk, no permission)
};

class SaveError : public std::runtime_error {
 public:
  // `message` names the file and the fault, for logs and the terminal.
  SaveError(SaveFault fault, const std::string& message) : std::runtime_error(message), fault(fault) {}
  SaveFault fault;
};

// The short reason shown to the player, translated.
std::string save_fault_text(SaveFault fault);

inline constexpr std::uint32_t kSaveFormatVersion = 1;

struct SaveHead {
  std::string game_verson;
  long long game_time = 0;
  std::string character_name;
  // Local date and time of the computer: year, month, day, hour, minute, second.
  std::array<int, 6> save_time{};
};

// The head of the running world, stamped with the computer's local time now.
SaveHead make_save_head(const Cache& world, const std::string& version);
std::string encode_head(const SaveHead& head);
// Throws SaveError naming `file` when the text is not a head.
SaveHead decode_head(std::string_view text, const std::string& file);

// The body of `world`. `input_history`, when given, stands in for the order history, whose
// own lock must not be taken by a forked writer (another thread may have held it at the
// moment of the fork).
std::string encode_body(const Cache& world, const std::vector<std::string>* input_history = nullptr,
                        int compression_level = 3);
// Checks the frame only (magic, version, sizes, checksum): what the save list needs to tell a
// readable slot from a broken one. Throws SaveError naming `file`.
void check_body_frame(std::string_view bytes, const std::string& file);
// Replaces `world` with the decoded body; on a fault throws SaveError naming `file`, and
// `world` may then be half filled (decode into a scratch record).
void decode_body(std::string_view bytes, Cache& world, const std::string& file);

// A fast 64-bit checksum over whole words; it catches damaged and swapped bytes, not
// deliberate forgery.
std::uint64_t save_checksum(std::string_view bytes);

}  // namespace velmora
