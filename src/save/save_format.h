#pragma once
// The two files of a save slot, as bytes.
//
// The head (file `0`) is a small JSON record the save list reads without touching the body:
// the game's version text, the game time, the player's name, the computer's local time of
// saving, and the checksum of the body it was written with, which binds the two: a head beside
// a body it was not written with is refused instead of showing one game and loading another.
// Heads written before the checksum was kept have only the first four members.
//
// The body (file `1`) is the whole world state. It starts with a fixed frame that says what
// the file is before anything is decoded:
//
//   8 bytes  "VELMSAVE"                 a file of this game at all
//   4 bytes  format version             refused when newer than this build reads
//   4 bytes  byte-order mark            the numbers below are little-endian
//   8 bytes  size of the decoded body   must match the compressed frame's own content size
//   8 bytes  size of the compressed payload   must match the file
//   8 bytes  checksum of the payload
//   8 bytes  checksum of the 40 bytes above (from format 2 on)
//   payload  zstd-compressed records (save/body_records.h)
//
// Every field of the frame is covered by a checksum or checked against the payload before it
// is trusted, so a damaged byte reads as damage, never as a newer version or a size to
// allocate. Later formats keep these 48 bytes, so that an older game can still tell a newer
// save from a damaged one.
//
// The records carry the list of every record's fields (name and kind) once, and the reader
// matches stored fields to today's by name: saves outlive changes to the records. Format 1
// bodies, which carried no list, are read through the list of the fields they were written
// with (save/format_steps.h).
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct Cache;

// Why a slot cannot be read or written. Each has a player-facing text (save_fault_text).
enum class SaveFault {
  missing,     // the slot has no save
  foreign,     // not a save of this game
  newer,       // written by a newer version of the game
  older,       // sound, but written by a version whose records this one cannot take
  truncated,   // shorter than its frame says
  damaged,     // the checksum or the decoded records do not hold
  mismatched,  // the head was not written with this body
  unreadable,  // the file exists but cannot be opened or read
  unwritable,  // the slot could not be written (full disk, no permission)
};

class SaveError : public std::runtime_error {
 public:
  // `message` names the file and the fault, for logs and the terminal.
  SaveError(SaveFault fault, const std::string& message) : std::runtime_error(message), fault(fault) {}
  SaveFault fault;
};

// The short reason shown to the player, translated.
std::string save_fault_text(SaveFault fault);

// The body format this version writes; it reads every format from 1 up to this one.
inline constexpr std::uint32_t kSaveFormatVersion = 2;

struct SaveHead {
  std::string game_verson;
  long long game_time = 0;
  std::string character_name;
  // Local date and time of the computer: year, month, day, hour, minute, second.
  std::array<int, 6> save_time{};
  // The payload checksum of the body written with this head; absent in heads written before
  // it was kept.
  std::optional<std::uint64_t> body_checksum;
};

// The head of the running world, stamped with the computer's local time now. The body's
// checksum is filled in when the body is encoded (write_world_to_slot).
SaveHead make_save_head(const Cache& world, const std::string& version);
std::string encode_head(const SaveHead& head);
// Throws SaveError naming `file` when the text is not a head.
SaveHead decode_head(std::string_view text, const std::string& file);

// The body of `world`. `input_history`, when given, stands in for the order history, whose
// own lock must not be taken by a forked writer (another thread may have held it at the
// moment of the fork).
std::string encode_body(const Cache& world, const std::vector<std::string>* input_history = nullptr,
                        int compression_level = 3);
// The payload checksum recorded in the frame of a body encode_body made.
std::uint64_t encoded_body_checksum(std::string_view bytes);

struct BodyFrame {
  std::uint32_t format = 0;
  std::uint64_t checksum = 0;  // of the payload
};
// Checks the frame only (magic, version, sizes, checksums): what the save list needs to tell a
// readable slot from a broken one. Throws SaveError naming `file`.
BodyFrame check_body_frame(std::string_view bytes, const std::string& file);
// Throws SaveError (mismatched) naming `file` when the head records another body's checksum.
void check_head_matches(const SaveHead& head, const BodyFrame& frame, const std::string& file);
// Replaces `world` with the decoded body and returns its frame; on a fault throws SaveError
// naming `file` (never another exception), and `world` may then be half filled (decode into a
// scratch record). `world` must be freshly made: the fields a save lacks keep their initial
// values.
BodyFrame decode_body(std::string_view bytes, Cache& world, const std::string& file);

// The checked frame and the decompressed records (save/body_records.h). Throws SaveError.
struct OpenedBody {
  BodyFrame frame;
  std::string records;
};
OpenedBody open_body(std::string_view bytes, const std::string& file);
// Records in a frame of `format`, as encode_body frames them (for the save tests and the fuzz
// target, which make bodies of their own).
std::string frame_records(std::string_view records, std::uint32_t format = kSaveFormatVersion,
                          int compression_level = 3);

// A fast 64-bit checksum over whole words; it catches damaged and swapped bytes, not
// deliberate forgery.
std::uint64_t save_checksum(std::string_view bytes);

}  // namespace velmora
