// The body of a save slot. The game wrote it, but a crash, a disk or a curious player can leave
// anything there, and loading must then refuse it with a save error that names the file: never
// another kind of exception, a crash, or memory the file cannot justify. Random bytes rarely get
// past the frame's checksums, so most inputs are records that the target frames itself; the
// first byte picks how the rest is read:
//   0  records of the current format (field list, then values), framed and checksummed
//   1  values of format 1, read through that format's field list, framed and checksummed
//   2  a whole body file, frame and all
#include "core/cache.h"
#include "save/save_format.h"
#include "targets.h"

namespace velmora::fuzz {

void save_body(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string file = "save/auto/1";
  std::string body;
  switch (data[0] % 3) {
    case 0: body = frame_records(rest, kSaveFormatVersion, 1); break;
    case 1: body = frame_records(rest, 1, 1); break;
    default: body = std::string(rest); break;
  }
  Cache world;
  try {
    decode_body(body, world, file);
  } catch (const SaveError& error) {
    require_named(error, file);
    require(error.fault == SaveFault::damaged || error.fault == SaveFault::older || error.fault == SaveFault::truncated ||
                error.fault == SaveFault::foreign || error.fault == SaveFault::newer,
            std::string("a body refused for a reason of the slot, not of the file: ") + error.what());
  }
}

}  // namespace velmora::fuzz
