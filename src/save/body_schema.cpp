/*
 * Turns the text of a field list into a Schema and back. parse_schema cuts the text into lines and
 * entries and gives the kind of each entry to KindParser, a recursive descent parser; once the
 * records are all known, their references are checked and then searched for cycles. The text()
 * methods go the other way and share the name tables with the parser, so a kind is spelled the
 * same in both directions.
 */
#include "save/body_schema.h"

#include <cctype>

namespace velmora::save_body {

namespace {

// Far beyond the world's own (a few dozen records, kinds nested four deep); anything larger is
// a made-up list, refused before it can make the decoder recurse deeply.
constexpr std::size_t kMostRecords = 256;
constexpr std::size_t kMostFields = 1024;
// The outermost kind has depth 0, so twelve containers around a plain kind still pass and a
// thirteenth is refused.
constexpr int kDeepestKind = 12;

struct Number {
  const char* name;
  KindTag tag;
  std::uint8_t width;
};
// Names count bits while widths count bytes: "i32" is a signed number of width 4.
constexpr Number kNumbers[] = {
    {"i8", KindTag::sint, 1}, {"i16", KindTag::sint, 2}, {"i32", KindTag::sint, 4}, {"i64", KindTag::sint, 8},
    {"u8", KindTag::uint, 1}, {"u16", KindTag::uint, 2}, {"u32", KindTag::uint, 4}, {"u64", KindTag::uint, 8},
    {"f32", KindTag::real, 4}, {"f64", KindTag::real, 8},
};

struct Plain {
  const char* name;
  KindTag tag;
};
constexpr Plain kPlain[] = {{"bool", KindTag::boolean}, {"text", KindTag::text}, {"id", KindTag::id}, {"rng", KindTag::rng}};

struct Container {
  const char* name;
  KindTag tag;
  std::size_t args;
};
constexpr Container kContainers[] = {
    {"opt", KindTag::opt, 1}, {"list", KindTag::list, 1}, {"set", KindTag::set, 1}, {"map", KindTag::map, 2}};

class KindParser {
 public:
  explicit KindParser(std::string_view text) : text_(text) {}

  Kind parse_all() {
    Kind kind = parse(0);
    // A kind must use up its whole entry: "i32>" reads as i32 and is then refused for the ">" left
    // over.
    if (at_ != text_.size()) fail("unexpected \"" + std::string(text_.substr(at_)) + "\"");
    return kind;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw SchemaFault("the kind \"" + std::string(text_) + "\" is not one: " + what);
  }
  // Returns an empty view at punctuation or at the end of the text; the callers then fail, since
  // an empty word is neither a record number nor a name in the tables.
  std::string_view word() {
    const std::size_t from = at_;
    while (at_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[at_]))) ++at_;
    return text_.substr(from, at_ - from);
  }
  void expect(char c) {
    if (at_ >= text_.size() || text_[at_] != c) fail(std::string("expected '") + c + "'");
    ++at_;
  }

  // Reads one kind starting at at_ and leaves at_ just behind it. "map<i32,#3>" gives a map with
  // two args, a sint of width 4 and record 3, each read by a call one level deeper.
  Kind parse(int depth) {
    if (depth > kDeepestKind) fail("nested too deeply");
    Kind kind;
    if (at_ < text_.size() && text_[at_] == '#') {
      ++at_;
      const std::string_view digits = word();
      // Three digits keep the number below 1000, so the sum below cannot overflow. word() also
      // takes letters, so each character is still tested: "#1a" is refused. Whether the record
      // exists is left to check_references, as it may stand further down the list.
      if (digits.empty() || digits.size() > 3) fail("a record number is expected after '#'");
      kind.tag = KindTag::record;
      for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) fail("a record number is expected after '#'");
        kind.record = kind.record * 10 + static_cast<std::size_t>(c - '0');
      }
      return kind;
    }
    const std::string_view name = word();
    for (const Number& number : kNumbers)
      if (name == number.name) return Kind{number.tag, number.width, 0, {}};
    for (const Plain& plain : kPlain)
      if (name == plain.name) return Kind{plain.tag, 0, 0, {}};
    for (const Container& container : kContainers) {
      if (name != container.name) continue;
      kind.tag = container.tag;
      expect('<');
      for (std::size_t i = 0; i < container.args; ++i) {
        if (i > 0) expect(',');
        kind.args.push_back(parse(depth + 1));
      }
      expect('>');
      return kind;
    }
    fail("unknown kind \"" + std::string(name) + "\"");
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// Adds to `used` the records a kind names at any depth, so map<i32,#3> adds 3. Must run before
// check_no_cycle, which indexes its vectors by these numbers without a range check. Repeated
// numbers do no harm there.
void check_references(const Kind& kind, std::size_t records, std::vector<std::size_t>& used) {
  if (kind.tag == KindTag::record) {
    if (kind.record >= records) throw SchemaFault("record #" + std::to_string(kind.record) + " is not in the list");
    used.push_back(kind.record);
  }
  for (const Kind& arg : kind.args) check_references(arg, records, used);
}

// A record that holds itself, directly or through others, would be read without end.
void check_no_cycle(const std::vector<std::vector<std::size_t>>& uses, std::size_t record,
                    std::vector<int>& state) {
  // A state of 0 is not yet visited, 1 is on the path being walked, 2 is finished. Meeting a 1
  // means the path has come back to itself, as when #1 uses #2 and #2 uses #1; a 2 lets a record
  // shared by several others be walked once. Containers do not excuse a cycle: a record holding a
  // list of itself is refused too.
  if (state[record] == 2) return;
  if (state[record] == 1) throw SchemaFault("record #" + std::to_string(record) + " holds itself");
  state[record] = 1;
  for (std::size_t next : uses[record]) check_no_cycle(uses, next, state);
  state[record] = 2;
}

}  // namespace

std::string Kind::text() const {
  switch (tag) {
    case KindTag::boolean: return "bool";
    case KindTag::sint:
    case KindTag::uint:
    case KindTag::real:
      for (const Number& number : kNumbers)
        if (number.tag == tag && number.width == width) return number.name;
      // A width missing from the table has no spelling; parse_schema would refuse this text.
      return "?";
    case KindTag::text: return "text";
    case KindTag::id: return "id";
    case KindTag::rng: return "rng";
    case KindTag::record: return "#" + std::to_string(record);
    case KindTag::opt:
    case KindTag::list:
    case KindTag::set:
    case KindTag::map:
      for (const Container& container : kContainers) {
        if (container.tag != tag) continue;
        std::string out = std::string(container.name) + "<";
        for (std::size_t i = 0; i < args.size(); ++i) out += (i > 0 ? "," : "") + args[i].text();
        return out + ">";
      }
  }
  return "?";
}

std::string Schema::text() const {
  std::string out;
  for (const StoredRecord& record : records) {
    for (std::size_t i = 0; i < record.fields.size(); ++i)
      out += (i > 0 ? " " : "") + record.fields[i].name + ":" + record.fields[i].kind.text();
    out += "\n";
  }
  return out;
}

Schema parse_schema(std::string_view text) {
  Schema schema;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // The last line needs its line break too, so a list cut off inside a line is caught here.
    if (end == std::string_view::npos) throw SchemaFault("the field list does not end with a line break");
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (schema.records.size() == kMostRecords) throw SchemaFault("the field list has too many records");
    StoredRecord& record = schema.records.emplace_back();
    while (!line.empty()) {
      const std::size_t space = line.find(' ');
      // Without a further space, substr takes the rest of the line. Two spaces in a row make an
      // empty entry, which the colon check refuses.
      const std::string_view entry = line.substr(0, space);
      line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
      const std::size_t colon = entry.find(':');
      if (colon == std::string_view::npos || colon == 0)
        throw SchemaFault("\"" + std::string(entry) + "\" is not a field name and kind");
      if (record.fields.size() == kMostFields) throw SchemaFault("a record has too many fields");
      const std::string_view name = entry.substr(0, colon);
      for (const StoredField& field : record.fields)
        if (field.name == name) throw SchemaFault("the field \"" + std::string(name) + "\" is listed twice");
      record.fields.push_back({std::string(name), KindParser(entry.substr(colon + 1)).parse_all()});
    }
    // Every value then takes at least one byte, which is what bounds the counts of a body.
    if (record.fields.empty()) throw SchemaFault("record #" + std::to_string(schema.records.size() - 1) + " has no fields");
  }
  if (schema.records.empty()) throw SchemaFault("the field list is empty");
  // References wait until the whole list is read because a record may name a later one, as record
  // 0 does with window_input:#1.
  std::vector<std::vector<std::size_t>> uses(schema.records.size());
  for (std::size_t r = 0; r < schema.records.size(); ++r)
    for (const StoredField& field : schema.records[r].fields) check_references(field.kind, schema.records.size(), uses[r]);
  std::vector<int> state(schema.records.size(), 0);
  for (std::size_t r = 0; r < schema.records.size(); ++r) check_no_cycle(uses, r, state);
  return schema;
}

}  // namespace velmora::save_body
