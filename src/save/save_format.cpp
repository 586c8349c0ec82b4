#include "save/save_format.h"

#include <zstd.h>

#include <cereal/archives/portable_binary.hpp>
#include <cereal/cereal.hpp>
#include <bit>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <streambuf>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/cache.h"
#include "core/cache_fields.h"
#include "core/catalogue.h"
#include "core/fields.h"
#include "core/ordered.h"
#include "core/shared_value.h"

namespace velmora {

std::string save_fault_text(SaveFault fault) {
  switch (fault) {
    case SaveFault::missing: return _("空存档位");
    case SaveFault::foreign: return _("不是本游戏的存档");
    case SaveFault::newer: return _("存档来自更新的游戏版本");
    case SaveFault::truncated: return _("存档不完整");
    case SaveFault::damaged: return _("存档已损坏");
    case SaveFault::unreadable: return _("存档无法读取");
    case SaveFault::unwritable: return _("存档无法写入");
  }
  return _("存档已损坏");
}

std::uint64_t save_checksum(std::string_view bytes) {
  std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ bytes.size();
  const char* data = bytes.data();
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word;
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
  head.game_time = world.game_time;
  if (const auto player = world.character_data.find(0); player != world.character_data.end())
    head.character_name = player->second.name;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  head.save_time = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
  return head;
}

std::string encode_head(const SaveHead& head) {
  nlohmann::ordered_json json;
  json["game_verson"] = head.game_verson;
  json["game_time"] = head.game_time;
  json["character_name"] = head.character_name;
  json["save_time"] = head.save_time;
  return json.dump();
}

SaveHead decode_head(std::string_view text, const std::string& file) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  const auto fault = [&](SaveFault kind, const std::string& what) {
    return SaveError(kind, file + ": " + what);
  };
  if (json.is_discarded()) {
    // A head cut short is still the start of a JSON object.
    if (!text.empty() && text.front() == '{') throw fault(SaveFault::truncated, "the save head is cut short or damaged");
    throw fault(SaveFault::foreign, "not a save head");
  }
  if (!json.is_object() || json.size() != 4) throw fault(SaveFault::foreign, "not a save head");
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
  return head;
}

// ---- body frame ----

namespace {

constexpr char kMagic[8] = {'V', 'E', 'L', 'M', 'S', 'A', 'V', 'E'};
constexpr std::uint32_t kByteOrderMark = 0x01020304;
constexpr std::size_t kFrameSize = 8 + 4 + 4 + 8 + 8 + 8;
// No world comes near this; a larger figure in a frame is damage, not a world to allocate.
constexpr std::uint64_t kLargestBody = 1ULL << 32;

struct Frame {
  std::uint32_t version = 0;
  std::uint64_t body_size = 0;
  std::uint64_t payload_size = 0;
  std::uint64_t checksum = 0;
};

template <class T>
void put_number(std::string& out, T value) {
  char bytes[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  out.append(bytes, sizeof(T));
}

template <class T>
T get_number(std::string_view in, std::size_t at) {
  T value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i)
    value |= static_cast<T>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

// Reads and checks the frame; the payload is then bytes[kFrameSize, kFrameSize + payload_size).
Frame read_frame(std::string_view bytes, const std::string& file) {
  const auto fault = [&](SaveFault kind, const std::string& what) { return SaveError(kind, file + ": " + what); };
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    // A file cut inside the magic is a truncated save only when what is there matches it.
    if (bytes.size() < sizeof kMagic && std::memcmp(bytes.data(), kMagic, bytes.size()) == 0)
      throw fault(SaveFault::truncated, "the save body is cut short (" + std::to_string(bytes.size()) + " bytes)");
    throw fault(SaveFault::foreign, "not a save body of this game");
  }
  if (bytes.size() < kFrameSize)
    throw fault(SaveFault::truncated, "the save body is cut short (" + std::to_string(bytes.size()) + " bytes)");
  Frame frame;
  frame.version = get_number<std::uint32_t>(bytes, 8);
  if (get_number<std::uint32_t>(bytes, 12) != kByteOrderMark)
    throw fault(SaveFault::damaged, "the save body's frame is damaged");
  if (frame.version > kSaveFormatVersion)
    throw fault(SaveFault::newer, "written by a newer version of the game (save format " +
                                      std::to_string(frame.version) + ", this game reads up to " +
                                      std::to_string(kSaveFormatVersion) + ")");
  if (frame.version == 0) throw fault(SaveFault::damaged, "the save body's frame is damaged");
  frame.body_size = get_number<std::uint64_t>(bytes, 16);
  frame.payload_size = get_number<std::uint64_t>(bytes, 24);
  frame.checksum = get_number<std::uint64_t>(bytes, 32);
  if (frame.body_size > kLargestBody || frame.payload_size > kLargestBody)
    throw fault(SaveFault::damaged, "the save body's frame is damaged");
  const std::uint64_t present = bytes.size() - kFrameSize;
  if (present < frame.payload_size)
    throw fault(SaveFault::truncated, "the save body is cut short (" + std::to_string(present) + " of " +
                                          std::to_string(frame.payload_size) + " bytes)");
  if (present > frame.payload_size) throw fault(SaveFault::damaged, "the save body has bytes after its end");
  if (save_checksum(bytes.substr(kFrameSize)) != frame.checksum)
    throw fault(SaveFault::damaged, "the save body is damaged (checksum mismatch)");
  return frame;
}

// ---- record stream ----

class DecodeFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T> struct is_ordered_map : std::false_type {};
template <class K, class V> struct is_ordered_map<OrderedMap<K, V>> : std::true_type {};
template <class T> struct is_ordered_set : std::false_type {};
template <class K> struct is_ordered_set<OrderedSet<K>> : std::true_type {};
template <class T> struct is_vector : std::false_type {};
template <class T> struct is_vector<std::vector<T>> : std::true_type {};
template <class T> struct is_optional : std::false_type {};
template <class T> struct is_optional<std::optional<T>> : std::true_type {};
template <class T> struct is_shared_ptr : std::false_type {};
template <class T> struct is_shared_ptr<std::shared_ptr<T>> : std::true_type {};

// The decoded stream read in place, so the reader can tell how much is left: a damaged length
// is caught before it asks for memory.
class MemoryBuffer : public std::streambuf {
 public:
  explicit MemoryBuffer(std::string_view bytes) {
    char* begin = const_cast<char*>(bytes.data());
    setg(begin, begin, begin + bytes.size());
  }
  std::size_t left() const { return static_cast<std::size_t>(egptr() - gptr()); }
};

// Whole numbers and reals of four and eight bytes go to two lanes beside the archive. Each lane
// is stored byte plane by byte plane (every value's lowest byte, then every value's next byte,
// ...), which puts the high bytes of ids, times and reals side by side (the reals in a lane of
// their own, since their bytes repeat differently): they repeat a lot, and
// the compressor shrinks them to little. Values keep their exact bits.
struct Lanes {
  std::vector<unsigned char> four;
  std::vector<unsigned char> eight;  // whole numbers of eight bytes, then the reals
  std::vector<unsigned char> reals;
};

template <class T>
void push_value(std::vector<unsigned char>& lane, T value) {
  const std::size_t at = lane.size();
  lane.resize(at + sizeof(T));
  std::memcpy(lane.data() + at, &value, sizeof(T));
}

// Byte planes of a lane of `width`-byte values, and back.
std::string to_planes(const std::vector<unsigned char>& lane, std::size_t width) {
  const std::size_t count = lane.size() / width;
  std::string planes(lane.size(), '\0');
  for (std::size_t value = 0; value < count; ++value)
    for (std::size_t byte = 0; byte < width; ++byte)
      planes[byte * count + value] = static_cast<char>(lane[value * width + byte]);
  return planes;
}

std::vector<unsigned char> from_planes(std::string_view planes, std::size_t width) {
  const std::size_t count = planes.size() / width;
  std::vector<unsigned char> lane(planes.size());
  for (std::size_t value = 0; value < count; ++value)
    for (std::size_t byte = 0; byte < width; ++byte)
      lane[value * width + byte] = static_cast<unsigned char>(planes[byte * count + value]);
  return lane;
}

static_assert(std::endian::native == std::endian::little, "the lanes are stored as the machine holds them");

template <class T>
constexpr bool in_lane = std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && (sizeof(T) == 4 || sizeof(T) == 8);

struct Writer {
  cereal::PortableBinaryOutputArchive& ar;
  const std::vector<std::string>* input_history;
  Lanes& lanes;

  void length(std::size_t n) { ar(static_cast<std::uint64_t>(n)); }
  void text(const std::string& value) {
    length(value.size());
    ar(cereal::binary_data(value.data(), value.size()));
  }

  template <class T>
  void put(const T& value) {
    if constexpr (DeclaredRecord<T>) {
      for_each_field(value, [&](std::string_view, const auto& member) { put(member); });
    } else if constexpr (DerivedIndex<T>) {
      // rebuilt from the records after a load, never stored
    } else if constexpr (std::is_same_v<T, bool>) {
      ar(static_cast<std::uint8_t>(value ? 1 : 0));
    } else if constexpr (in_lane<T>) {
      push_value(sizeof(T) == 4 ? lanes.four : std::is_floating_point_v<T> ? lanes.reals : lanes.eight, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
      ar(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      text(value);
    } else if constexpr (std::is_same_v<T, AtomicInt>) {
      put(static_cast<std::int32_t>(value.load()));
    } else if constexpr (std::is_same_v<T, SharedTextList>) {
      put(input_history ? *input_history : value.snapshot());
    } else if constexpr (std::is_same_v<T, std::mt19937_64>) {
      std::ostringstream state;
      state << value;
      text(state.str());
    } else if constexpr (std::is_same_v<T, TextOrNumber>) {
      ar(static_cast<std::uint8_t>(value.index()));
      std::visit([&](const auto& held) { put(held); }, value);
    } else if constexpr (is_optional<T>::value) {
      ar(static_cast<std::uint8_t>(value ? 1 : 0));
      if (value) put(*value);
    } else if constexpr (is_shared_ptr<T>::value) {
      // the similar-character index: rebuilt after a load, never stored
    } else if constexpr (is_ordered_map<T>::value) {
      length(value.size());
      for (const auto& [key, item] : value) {
        put(key);
        put(item);
      }
    } else if constexpr (is_ordered_set<T>::value || is_vector<T>::value) {
      length(value.size());
      for (const auto& item : value) put(item);
    } else {
      static_assert(sizeof(T) == 0, "no save form for this member type");
    }
  }
};

struct Reader {
  cereal::PortableBinaryInputArchive& ar;
  const MemoryBuffer& buffer;
  const std::vector<unsigned char>& four;
  const std::vector<unsigned char>& eight;
  std::size_t four_at = 0;
  std::size_t eight_at = 0;
  std::size_t reals_at = 0;  // the reals follow the eight-byte whole numbers in `eight`
  std::size_t reals_start = 0;

  template <class T>
  T from_lane() {
    if constexpr (std::is_floating_point_v<T>) {
      if (reals_start + reals_at + sizeof(T) > eight.size()) throw DecodeFault("more numbers asked for than stored");
      T value;
      std::memcpy(&value, eight.data() + reals_start + reals_at, sizeof(T));
      reals_at += sizeof(T);
      return value;
    }
    const auto& lane = sizeof(T) == 4 ? four : eight;
    std::size_t& at = sizeof(T) == 4 ? four_at : eight_at;
    if (sizeof(T) == 8 && at + sizeof(T) > reals_start) throw DecodeFault("more numbers asked for than stored");
    if (at + sizeof(T) > lane.size()) throw DecodeFault("more numbers asked for than stored");
    T value;
    std::memcpy(&value, lane.data() + at, sizeof(T));
    at += sizeof(T);
    return value;
  }

  // Every element takes at least one byte of the archive or the lanes, so a count beyond what
  // is left is damage.
  std::size_t length() {
    std::uint64_t n = 0;
    ar(n);
    const std::size_t left =
        buffer.left() + (four.size() - four_at) + (eight.size() - eight_at - reals_at);
    if (n > left) throw DecodeFault("a length runs past the end of the records");
    return static_cast<std::size_t>(n);
  }
  std::string text() {
    std::string value(length(), '\0');
    ar(cereal::binary_data(value.data(), value.size()));
    return value;
  }
  std::uint8_t byte() {
    std::uint8_t value = 0;
    ar(value);
    return value;
  }

  template <class T>
  void get(T& value) {
    if constexpr (DeclaredRecord<T>) {
      for_each_field(value, [&](std::string_view, auto& member) { get(member); });
    } else if constexpr (DerivedIndex<T>) {
      value = T{};
    } else if constexpr (std::is_same_v<T, bool>) {
      const std::uint8_t flag = byte();
      if (flag > 1) throw DecodeFault("a flag is neither true nor false");
      value = flag == 1;
    } else if constexpr (in_lane<T>) {
      value = from_lane<T>();
    } else if constexpr (std::is_arithmetic_v<T>) {
      ar(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = text();
    } else if constexpr (std::is_same_v<T, AtomicInt>) {
      value = from_lane<std::int32_t>();
    } else if constexpr (std::is_same_v<T, SharedTextList>) {
      std::vector<std::string> items;
      get(items);
      value.assign(std::move(items));
    } else if constexpr (std::is_same_v<T, std::mt19937_64>) {
      std::istringstream state(text());
      T engine;
      state >> engine;
      if (state.fail()) throw DecodeFault("the random engine's state is not one");
      value = engine;
    } else if constexpr (std::is_same_v<T, TextOrNumber>) {
      const std::uint8_t index = byte();
      if (index == 0) {
        long long held = 0;
        get(held);
        value = held;
      } else if (index == 1) {
        value = text();
      } else {
        throw DecodeFault("an id is neither text nor a number");
      }
    } else if constexpr (is_optional<T>::value) {
      const std::uint8_t present = byte();
      if (present > 1) throw DecodeFault("an absent-value flag is damaged");
      if (present == 0) {
        value.reset();
      } else {
        typename T::value_type held{};
        get(held);
        value = std::move(held);
      }
    } else if constexpr (is_shared_ptr<T>::value) {
      value.reset();
    } else if constexpr (is_ordered_map<T>::value) {
      const std::size_t n = length();
      value.clear();
      value.reserve(n);
      for (std::size_t i = 0; i < n; ++i) {
        typename T::key_type key{};
        get(key);
        typename T::mapped_type item{};
        get(item);
        if (!value.emplace(std::move(key), std::move(item)).second) throw DecodeFault("a map key is repeated");
      }
    } else if constexpr (is_ordered_set<T>::value) {
      const std::size_t n = length();
      value.clear();
      value.reserve(n);
      for (std::size_t i = 0; i < n; ++i) {
        typename T::value_type item{};
        get(item);
        if (!value.insert(std::move(item)).second) throw DecodeFault("a set member is repeated");
      }
    } else if constexpr (is_vector<T>::value) {
      const std::size_t n = length();
      value.clear();
      value.reserve(n);
      for (std::size_t i = 0; i < n; ++i) {
        typename T::value_type item{};
        get(item);
        value.push_back(std::move(item));
      }
    } else {
      static_assert(sizeof(T) == 0, "no save form for this member type");
    }
  }
};

}  // namespace

std::string encode_body(const Cache& world, const std::vector<std::string>* input_history,
                        int compression_level) {
  // Decoded layout: the two lane counts, the archive, then each lane's byte planes.
  std::string records;
  {
    Lanes lanes;
    std::ostringstream stream(std::ios::binary);
    {
      cereal::PortableBinaryOutputArchive archive(stream);
      Writer{archive, input_history, lanes}.put(world);
    }
    const std::string archived = std::move(stream).str();
    put_number<std::uint64_t>(records, lanes.four.size() / 4);
    put_number<std::uint64_t>(records, lanes.eight.size() / 8);
    put_number<std::uint64_t>(records, lanes.reals.size() / 8);
    records += archived;
    records += to_planes(lanes.four, 4);
    records += to_planes(lanes.eight, 8);
    records += to_planes(lanes.reals, 8);
  }
  std::string out;
  out.reserve(kFrameSize + ZSTD_compressBound(records.size()));
  out.append(kMagic, sizeof kMagic);
  put_number<std::uint32_t>(out, kSaveFormatVersion);
  put_number<std::uint32_t>(out, kByteOrderMark);
  put_number<std::uint64_t>(out, records.size());
  const std::size_t sizes_at = out.size();
  put_number<std::uint64_t>(out, 0);  // payload size, filled below
  put_number<std::uint64_t>(out, 0);  // checksum, filled below
  out.resize(kFrameSize + ZSTD_compressBound(records.size()));
  const std::size_t packed =
      ZSTD_compress(out.data() + kFrameSize, out.size() - kFrameSize, records.data(), records.size(),
                    compression_level);
  if (ZSTD_isError(packed)) throw std::runtime_error(std::string("compressing the save: ") + ZSTD_getErrorName(packed));
  out.resize(kFrameSize + packed);
  std::string sizes;
  put_number<std::uint64_t>(sizes, packed);
  put_number<std::uint64_t>(sizes, save_checksum(std::string_view(out).substr(kFrameSize)));
  out.replace(sizes_at, sizes.size(), sizes);
  return out;
}

void check_body_frame(std::string_view bytes, const std::string& file) { read_frame(bytes, file); }

void decode_body(std::string_view bytes, Cache& world, const std::string& file) {
  const Frame frame = read_frame(bytes, file);
  std::string records(frame.body_size, '\0');
  const std::size_t unpacked =
      ZSTD_decompress(records.data(), records.size(), bytes.data() + kFrameSize, frame.payload_size);
  if (ZSTD_isError(unpacked) || unpacked != frame.body_size)
    throw SaveError(SaveFault::damaged, file + ": the save body is damaged (it does not decompress)");
  try {
    const std::string_view all(records);
    constexpr std::size_t counts = 24;
    if (all.size() < counts) throw DecodeFault("no lane counts");
    const std::uint64_t fours = get_number<std::uint64_t>(all, 0);
    const std::uint64_t eights = get_number<std::uint64_t>(all, 8);
    const std::uint64_t reals = get_number<std::uint64_t>(all, 16);
    if (fours > all.size() / 4 || eights > all.size() / 8 || reals > all.size() / 8 ||
        counts + fours * 4 + eights * 8 + reals * 8 > all.size())
      throw DecodeFault("the lanes are larger than the body");
    const std::size_t archived = all.size() - counts - fours * 4 - eights * 8 - reals * 8;
    const std::size_t lanes_at = counts + archived;
    const std::vector<unsigned char> four = from_planes(all.substr(lanes_at, fours * 4), 4);
    std::vector<unsigned char> eight = from_planes(all.substr(lanes_at + fours * 4, eights * 8), 8);
    const std::vector<unsigned char> real_lane = from_planes(all.substr(lanes_at + fours * 4 + eights * 8), 8);
    eight.insert(eight.end(), real_lane.begin(), real_lane.end());
    MemoryBuffer buffer(all.substr(counts, archived));
    std::istream stream(&buffer);
    cereal::PortableBinaryInputArchive archive(stream);
    Reader reader{archive, buffer, four, eight};
    reader.reals_start = eights * 8;
    reader.get(world);
    if (buffer.left() != 0 || reader.four_at != four.size() || reader.eight_at != reader.reals_start ||
        reader.reals_start + reader.reals_at != eight.size())
      throw DecodeFault("records left over after the world");
  } catch (const SaveError&) {
    throw;
  } catch (const std::exception& error) {
    // Every check above passed, so the records were written by a different layout of the
    // same format version, or the file was made to look like a save.
    throw SaveError(SaveFault::damaged, file + ": the save body is damaged (" + error.what() + ")");
  }
}

}  // namespace velmora
