#pragma once
// The records of a save body once decompressed: the field list (body_schema.h), then the
// values. Kept apart from the frame (save_format.h) so the fuzz target can feed the record
// decoder directly, past the checksums that stop random bytes long before it.
//
// Layout: the field list's length and text; the counts of the three number lanes; the
// archive of texts, flags, counts and small numbers; then the lanes. Whole numbers and reals of
// four and eight bytes travel in the lanes, stored byte plane by byte plane (every value's
// lowest byte, then every value's next byte, ...): the high bytes of ids, times and reals then
// stand side by side, repeat a lot, and the compressor shrinks them to little. Values keep
// their exact bits.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "save/body_schema.h"

namespace velmora {

struct Cache;
class ByteBuffer;

namespace save_body {

// Why the records cannot be read: `older` when they are sound but hold a field this version
// cannot take without loss (the message names it), `damaged` for everything else.
class RecordFault : public std::runtime_error {
 public:
  enum class Kind { damaged, older };
  RecordFault(Kind kind, const std::string& what) : std::runtime_error(what), kind(kind) {}
  Kind kind;
};

// The field list of the world state as this version declares it.
const std::string& world_schema_text();

// The records of `world` under world_schema_text(). `input_history` as for encode_body.
std::string encode_records(const Cache& world, const std::vector<std::string>* input_history);
// The same, appended to `records`: the save itself compresses them from there, sparing a copy
// of a town's 19 MB.
void encode_records(ByteBuffer& records, const Cache& world, const std::vector<std::string>* input_history);

// What a body holds before it is read into the world: its format, its field list and its
// values. Format steps (format_steps.h) bring an older body up to the current format.
struct StoredBody {
  std::uint32_t format = 0;
  Schema schema;
  std::string_view values;  // lane counts, archive, lanes
};

// Splits current-format records into their field list and values. Throws RecordFault.
StoredBody split_records(std::string_view records, std::uint32_t format);

// Reads the values into `world` by field name: a field the body lacks keeps its initial
// value, a stored field this version does not have is skipped, a field whose kind changed is
// converted where no value can be lost and refused (RecordFault older) otherwise. `world` must
// be freshly made; on a fault it may be half filled.
void read_values(const StoredBody& body, Cache& world);

}  // namespace save_body
}  // namespace velmora
