/*
 * Divides a save's records into an eight-byte length, the field list it measures and the values
 * behind it, and hands encoding and value reading to the codec with Cache as the root type. A
 * schema fault met while splitting is rethrown as a RecordFault.
 */
#include "save/body_records.h"

#include "core/cache.h"
#include "core/cache_fields.h"
#include "save/body_codec.h"

namespace velmora::save_body {

const std::string& world_schema_text() {
  static const std::string text = codec::schema_text_of<Cache>();
  return text;
}

std::string encode_records(const Cache& world, const std::vector<std::string>* input_history) {
  return codec::encode_records_of(world, world_schema_text(), input_history);
}

void encode_records(ByteBuffer& records, const Cache& world, const std::vector<std::string>* input_history) {
  codec::encode_records_into(records, world, world_schema_text(), input_history);
}

StoredBody split_records(std::string_view records, std::uint32_t format) {
  const auto damaged = [](const std::string& what) { return RecordFault(RecordFault::Kind::damaged, what); };
  if (records.size() < 8) throw damaged("no field list");
  const std::uint64_t length = codec::get_u64(records, 0);
  // The size check above keeps this subtraction from wrapping. With 20 bytes of records a length
  // of 12 passes and leaves no values; 13 is refused.
  if (length > records.size() - 8) throw damaged("the field list runs past the end of the records");
  StoredBody body;
  body.format = format;
  try {
    body.schema = parse_schema(records.substr(8, length));
  } catch (const SchemaFault& fault) {
    throw damaged(fault.what());
  }
  // A view into `records`, whose bytes must outlive the body.
  body.values = records.substr(8 + length);
  return body;
}

void read_values(const StoredBody& body, Cache& world) { codec::read_values_of(body, world); }

}  // namespace velmora::save_body
