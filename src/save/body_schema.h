#pragma once
// The field list a save body carries: every record kind the world holds, each as its fields'
// names and kinds, so that a later version of the game can read the body by name.
//
// As text, one line per record, record 0 being the world itself:
//
//   now_panel_id:i32 window_input:#1 character_data:map<i32,#3> ...
//   wframe_mouse:#2 input_cache:list<text> input_position:i32
//
// Kinds: bool; i8 i16 i32 i64 and u8 .. u64 (whole numbers of that many bits); f32 f64
// (reals); text; id (a whole number or a text); rng (the random engine's state); opt<K> (a value
// that may be absent); list<K>, set<K>, map<K,V>; #N (record N of the list).
//
// The list is read from a file that may be damaged or made up, so the parser refuses anything
// that would let the decoder loop, recurse without end or read a record without fields.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::save_body {

enum class KindTag : std::uint8_t { boolean, sint, uint, real, text, id, rng, opt, list, set, map, record };

struct Kind {
  KindTag tag = KindTag::boolean;
  std::uint8_t width = 0;  // bytes of a number
  std::size_t record = 0;  // for KindTag::record
  std::vector<Kind> args;  // opt, list, set: one; map: key and value

  // Set when the reader plans how to take the kind into today's type (body_records.cpp).
  bool exact = false;            // stored exactly as today's type: read without conversions
  bool bare = false;             // an opt<> standing for a value stored without its flag
  const void* plan = nullptr;    // for a record: how its stored fields map to today's

  std::string text() const;
};

struct StoredField {
  std::string name;
  Kind kind;
};

struct StoredRecord {
  std::vector<StoredField> fields;
};

struct Schema {
  std::vector<StoredRecord> records;  // record 0 is the world
  std::string text() const;
};

// A field list that cannot be a save's: thrown by parse_schema.
class SchemaFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Schema parse_schema(std::string_view text);

}  // namespace velmora::save_body
