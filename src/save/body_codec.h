#pragma once
// The record walk of a save body, as templates over the root record: the world state in the
// game (body_records.cpp), small records of their own in the tests, which write a body with
// one version of a record and read it with another. Heavy (the archive, every member type):
// included by body_records.cpp and the save format tests only.
#include <cereal/archives/portable_binary.hpp>
#include <cereal/cereal.hpp>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <random>
#include <sstream>
#include <streambuf>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/byte_buffer.h"
#include "core/fields.h"
#include "core/gapped_map.h"
#include "core/ordered.h"
#include "core/rng.h"
#include "core/shared_value.h"
#include "core/world_fwd.h"
#include "save/body_records.h"

namespace velmora::save_body::codec {


// ---- what the world's members are ----

template <class T> struct is_ordered_map : std::false_type {};
template <class K, class V> struct is_ordered_map<OrderedMap<K, V>> : std::true_type {};
template <class K, class V> struct is_ordered_map<GappedMap<K, V>> : std::true_type {};  // saved as a map
template <class T> struct is_ordered_set : std::false_type {};
template <class K> struct is_ordered_set<OrderedSet<K>> : std::true_type {};
template <class T> struct is_vector : std::false_type {};
template <class T> struct is_vector<std::vector<T>> : std::true_type {};
template <class T> struct is_optional : std::false_type {};
template <class T> struct is_optional<std::optional<T>> : std::true_type {};
template <class T> struct is_shared_ptr : std::false_type {};
template <class T> struct is_shared_ptr<std::shared_ptr<T>> : std::true_type {};

// Derived members (the similar-character index, who targets whom) are rebuilt after a load,
// never stored, and so are not in the field list either.
template <class T>
constexpr bool stored_member = !DerivedIndex<T> && !is_shared_ptr<T>::value;

template <class T>
using FieldList = std::remove_cvref_t<decltype(Fields<T>::list)>;
template <class T>
constexpr std::size_t field_count = std::tuple_size_v<FieldList<T>>;
template <class T, std::size_t J>
using MemberType = typename std::tuple_element_t<J, FieldList<T>>::value_type;

template <class T>
inline constexpr bool in_lane = std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && (sizeof(T) == 4 || sizeof(T) == 8);

static_assert(std::endian::native == std::endian::little, "the lanes are stored as the machine holds them");

// A distinct address per type, to key the plans of records.
template <class T>
inline constexpr char type_tag = 0;

// ---- the field list of today's world ----

class SchemaBuilder {
 public:
  template <class T>
  std::string kind() {
    if constexpr (DeclaredRecord<T>) {
      return "#" + std::to_string(record<T>());
    } else if constexpr (std::is_same_v<T, bool>) {
      return "bool";
    } else if constexpr (std::is_integral_v<T>) {
      return (std::is_signed_v<T> ? "i" : "u") + std::to_string(sizeof(T) * 8);
    } else if constexpr (std::is_floating_point_v<T>) {
      return "f" + std::to_string(sizeof(T) * 8);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return "text";
    } else if constexpr (std::is_same_v<T, AtomicInt>) {
      return "i32";
    } else if constexpr (std::is_same_v<T, SharedTextList>) {
      return "list<text>";
    } else if constexpr (std::is_same_v<T, std::mt19937_64>) {
      return "rng";
    } else if constexpr (std::is_same_v<T, TextOrNumber>) {
      return "id";
    } else if constexpr (is_optional<T>::value) {
      return "opt<" + kind<typename T::value_type>() + ">";
    } else if constexpr (is_ordered_map<T>::value) {
      return "map<" + kind<typename T::key_type>() + "," + kind<typename T::mapped_type>() + ">";
    } else if constexpr (is_ordered_set<T>::value) {
      return "set<" + kind<typename T::value_type>() + ">";
    } else if constexpr (is_vector<T>::value) {
      return "list<" + kind<typename T::value_type>() + ">";
    } else {
      static_assert(sizeof(T) == 0, "no save form for this member type");
    }
  }

  // Numbers records in the order they are first met, the world being 0.
  template <class T>
  std::size_t record() {
    const void* tag = &type_tag<T>;
    if (const auto found = numbers_.find(tag); found != numbers_.end()) return found->second;
    const std::size_t number = lines_.size();
    numbers_[tag] = number;
    lines_.emplace_back();
    std::string line;
    std::apply(
        [&](const auto&... decls) {
          (
              [&](const auto& decl) {
                using Member = typename std::remove_cvref_t<decltype(decl)>::value_type;
                if constexpr (stored_member<Member>) {
                  if (!line.empty()) line += ' ';
                  line += std::string(decl.name) + ":" + kind<Member>();
                }
              }(decls),
              ...);
        },
        Fields<T>::list);
    lines_[number] = std::move(line);
    return number;
  }

  std::string text() const {
    std::string out;
    for (const std::string& line : lines_) out += line + "\n";
    return out;
  }

 private:
  std::map<const void*, std::size_t> numbers_;
  std::vector<std::string> lines_;
};

// Today's kind of a member, for messages: records are only "a record".
template <class T>
std::string today_kind() {
  if constexpr (DeclaredRecord<T>) {
    return "record";
  } else if constexpr (is_optional<T>::value) {
    return "opt<" + today_kind<typename T::value_type>() + ">";
  } else if constexpr (is_ordered_map<T>::value) {
    return "map<" + today_kind<typename T::key_type>() + "," + today_kind<typename T::mapped_type>() + ">";
  } else if constexpr (is_ordered_set<T>::value) {
    return "set<" + today_kind<typename T::value_type>() + ">";
  } else if constexpr (is_vector<T>::value) {
    return "list<" + today_kind<typename T::value_type>() + ">";
  } else {
    SchemaBuilder builder;
    return builder.kind<T>();
  }
}

// ---- writing ----

struct Lanes {
  ByteBuffer four;   // whole numbers and reals of four bytes
  ByteBuffer eight;  // whole numbers of eight bytes
  ByteBuffer reals;  // reals of eight bytes, apart: their bytes repeat differently
};

template <class T>
void put_number(std::string& out, T value) {
  char bytes[sizeof(T)];
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  out.append(bytes, sizeof(T));
}

inline std::uint64_t get_u64(std::string_view in, std::size_t at) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < 8; ++i) value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return value;
}

// Byte planes of a lane of `width`-byte values, appended to `out`; and back.
inline void append_planes(ByteBuffer& out, const ByteBuffer& lane, std::size_t width) {
  const std::size_t count = lane.size() / width;
  char* planes = out.extend(lane.size());
  for (std::size_t byte = 0; byte < width; ++byte) {
    const char* from = lane.data() + byte;
    char* to = planes + byte * count;
    for (std::size_t value = 0; value < count; ++value) to[value] = from[value * width];
  }
}

inline std::vector<unsigned char> from_planes(std::string_view planes, std::size_t width) {
  const std::size_t count = planes.size() / width;
  std::vector<unsigned char> lane(planes.size());
  for (std::size_t value = 0; value < count; ++value)
    for (std::size_t byte = 0; byte < width; ++byte)
      lane[value * width + byte] = static_cast<unsigned char>(planes[byte * count + value]);
  return lane;
}

// Walks today's records in the order of the field list, which is their declaration order.
// Writes the portable archive's byte layout (one byte for the byte order, then each value
// little-endian) straight into the records: that layout is what the reader takes, and a
// stream call per value made the archive most of a save's time.
struct Writer {
  ByteBuffer& out;
  const std::vector<std::string>* input_history;
  Lanes& lanes;

  void length(std::size_t n) { out.push(static_cast<std::uint64_t>(n)); }
  void text(const std::string& value) {
    length(value.size());
    out.append(value);
  }

  template <class T>
  void put(const T& value) {
    if constexpr (DeclaredRecord<T>) {
      for_each_field(value, [&](std::string_view, const auto& member) { put(member); });
    } else if constexpr (!stored_member<T>) {
      // rebuilt from the records after a load
    } else if constexpr (std::is_same_v<T, bool>) {
      out.push(static_cast<std::uint8_t>(value ? 1 : 0));
    } else if constexpr (in_lane<T>) {
      (sizeof(T) == 4 ? lanes.four : std::is_floating_point_v<T> ? lanes.reals : lanes.eight).push(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
      out.push(value);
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
      out.push(static_cast<std::uint8_t>(value.index()));
      std::visit([&](const auto& held) { put(held); }, value);
    } else if constexpr (is_optional<T>::value) {
      out.push(static_cast<std::uint8_t>(value ? 1 : 0));
      if (value) put(*value);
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

// ---- reading ----

class DecodeFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] inline void refuse(const std::string& where, const Kind& stored, const std::string& today) {
  throw RecordFault(RecordFault::Kind::older, where + " is stored as " + stored.text() + ", which this version (" +
                                                  today + ") cannot take without loss");
}

// The values read in place, so the reader can tell how much is left: a damaged count is caught
// before it asks for memory.
class MemoryBuffer : public std::streambuf {
 public:
  explicit MemoryBuffer(std::string_view bytes) {
    char* begin = const_cast<char*>(bytes.data());
    setg(begin, begin, begin + bytes.size());
  }
  std::size_t left() const { return static_cast<std::size_t>(egptr() - gptr()); }
};

struct RecordPlan;
class Planner;
class Reader;

// Per record type: each declared member's name, whether it is stored, and how to plan and
// read it, indexed like Fields<T>::list.
template <class T>
struct FieldEntry {
  std::string_view name;
  bool stored;
  void (*plan)(Planner&, Kind&, const std::string&);
  void (*read)(Reader&, const Kind&, T&);
};

template <class T>
const std::array<FieldEntry<T>, field_count<T>>& field_entries();

// How the stored fields of one record of the body map onto today's record.
struct RecordPlan {
  std::vector<StoredField> fields;  // the stored list, its kinds planned for today's members
  std::vector<int> target;          // today's member index per stored field; -1: skipped
  bool identity = false;            // same fields, same order, same kinds: read straight
};

class Planner {
 public:
  explicit Planner(const Schema& schema) : schema_(schema) {}

  template <class T>
  RecordPlan& plan_record(std::size_t number, const std::string& where) {
    const auto key = std::make_pair(number, static_cast<const void*>(&type_tag<T>));
    if (const auto found = plans_.find(key); found != plans_.end()) return *found->second;
    auto& plan = *(plans_[key] = std::make_unique<RecordPlan>());
    plan.fields = schema_.records.at(number).fields;
    plan.target.assign(plan.fields.size(), -1);
    const auto& entries = field_entries<T>();
    std::vector<int> today_stored;
    for (std::size_t j = 0; j < entries.size(); ++j)
      if (entries[j].stored) today_stored.push_back(static_cast<int>(j));
    bool identity = plan.fields.size() == today_stored.size();
    for (std::size_t i = 0; i < plan.fields.size(); ++i) {
      StoredField& field = plan.fields[i];
      const auto match = std::find_if(entries.begin(), entries.end(),
                                      [&](const FieldEntry<T>& entry) { return entry.stored && entry.name == field.name; });
      if (match == entries.end()) {
        identity = false;  // a field this version no longer has: skipped
        continue;
      }
      const int j = static_cast<int>(match - entries.begin());
      match->plan(*this, field.kind, where + "." + field.name);
      plan.target[i] = j;
      identity = identity && field.kind.exact && today_stored[i] == j;
    }
    plan.identity = identity;
    return plan;
  }

  template <class T>
  void plan(Kind& kind, const std::string& where) {
    const auto no = [&] { refuse(where, kind, today_kind<T>()); };
    const KindTag tag = kind.tag;
    if constexpr (DeclaredRecord<T>) {
      if (tag != KindTag::record) no();
      RecordPlan& record = plan_record<T>(kind.record, where);
      kind.plan = &record;
      kind.exact = record.identity;
    } else if constexpr (std::is_same_v<T, bool>) {
      if (tag != KindTag::boolean) no();
      kind.exact = true;
    } else if constexpr (std::is_integral_v<T>) {
      kind.exact = tag == (std::is_signed_v<T> ? KindTag::sint : KindTag::uint) && kind.width == sizeof(T);
      const bool widens = tag == KindTag::boolean ||
                          (tag == KindTag::sint && std::is_signed_v<T> && kind.width <= sizeof(T)) ||
                          (tag == KindTag::uint && kind.width < sizeof(T) + (std::is_signed_v<T> ? 0 : 1));
      if (!widens) no();
    } else if constexpr (std::is_floating_point_v<T>) {
      kind.exact = tag == KindTag::real && kind.width == sizeof(T);
      // A real holds every whole number up to its mantissa: 32 bits in a double, 16 in a float.
      const bool widens = (tag == KindTag::real && kind.width <= sizeof(T)) ||
                          ((tag == KindTag::sint || tag == KindTag::uint) && kind.width <= sizeof(T) / 2) ||
                          tag == KindTag::boolean;
      if (!widens) no();
    } else if constexpr (std::is_same_v<T, AtomicInt>) {
      plan<std::int32_t>(kind, where);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (tag != KindTag::text) no();
      kind.exact = true;
    } else if constexpr (std::is_same_v<T, std::mt19937_64>) {
      if (tag != KindTag::rng) no();
      kind.exact = true;
    } else if constexpr (std::is_same_v<T, TextOrNumber>) {
      kind.exact = tag == KindTag::id;
      if (!(tag == KindTag::id || tag == KindTag::text || (tag == KindTag::sint && kind.width <= 8) ||
            (tag == KindTag::uint && kind.width <= 4)))
        no();
    } else if constexpr (std::is_same_v<T, SharedTextList>) {
      plan<std::vector<std::string>>(kind, where);
    } else if constexpr (is_optional<T>::value) {
      if (tag != KindTag::opt) {
        // Once always there, now optional: every stored value is present.
        Kind bare{KindTag::opt, 0, 0, {std::move(kind)}};
        bare.bare = true;
        kind = std::move(bare);
      }
      plan<typename T::value_type>(kind.args[0], where);
      kind.exact = !kind.bare && kind.args[0].exact;
    } else if constexpr (is_ordered_map<T>::value) {
      if (tag != KindTag::map) no();
      plan<typename T::key_type>(kind.args[0], where + "(key)");
      plan<typename T::mapped_type>(kind.args[1], where + "[]");
      kind.exact = kind.args[0].exact && kind.args[1].exact;
    } else if constexpr (is_ordered_set<T>::value) {
      if (tag != KindTag::set) no();
      plan<typename T::value_type>(kind.args[0], where + "[]");
      kind.exact = kind.args[0].exact;
    } else if constexpr (is_vector<T>::value) {
      // A set's members are distinct, so it becomes a list without loss; not the other way.
      if (tag != KindTag::list && tag != KindTag::set) no();
      plan<typename T::value_type>(kind.args[0], where + "[]");
      kind.exact = tag == KindTag::list && kind.args[0].exact;
    } else {
      static_assert(sizeof(T) == 0, "no save form for this member type");
    }
  }

 private:
  const Schema& schema_;
  std::map<std::pair<std::size_t, const void*>, std::unique_ptr<RecordPlan>> plans_;
};

class Reader {
 public:
  Reader(cereal::PortableBinaryInputArchive& ar, const MemoryBuffer& buffer, const Schema& schema,
         std::vector<unsigned char> four, std::vector<unsigned char> eight, std::vector<unsigned char> reals,
         std::size_t budget)
      : ar_(ar), buffer_(buffer), schema_(schema), four_(std::move(four)), eight_(std::move(eight)),
        reals_(std::move(reals)), budget_(budget) {}

  bool all_read() const {
    return buffer_.left() == 0 && four_at_ == four_.size() && eight_at_ == eight_.size() && reals_at_ == reals_.size();
  }

  // ---- values stored exactly as today's type ----
  template <class T>
  void get(T& value) {
    if constexpr (DeclaredRecord<T>) {
      for_each_field(value, [&](std::string_view, auto& member) { get(member); });
    } else if constexpr (DerivedIndex<T>) {
      value = T{};
    } else if constexpr (is_shared_ptr<T>::value) {
      value.reset();
    } else if constexpr (std::is_same_v<T, bool>) {
      value = flag("a flag is neither true nor false");
    } else if constexpr (in_lane<T>) {
      value = from_lane<T>();
    } else if constexpr (std::is_arithmetic_v<T>) {
      ar_(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      text(value);
    } else if constexpr (std::is_same_v<T, AtomicInt>) {
      value = from_lane<std::int32_t>();
    } else if constexpr (std::is_same_v<T, SharedTextList>) {
      std::vector<std::string> items;
      get(items);
      value.assign(std::move(items));
    } else if constexpr (std::is_same_v<T, std::mt19937_64>) {
      std::string state_text;
      text(state_text);
      std::istringstream state(state_text);
      T engine;
      state >> engine;
      if (state.fail()) throw DecodeFault("the random engine's state is not one");
      value = engine;
    } else if constexpr (std::is_same_v<T, TextOrNumber>) {
      const std::uint8_t index = byte();
      if (index == 0) {
        value = from_lane<long long>();
      } else if (index == 1) {
        std::string held;
        text(held);
        value = std::move(held);
      } else {
        throw DecodeFault("an id is neither text nor a number");
      }
    } else if constexpr (is_optional<T>::value) {
      if (!flag("an absent-value flag is damaged")) {
        value.reset();
      } else {
        typename T::value_type held{};
        get(held);
        value = std::move(held);
      }
    } else if constexpr (is_ordered_map<T>::value) {
      const std::size_t n = count<typename T::value_type>();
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
      const std::size_t n = count<typename T::value_type>();
      value.clear();
      value.reserve(n);
      for (std::size_t i = 0; i < n; ++i) {
        typename T::value_type item{};
        get(item);
        if (!value.insert(std::move(item)).second) throw DecodeFault("a set member is repeated");
      }
    } else if constexpr (is_vector<T>::value) {
      const std::size_t n = count<typename T::value_type>();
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

  // ---- values read by their stored kind, as planned ----
  template <class T>
  void read(const Kind& kind, T& value) {
    if (kind.exact) {
      get(value);
    } else if constexpr (DeclaredRecord<T>) {
      read_record(*static_cast<const RecordPlan*>(kind.plan), value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, AtomicInt>) {
      value = number<std::conditional_t<std::is_same_v<T, AtomicInt>, std::int32_t, T>>(kind);
    } else if constexpr (std::is_same_v<T, TextOrNumber>) {
      if (kind.tag == KindTag::text) {
        std::string held;
        text(held);
        value = std::move(held);
      } else {
        value = number<long long>(kind);
      }
    } else if constexpr (std::is_same_v<T, SharedTextList>) {
      std::vector<std::string> items;
      read(kind, items);
      value.assign(std::move(items));
    } else if constexpr (is_optional<T>::value) {
      if (!kind.bare && !flag("an absent-value flag is damaged")) {
        value.reset();
      } else {
        typename T::value_type held{};
        read(kind.args[0], held);
        value = std::move(held);
      }
    } else if constexpr (is_ordered_map<T>::value) {
      const std::size_t n = count<typename T::value_type>();
      value.clear();
      value.reserve(n);
      for (std::size_t i = 0; i < n; ++i) {
        typename T::key_type key{};
        read(kind.args[0], key);
        typename T::mapped_type item{};
        read(kind.args[1], item);
        if (!value.emplace(std::move(key), std::move(item)).second) throw DecodeFault("a map key is repeated");
      }
    } else if constexpr (is_ordered_set<T>::value) {
      const std::size_t n = count<typename T::value_type>();
      value.clear();
      value.reserve(n);
      for (std::size_t i = 0; i < n; ++i) {
        typename T::value_type item{};
        read(kind.args[0], item);
        if (!value.insert(std::move(item)).second) throw DecodeFault("a set member is repeated");
      }
    } else if constexpr (is_vector<T>::value) {
      const std::size_t n = count<typename T::value_type>();
      value.clear();
      value.reserve(n);
      for (std::size_t i = 0; i < n; ++i) {
        typename T::value_type item{};
        read(kind.args[0], item);
        value.push_back(std::move(item));
      }
    } else {
      // Text, the random engine, and members never stored are only ever read exactly.
      throw DecodeFault("a value was planned but cannot be read");
    }
  }

  template <class T>
  void read_record(const RecordPlan& plan, T& record) {
    const auto& entries = field_entries<T>();
    for (std::size_t i = 0; i < plan.fields.size(); ++i) {
      if (plan.target[i] < 0)
        skip(plan.fields[i].kind);
      else
        entries[static_cast<std::size_t>(plan.target[i])].read(*this, plan.fields[i].kind, record);
    }
  }

  // A stored value this version has no field for.
  void skip(const Kind& kind) {
    switch (kind.tag) {
      case KindTag::boolean: flag("a flag is neither true nor false"); return;
      case KindTag::sint:
      case KindTag::uint:
      case KindTag::real: number<double>(kind, true); return;
      case KindTag::text:
      case KindTag::rng: text(scratch_); return;
      case KindTag::id: {
        const std::uint8_t index = byte();
        if (index == 0)
          from_lane<long long>();
        else if (index == 1)
          text(scratch_);
        else
          throw DecodeFault("an id is neither text nor a number");
        return;
      }
      case KindTag::opt:
        if (flag("an absent-value flag is damaged")) skip(kind.args[0]);
        return;
      case KindTag::list:
      case KindTag::set:
      case KindTag::map: {
        const std::size_t n = length();
        for (std::size_t i = 0; i < n; ++i)
          for (const Kind& arg : kind.args) skip(arg);
        return;
      }
      case KindTag::record:
        for (const StoredField& field : schema_.records[kind.record].fields) skip(field.kind);
        return;
    }
  }

 private:
  template <class T>
  T from_lane() {
    const bool real = std::is_floating_point_v<T> && sizeof(T) == 8;
    const auto& lane = sizeof(T) == 4 ? four_ : real ? reals_ : eight_;
    std::size_t& at = sizeof(T) == 4 ? four_at_ : real ? reals_at_ : eight_at_;
    if (at + sizeof(T) > lane.size()) throw DecodeFault("more numbers asked for than stored");
    T value;
    std::memcpy(&value, lane.data() + at, sizeof(T));
    at += sizeof(T);
    return value;
  }

  // A stored number of any width as T; the plan allowed only conversions that lose nothing.
  // `dropping` reads a value only to pass over it.
  template <class T>
  T number(const Kind& kind, bool dropping = false) {
    const auto as = [&](auto stored) {
      if constexpr (std::is_arithmetic_v<T>) {
        return dropping ? T{} : static_cast<T>(stored);
      } else {
        return T{};
      }
    };
    switch (kind.tag) {
      case KindTag::boolean: return as(flag("a flag is neither true nor false"));
      case KindTag::sint:
        switch (kind.width) {
          case 1: return as(small<std::int8_t>());
          case 2: return as(small<std::int16_t>());
          case 4: return as(from_lane<std::int32_t>());
          default: return as(from_lane<std::int64_t>());
        }
      case KindTag::uint:
        switch (kind.width) {
          case 1: return as(small<std::uint8_t>());
          case 2: return as(small<std::uint16_t>());
          case 4: return as(from_lane<std::uint32_t>());
          default: return as(from_lane<std::uint64_t>());
        }
      case KindTag::real:
        if (kind.width == 4) return as(from_lane<float>());
        return as(from_lane<double>());
      default: throw DecodeFault("a number was planned where none is stored");
    }
  }

  template <class T>
  T small() {
    T value{};
    ar_(value);
    return value;
  }

  std::uint8_t byte() {
    std::uint8_t value = 0;
    ar_(value);
    return value;
  }
  bool flag(const char* fault) {
    const std::uint8_t value = byte();
    if (value > 1) throw DecodeFault(fault);
    return value == 1;
  }

  // Every stored value takes at least one byte of the archive or the lanes, so a count beyond
  // what is left is damage.
  std::size_t length() {
    std::uint64_t n = 0;
    ar_(n);
    const std::size_t left = buffer_.left() + (four_.size() - four_at_) + (eight_.size() - eight_at_) +
                             (reals_.size() - reals_at_);
    if (n > left) throw DecodeFault("a count runs past the end of the records");
    return static_cast<std::size_t>(n);
  }

  // The count of a container about to be filled, its room charged to the budget first: a
  // made-up body could otherwise ask for many large records from a few bytes each.
  template <class Element>
  std::size_t count() {
    const std::size_t n = length();
    charge(n * (sizeof(Element) + 2 * sizeof(void*)));
    return n;
  }

  void text(std::string& value) {
    const std::size_t n = length();
    if (n > buffer_.left()) throw DecodeFault("a text runs past the end of the records");
    charge(n);
    value.resize(n);
    ar_(cereal::binary_data(value.data(), n));
  }

  void charge(std::size_t bytes) {
    if (bytes > budget_) throw DecodeFault("the records ask for more memory than a world of their size needs");
    budget_ -= bytes;
  }

  cereal::PortableBinaryInputArchive& ar_;
  const MemoryBuffer& buffer_;
  const Schema& schema_;
  std::vector<unsigned char> four_;
  std::vector<unsigned char> eight_;
  std::vector<unsigned char> reals_;
  std::size_t four_at_ = 0;
  std::size_t eight_at_ = 0;
  std::size_t reals_at_ = 0;
  std::size_t budget_;
  std::string scratch_;
};

template <class T, std::size_t... J>
std::array<FieldEntry<T>, field_count<T>> make_field_entries(std::index_sequence<J...>) {
  return {FieldEntry<T>{
      std::get<J>(Fields<T>::list).name, stored_member<MemberType<T, J>>,
      [](Planner& planner, Kind& kind, const std::string& where) {
        if constexpr (stored_member<MemberType<T, J>>) planner.plan<MemberType<T, J>>(kind, where);
      },
      [](Reader& reader, const Kind& kind, T& record) {
        if constexpr (stored_member<MemberType<T, J>>) reader.read(kind, record.*(std::get<J>(Fields<T>::list).member));
      }}...};
}

template <class T>
const std::array<FieldEntry<T>, field_count<T>>& field_entries() {
  static const auto entries = make_field_entries<T>(std::make_index_sequence<field_count<T>>{});
  return entries;
}

// A world in memory takes a small multiple of its decoded records' size (the lived town of
// 2800 characters of the save benchmark loads well within this); a body that asks for 64
// times its size and more was made to, not written by the game.
inline constexpr std::size_t kBudgetPerByte = 64;
inline constexpr std::size_t kBudgetBase = std::size_t{64} << 20;


// ---- whole bodies of a root record (the world; test records in the tests) ----

template <class Root>
std::string schema_text_of() {
  SchemaBuilder builder;
  builder.record<Root>();
  return builder.text();
}

// The field list `schema` (schema_text_of<Root>()) and the values of `root`.
// The records of `root` appended to `records`.
template <class Root>
void encode_records_into(ByteBuffer& records, const Root& root, const std::string& schema,
                         const std::vector<std::string>* input_history) {
  Lanes lanes;
  records.push(static_cast<std::uint64_t>(schema.size()));
  records.append(schema);
  const std::size_t counts_at = records.size();
  records.extend(24);             // the lanes' counts, known once the walk is done
  records.push<std::uint8_t>(1);  // the archive's byte-order mark: little-endian
  Writer{records, input_history, lanes}.put(root);
  const std::uint64_t counts[] = {lanes.four.size() / 4, lanes.eight.size() / 8, lanes.reals.size() / 8};
  records.overwrite(counts_at, counts, sizeof counts);
  append_planes(records, lanes.four, 4);
  append_planes(records, lanes.eight, 8);
  append_planes(records, lanes.reals, 8);
}

template <class Root>
std::string encode_records_of(const Root& root, const std::string& schema,
                              const std::vector<std::string>* input_history) {
  ByteBuffer records;
  encode_records_into(records, root, schema, input_history);
  return std::string(records.view());
}

template <class Root>
void read_values_of(const StoredBody& body, Root& root) {
  Planner planner(body.schema);
  // The plan depends on the field list only: a field that cannot be taken is refused before a
  // value is read.
  RecordPlan& plan = planner.plan_record<Root>(0, "the world");
  try {
    const std::string_view all = body.values;
    constexpr std::size_t counts = 24;
    if (all.size() < counts) throw DecodeFault("no lane counts");
    const std::uint64_t fours = get_u64(all, 0);
    const std::uint64_t eights = get_u64(all, 8);
    const std::uint64_t reals = get_u64(all, 16);
    if (fours > all.size() / 4 || eights > all.size() / 8 || reals > all.size() / 8 ||
        counts + fours * 4 + eights * 8 + reals * 8 > all.size())
      throw DecodeFault("the lanes are larger than the records");
    const std::size_t archived = all.size() - counts - fours * 4 - eights * 8 - reals * 8;
    const std::size_t lanes_at = counts + archived;
    MemoryBuffer buffer(all.substr(counts, archived));
    std::istream stream(&buffer);
    cereal::PortableBinaryInputArchive archive(stream);
    Reader reader(archive, buffer, body.schema, from_planes(all.substr(lanes_at, fours * 4), 4),
                  from_planes(all.substr(lanes_at + fours * 4, eights * 8), 8),
                  from_planes(all.substr(lanes_at + fours * 4 + eights * 8), 8),
                  kBudgetBase + kBudgetPerByte * all.size());
    if (plan.identity)
      reader.get(root);
    else
      reader.read_record(plan, root);
    if (!reader.all_read()) throw DecodeFault("records left over after the world");
  } catch (const RecordFault&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw RecordFault(RecordFault::Kind::damaged, "the records ask for more memory than there is");
  } catch (const std::exception& error) {
    throw RecordFault(RecordFault::Kind::damaged, error.what());
  }
}

}  // namespace velmora::save_body::codec
