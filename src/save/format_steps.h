#pragma once
// The steps that bring a body of an older format up to the current one, one function per
// step, run in order. A change to a record's fields needs no step: the body names its fields
// and the reader matches them by name. A step is for what names cannot say: a field renamed,
// a value whose meaning changed, a layout of the body itself.
#include <cstdint>
#include <string_view>

#include "save/body_records.h"
#include "save/save_format.h"

namespace velmora::save_body {

// The format this version writes (the frame's version field).
inline constexpr std::uint32_t kCurrentFormat = kSaveFormatVersion;

// The records of a body of `format` (1 .. kCurrentFormat), brought up to the current format.
// Throws RecordFault.
StoredBody open_records(std::string_view records, std::uint32_t format);

// The fields of format 1, which did not carry its field list: the world's records as they
// stood when that format was replaced.
extern const std::string_view kFormat1Fields;

}  // namespace velmora::save_body
