#pragma once
// Declared records (core/fields.h) to and from JSON. Writing gives one JSON object per
// record, members in declaration order. Reading is strict, because what it reads is a file
// the game wrote itself and anything unexpected means the file is damaged: every declared
// member must be there with its exact JSON type, whole numbers must fit their C++ type
// (1e300 or 3.5 is never read into an int), and a member the record does not declare is a
// fault too. A fault throws FieldError naming the member's place ("\"1/0\".scene_tag").
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/fields.h"
#include "core/gapped_map.h"
#include "core/ordered.h"
#include "core/shared_value.h"

namespace velmora {

using FieldJson = nlohmann::ordered_json;

class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace field_json {

// Where a value sits in the document; the text is only built when something is wrong.
struct Where {
  const Where* parent = nullptr;
  std::string_view key;  // member name or map key
  std::size_t index = 0;
  bool is_index = false;

  std::string text() const {
    std::string inner = parent ? parent->text() : std::string();
    if (is_index) return inner + "[" + std::to_string(index) + "]";
    if (key.empty() && !parent) return inner;
    std::string quoted = FieldJson(std::string(key)).dump();
    return inner.empty() ? quoted : inner + "." + quoted;
  }
};

[[noreturn]] inline void fail(const Where& where, const std::string& problem) {
  const std::string place = where.text();
  throw FieldError(place.empty() ? problem : place + ": " + problem);
}

template <class T>
struct is_ordered_map : std::false_type {};
template <class K, class V>
struct is_ordered_map<OrderedMap<K, V>> : std::true_type {};
template <class K, class V>
struct is_ordered_map<GappedMap<K, V>> : std::true_type {};
template <class T>
struct is_ordered_set : std::false_type {};
template <class K>
struct is_ordered_set<OrderedSet<K>> : std::true_type {};
template <class T>
struct is_vector : std::false_type {};
template <class T>
struct is_vector<std::vector<T>> : std::true_type {};
template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};

template <class Int>
Int whole(const FieldJson& json, const Where& where) {
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
      fail(where, "whole number out of range");
    return static_cast<Int>(value);
  }
  if (!json.is_number_integer()) fail(where, "expected a whole number");
  const auto value = json.get<std::int64_t>();
  if (value < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
      value > static_cast<std::int64_t>(std::numeric_limits<Int>::max()))
    fail(where, "whole number out of range");
  return static_cast<Int>(value);
}

template <class T>
struct is_shared_ptr : std::false_type {};
template <class T>
struct is_shared_ptr<std::shared_ptr<T>> : std::true_type {};

using TextOrWhole = std::variant<long long, std::string>;

// Map keys are JSON member names; whole-number keys are written in decimal. A key that may be
// either (text or a whole number) writes its text behind a "$", so the text "3" and the
// number 3 stay two keys.
template <class Key>
std::string key_text(const Key& key) {
  if constexpr (std::is_same_v<Key, std::string>) {
    return key;
  } else if constexpr (std::is_same_v<Key, TextOrWhole>) {
    if (const auto* text = std::get_if<std::string>(&key)) return "$" + *text;
    return std::to_string(std::get<long long>(key));
  } else {
    static_assert(std::is_integral_v<Key>, "map keys are text or whole numbers");
    return std::to_string(key);
  }
}

template <class Key>
Key key_value(const std::string& text, const Where& where) {
  if constexpr (std::is_same_v<Key, std::string>) {
    return text;
  } else if constexpr (std::is_same_v<Key, TextOrWhole>) {
    if (!text.empty() && text[0] == '$') return Key(text.substr(1));
    return Key(key_value<long long>(text, where));
  } else {
    Key value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
      fail(where, "key is not a whole number");
    return value;
  }
}

template <class T>
FieldJson write(const T& value);
template <class T>
void read(const FieldJson& json, T& value, const Where& where);

template <class T>
FieldJson write(const T& value) {
  if constexpr (DeclaredRecord<T>) {
    FieldJson object = FieldJson::object();
    for_each_field(value, [&](std::string_view name, const auto& member) {
      object[std::string(name)] = write(member);
    });
    return object;
  } else if constexpr (std::is_same_v<T, AtomicInt>) {
    return value.load();
  } else if constexpr (std::is_same_v<T, SharedTextList>) {
    return value.snapshot();
  } else if constexpr (std::is_same_v<T, std::mt19937_64>) {
    std::ostringstream state;
    state << value;
    return state.str();
  } else if constexpr (std::is_same_v<T, std::variant<long long, std::string>>) {
    return std::visit([](const auto& held) { return FieldJson(held); }, value);
  } else if constexpr (is_optional<T>::value) {
    return value ? write(*value) : FieldJson(nullptr);
  } else if constexpr (is_shared_ptr<T>::value) {
    // A derived index shared between copies of the world (the similar-character index): it
    // is rebuilt from the records, never stored.
    return nullptr;
  } else if constexpr (DerivedIndex<T>) {
    return nullptr;  // rebuilt from the records, never stored
  } else if constexpr (is_ordered_map<T>::value) {
    FieldJson object = FieldJson::object();
    for (const auto& [key, item] : value) object[key_text(key)] = write(item);
    return object;
  } else if constexpr (is_ordered_set<T>::value || is_vector<T>::value) {
    FieldJson array = FieldJson::array();
    for (const auto& item : value) array.push_back(write(item));
    return array;
  } else {
    static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>,
                  "no JSON form for this member type");
    return value;
  }
}

template <class T>
void read(const FieldJson& json, T& value, const Where& where) {
  if constexpr (DeclaredRecord<T>) {
    if (!json.is_object()) fail(where, "expected an object");
    std::size_t found = 0;
    for_each_field(value, [&](std::string_view name, auto& member) {
      const Where inner{&where, name};
      const auto it = json.find(std::string(name));
      if (it == json.end()) fail(inner, "missing");
      read(*it, member, inner);
      ++found;
    });
    if (found != json.size()) {
      for (const auto& entry : json.items()) {
        // A named variable, not a structured binding: clang before 16 cannot capture those.
        const std::string& name = entry.key();
        bool declared = false;
        for_each_field(value, [&](std::string_view field_name, auto&) { declared |= field_name == name; });
        if (!declared) fail(Where{&where, name}, "not a member of this record");
      }
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) fail(where, "expected true or false");
    value = json.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    value = whole<T>(json, where);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) fail(where, "expected a number");
    value = json.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) fail(where, "expected text");
    value = json.get<std::string>();
  } else if constexpr (std::is_same_v<T, AtomicInt>) {
    value = whole<int>(json, where);
  } else if constexpr (std::is_same_v<T, std::mt19937_64>) {
    if (!json.is_string()) fail(where, "expected the engine state as text");
    std::istringstream state(json.get<std::string>());
    T engine;
    state >> engine;
    if (state.fail()) fail(where, "not an engine state");
    value = engine;
  } else if constexpr (std::is_same_v<T, SharedTextList>) {
    std::vector<std::string> items;
    read(json, items, where);
    value.assign(std::move(items));
  } else if constexpr (std::is_same_v<T, std::variant<long long, std::string>>) {
    if (json.is_string())
      value = json.get<std::string>();
    else
      value = whole<long long>(json, where);
  } else if constexpr (is_shared_ptr<T>::value) {
    if (!json.is_null()) fail(where, "a derived index is never stored");
    value.reset();
  } else if constexpr (DerivedIndex<T>) {
    if (!json.is_null()) fail(where, "a derived index is never stored");
    value = T{};
  } else if constexpr (is_optional<T>::value) {
    if (json.is_null()) {
      value.reset();
    } else {
      typename T::value_type held{};
      read(json, held, where);
      value = std::move(held);
    }
  } else if constexpr (is_ordered_map<T>::value) {
    if (!json.is_object()) fail(where, "expected an object");
    value.clear();
    value.reserve(json.size());
    for (const auto& [key, item] : json.items()) {
      const Where inner{&where, key};
      typename T::mapped_type held{};
      read(item, held, inner);
      value.insert_or_assign(key_value<typename T::key_type>(key, inner), std::move(held));
    }
  } else if constexpr (is_ordered_set<T>::value || is_vector<T>::value) {
    if (!json.is_array()) fail(where, "expected a list");
    value.clear();
    value.reserve(json.size());
    std::size_t index = 0;
    for (const auto& item : json) {
      const Where inner{&where, {}, index++, true};
      typename T::value_type held{};
      read(item, held, inner);
      if constexpr (is_vector<T>::value) {
        value.push_back(std::move(held));
      } else if (!value.insert(std::move(held)).second) {
        fail(inner, "repeated in a set");
      }
    }
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this member type");
  }
}

}  // namespace field_json

template <class T>
FieldJson to_field_json(const T& value) {
  return field_json::write(value);
}

// Throws FieldError naming the faulty place below `root_name`.
template <class T>
void from_field_json(const FieldJson& json, T& value, std::string_view root_name = {}) {
  field_json::read(json, value, field_json::Where{nullptr, root_name});
}

}  // namespace velmora
