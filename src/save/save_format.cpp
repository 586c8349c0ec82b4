/*
 * Turns a world and its head into the bytes of a slot's two files and back. Writing goes through
 * encode_body, which passes the encoded records to frame_records for compression and framing;
 * encoded_body_checksum then yields the figure the head has to carry before encode_head runs.
 * Reading a body goes through read_frame first, whether the caller wants the frame alone
 * (check_body_frame), the records (open_body) or a world (decode_body), so size and checksum tests
 * precede any decompression. No file is opened here and no state is kept between calls; the `file`
 * parameters only name the source in error messages.
 */
#include "save/save_format.h"

#include <zstd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>

#include <nlohmann/json.hpp>

#include "core/byte_buffer.h"
#include "core/cache.h"
#include "core/catalogue.h"
#include "save/body_records.h"
#include "save/format_steps.h"

namespace velmora {

// The switch has no default label, so a compiler that warns about unhandled enumerators points
// here when a fault is added. A value outside the enum falls through to the text for damage.
std::string save_fault_text(SaveFault fault) {
  switch (fault) {
    case SaveFault::missing: return _("空存档位");
    case SaveFault::foreign: return _("不是本游戏的存档");
    case SaveFault::newer: return _("存档来自更新的游戏版本");
    case SaveFault::older: return _("存档来自旧版本，无法转换");
    case SaveFault::truncated: return _("存档不完整");
    case SaveFault::damaged: return _("存档已损坏");
    case SaveFault::mismatched: return _("存档头与存档内容不符");
    case SaveFault::unreadable: return _("存档无法读取");
    case SaveFault::unwritable: return _("存档无法写入");
  }
  return _("存档已损坏");
}

// The length seeds the hash, so inputs that differ only in trailing zero bytes start from
// different states. Whole 8-byte words are mixed first, then the remaining bytes singly: 20 bytes
// make two words and four single steps. Stored saves depend on every constant and shift here;
// changing one makes existing bodies read as damaged.
std::uint64_t save_checksum(std::string_view bytes) {
  std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ bytes.size();
  const char* data = bytes.data();
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word;
    // memcpy because the data need not be aligned for a 64-bit load.
    std::memcpy(&word, data + at, 8);
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 32;
  }
  for (; at < bytes.size(); ++at) hash = (hash ^ static_cast<unsigned char>(data[at])) * 0x100000001B3ULL;
  hash ^= hash >> 33;
  hash *= 0xC4CEB9FE1A85EC53ULL;
  hash ^= hash >> 33;
  return hash;
}

// ---- head ----

SaveHead make_save_head(const Cache& world, const std::string& version) {
  SaveHead head;
  head.game_verson = version;
  head.game_time = game_time(world);
  // A world without character 0 still gets a head, with an empty name.
  if (const auto player = character_data(world).find(0); player != character_data(world).end())
    head.character_name = player->second.name;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 are stored as 2024 and 1.
  head.save_time = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
  return head;
}

// The ordered JSON type keeps the members in the order they are added. The checksum member is left
// out when unset, which gives the four-member form decode_head also takes.
std::string encode_head(const SaveHead& head) {
  nlohmann::ordered_json json;
  json["game_verson"] = head.game_verson;
  json["game_time"] = head.game_time;
  json["character_name"] = head.character_name;
  json["save_time"] = head.save_time;
  if (head.body_checksum) {
    // Sixteen digits and the terminating zero. The padding matters, since decode_head refuses any
    // other length: 42 is written as 000000000000002a.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(*head.body_checksum));
    json["body_checksum"] = hex;
  }
  return json.dump();
}

SaveHead decode_head(std::string_view text, const std::string& file) {
  // With exceptions switched off, a parse failure comes back as a discarded value, which is tested
  // below and turned into a SaveError.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  const auto fault = [&](SaveFault kind, const std::string& what) {
    return SaveError(kind, file + ": " + what);
  };
  if (json.is_discarded()) {
    // A head cut short is still the start of a JSON object.
    if (!text.empty() && text.front() == '{') throw fault(SaveFault::truncated, "the save head is cut short or damaged");
    throw fault(SaveFault::foreign, "not a save head");
  }
  // Four members, or five since the head keeps the body's checksum.
  if (!json.is_object() || json.size() < 4 || json.size() > 5) throw fault(SaveFault::foreign, "not a save head");
  // Returns a reference into `json`, valid until decode_head returns. As the member count is fixed
  // beforehand and each expected name must be found, a head with an unknown member is refused too.
  const auto member = [&](const char* name) -> const nlohmann::json& {
    const auto it = json.find(name);
    if (it == json.end()) throw fault(SaveFault::foreign, std::string("not a save head (no \"") + name + "\")");
    return *it;
  };
  SaveHead head;
  const auto& version = member("game_verson");
  const auto& time = member("game_time");
  const auto& name = member("character_name");
  const auto& saved = member("save_time");
  // Kinds are tested before any get, which would otherwise throw the JSON library's own exception
  // instead of a SaveError.
  if (!version.is_string() || !time.is_number_integer() || !name.is_string() || !saved.is_array() ||
      saved.size() != 6)
    throw fault(SaveFault::damaged, "the save head has a member of the wrong kind");
  head.game_verson = version.get<std::string>();
  head.game_time = time.get<long long>();
  head.character_name = name.get<std::string>();
  for (std::size_t i = 0; i < 6; ++i) {
    if (!saved[i].is_number_integer()) throw fault(SaveFault::damaged, "the save time is not a date");
    head.save_time[i] = saved[i].get<int>();
  }
  // A fifth member has to be the checksum; under another name the lookup reports the file as
  // foreign.
  if (json.size() == 5) {
    const auto& checksum = member("body_checksum");
    if (!checksum.is_string() || checksum.get_ref<const std::string&>().size() != 16)
      throw fault(SaveFault::damaged, "the save head's body checksum is not one");
    std::uint64_t value = 0;
    for (const char c : checksum.get_ref<const std::string&>()) {
      // Lower-case digits only, as encode_head writes them; an upper-case one counts as damage.
      const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
      if (digit < 0) throw fault(SaveFault::damaged, "the save head's body checksum is not one");
      // Each digit moves the earlier ones up four bits: "2a" gives 2, then 2 * 16 + 10 = 42.
      // Sixteen digits fill the 64 bits exactly, so none is shifted out.
      value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    head.body_checksum = value;
  }
  return head;
}

// ---- body frame ----

namespace {

constexpr char kMagic[8] = {'V', 'E', 'L', 'M', 'S', 'A', 'V', 'E'};
constexpr std::uint32_t kByteOrderMark = 0x01020304;
// Format 1 had no checksum of the frame itself; its fields are checked against the payload.
constexpr std::size_t kFormat1FrameSize = 8 + 4 + 4 + 8 + 8 + 8;
// The literal offsets in read_frame, frame_records and encoded_body_checksum follow from these
// sizes: version at 8, byte-order mark at 12, body size at 16, payload size at 24, payload
// checksum at 32, frame checksum at 40.
constexpr std::size_t kFrameSize = kFormat1FrameSize + 8;
// No world comes near this; a larger figure in a frame is damage, not a world to allocate.
constexpr std::uint64_t kLargestBody = 1ULL << 32;
// The most a compressed frame can expand: a block of 128 KiB from four bytes. A decoded size
// beyond it is not what the payload holds, however the frame came to say so.
constexpr std::uint64_t kMostExpansion = 32768;

struct Frame {
  std::uint32_t version = 0;
  std::size_t size = 0;  // of the frame itself; the payload follows
  std::uint64_t body_size = 0;
  std::uint64_t payload_size = 0;
  std::uint64_t checksum = 0;
};

// Lowest byte first whatever the machine's own order: a 32-bit 2 becomes 02 00 00 00. T is meant
// to be unsigned.
template <class T>
void put_number(std::string& out, T value) {
  char bytes[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  out.append(bytes, sizeof(T));
}

// Reverses put_number. The caller must know that at + sizeof(T) bytes are there, as the view's
// index is unchecked. The cast through unsigned char stops a byte such as 0xFF from being
// sign-extended over the higher bytes.
template <class T>
T get_number(std::string_view in, std::size_t at) {
  T value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i)
    value |= static_cast<T>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

// Reads and checks the frame; the payload is then bytes[frame.size, frame.size + payload_size).
Frame read_frame(std::string_view bytes, const std::string& file) {
  const auto fault = [&](SaveFault kind, const std::string& what) { return SaveError(kind, file + ": " + what); };
  const auto cut_short = [&] {
    return fault(SaveFault::truncated, "the save body is cut short (" + std::to_string(bytes.size()) + " bytes)");
  };
  const auto damaged_frame = [&] { return fault(SaveFault::damaged, "the save body's frame is damaged"); };
  // An empty file matches zero bytes of the magic and so counts as cut short, not foreign.
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    // A file cut inside the magic is a truncated save only when what is there matches it.
    if (bytes.size() < sizeof kMagic && std::memcmp(bytes.data(), kMagic, bytes.size()) == 0) throw cut_short();
    throw fault(SaveFault::foreign, "not a save body of this game");
  }
  if (bytes.size() < 12) throw cut_short();
  Frame frame;
  frame.version = get_number<std::uint32_t>(bytes, 8);
  // The version picks the frame length before anything has confirmed it. If damage turns a 2 into
  // a 1, the frame is taken as 40 bytes, the payload appears 8 bytes too long, and the file is
  // still refused as damaged.
  frame.size = frame.version == 1 ? kFormat1FrameSize : kFrameSize;
  if (bytes.size() < frame.size) throw cut_short();
  // From format 2 on the frame checks itself before its version is believed: a damaged
  // version byte is damage, not a newer game.
  if (frame.version != 1 && save_checksum(bytes.substr(0, kFormat1FrameSize)) !=
                                get_number<std::uint64_t>(bytes, kFormat1FrameSize))
    throw damaged_frame();
  if (frame.version > kSaveFormatVersion)
    throw fault(SaveFault::newer, "written by a newer version of the game (save format " +
                                      std::to_string(frame.version) + ", this game reads up to " +
                                      std::to_string(kSaveFormatVersion) + ")");
  if (frame.version == 0 || get_number<std::uint32_t>(bytes, 12) != kByteOrderMark) throw damaged_frame();
  frame.body_size = get_number<std::uint64_t>(bytes, 16);
  frame.payload_size = get_number<std::uint64_t>(bytes, 24);
  frame.checksum = get_number<std::uint64_t>(bytes, 32);
  // Cannot wrap below zero, because the file was found to be at least one frame long.
  const std::uint64_t present = bytes.size() - frame.size;
  // Tested before the comparison with the bytes present, so that an absurd size is reported as
  // damage and not as a file cut short.
  if (frame.payload_size > kLargestBody) throw damaged_frame();
  if (present < frame.payload_size)
    throw fault(SaveFault::truncated, "the save body is cut short (" + std::to_string(present) + " of " +
                                          std::to_string(frame.payload_size) + " bytes)");
  if (present > frame.payload_size) throw fault(SaveFault::damaged, "the save body has bytes after its end");
  const std::string_view payload = bytes.substr(frame.size);
  if (save_checksum(payload) != frame.checksum)
    throw fault(SaveFault::damaged, "the save body is damaged (checksum mismatch)");
  // The compressed frame states its own content size; the two must agree, and the payload
  // must be exactly one compressed frame.
  const unsigned long long content = ZSTD_getFrameContentSize(payload.data(), payload.size());
  // The division bounds the claimed size by the payload: 10 bytes may claim up to 360447 (quotient
  // 10), while 360448 gives 11 and is refused. A body of size zero is refused as well. The last
  // test also fails when zstd reports an error, since its error codes are huge sizes that cannot
  // equal the payload's.
  if (content == ZSTD_CONTENTSIZE_ERROR || content == ZSTD_CONTENTSIZE_UNKNOWN || content != frame.body_size ||
      frame.body_size == 0 || frame.body_size > kLargestBody || frame.body_size / kMostExpansion > payload.size() ||
      ZSTD_findFrameCompressedSize(payload.data(), payload.size()) != payload.size())
    throw damaged_frame();
  return frame;
}

}  // namespace

// Builds the frame with gaps, appends the payload, then fills the gaps from the inside out.
// `format` only selects the frame's layout and number; the records must already be in that format.
std::string frame_records(std::string_view records, std::uint32_t format, int compression_level) {
  const std::size_t frame_size = format == 1 ? kFormat1FrameSize : kFrameSize;
  std::string out;
  out.append(kMagic, sizeof kMagic);
  put_number<std::uint32_t>(out, format);
  put_number<std::uint32_t>(out, kByteOrderMark);
  put_number<std::uint64_t>(out, records.size());
  // Grows the 24 bytes written so far to the full frame, so the payload lands at its final offset.
  out.resize(frame_size);  // sizes and checksums filled below
  // Compressed into a buffer left uninitialised: zeroing the bound first cost as much as a
  // third of the compression.
  const std::size_t bound = ZSTD_compressBound(records.size());
  const std::unique_ptr<char[]> packed_bytes(new char[bound]);
  // The one-shot call stores the content size in the compressed frame, which read_frame requires.
  const std::size_t packed = ZSTD_compress(packed_bytes.get(), bound, records.data(), records.size(), compression_level);
  // A plain runtime_error and not a SaveError, so callers that catch only the latter will not see
  // it.
  if (ZSTD_isError(packed)) throw std::runtime_error(std::string("compressing the save: ") + ZSTD_getErrorName(packed));
  out.reserve(frame_size + packed);
  out.append(packed_bytes.get(), packed);
  std::string sums;
  // Sixteen bytes, covering the payload size at 24 and its checksum at 32 in a single replace.
  put_number<std::uint64_t>(sums, packed);
  put_number<std::uint64_t>(sums, save_checksum(std::string_view(out).substr(frame_size)));
  out.replace(24, sums.size(), sums);
  // Has to come after the replace above, since this sum covers the payload size and checksum just
  // filled in. Format 1 has no room for it.
  if (frame_size == kFrameSize) {
    std::string frame_sum;
    put_number<std::uint64_t>(frame_sum, save_checksum(std::string_view(out).substr(0, kFormat1FrameSize)));
    out.replace(kFormat1FrameSize, frame_sum.size(), frame_sum);
  }
  return out;
}

std::string encode_body(const Cache& world, const std::vector<std::string>* input_history,
                        int compression_level) {
  ByteBuffer records;
  save_body::encode_records(records, world, input_history);
  return frame_records(records.view(), kSaveFormatVersion, compression_level);
}

// Reads offset 32 unchecked, so it needs at least 40 bytes. The offset is the same in both
// formats.
std::uint64_t encoded_body_checksum(std::string_view bytes) { return get_number<std::uint64_t>(bytes, 32); }

// Still runs over the whole payload for its checksum, so the cost grows with the file, but nothing
// is decompressed.
BodyFrame check_body_frame(std::string_view bytes, const std::string& file) {
  const Frame frame = read_frame(bytes, file);
  return {frame.version, frame.checksum};
}

// A head without a checksum is accepted beside any body, as there is nothing to compare.
void check_head_matches(const SaveHead& head, const BodyFrame& frame, const std::string& file) {
  if (head.body_checksum && *head.body_checksum != frame.checksum)
    throw SaveError(SaveFault::mismatched, file + ": the head was written with another body (a save cut short "
                                                  "between its two files?)");
}

OpenedBody open_body(std::string_view bytes, const std::string& file) {
  const Frame frame = read_frame(bytes, file);
  OpenedBody opened{{frame.version, frame.checksum}, {}};
  try {
    // read_frame has already limited this size to 4 GiB and to what the payload could expand to;
    // an allocation that fails even so is reported as damage.
    opened.records.resize(frame.body_size);
  } catch (const std::bad_alloc&) {
    throw SaveError(SaveFault::damaged, file + ": the save body is damaged (it asks for more memory than there is)");
  }
  const std::size_t unpacked = ZSTD_decompress(opened.records.data(), opened.records.size(), bytes.data() + frame.size,
                                               frame.payload_size);
  // zstd returns its errors as size values, so they are tested for first; a result shorter than
  // the frame promised is refused too.
  if (ZSTD_isError(unpacked) || unpacked != frame.body_size)
    throw SaveError(SaveFault::damaged, file + ": the save body is damaged (it does not decompress)");
  return opened;
}

BodyFrame decode_body(std::string_view bytes, Cache& world, const std::string& file) {
  // Stays outside the try: SaveError is a std::exception, so the last handler below would turn a
  // `newer` or `truncated` fault into `damaged`.
  const OpenedBody opened = open_body(bytes, file);
  try {
    const save_body::StoredBody body = save_body::open_records(opened.records, opened.frame.format);
    save_body::read_values(body, world);
  } catch (const save_body::RecordFault& fault) {
    if (fault.kind == save_body::RecordFault::Kind::older)
      throw SaveError(SaveFault::older, file + ": written by another version of the game, whose records this "
                                               "one cannot take: " + fault.what());
    // Every check of the frame passed, so the records were written by a faulty writer, or
    // the file was made to look like a save.
    throw SaveError(SaveFault::damaged, file + ": the save body is damaged (" + fault.what() + ")");
  } catch (const std::bad_alloc&) {
    // Must precede the general handler, which would catch bad_alloc as well and lose this message.
    throw SaveError(SaveFault::damaged, file + ": the save body is damaged (it asks for more memory than there is)");
  } catch (const std::exception& error) {
    // Catches whatever else the record code throws by way of the standard exceptions, so that
    // callers have one error type to handle.
    throw SaveError(SaveFault::damaged, file + ": the save body is damaged (" + error.what() + ")");
  }
  return opened.frame;
}

}  // namespace velmora
