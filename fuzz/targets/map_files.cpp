// The files of the map tree a modder edits: a map's drawing `Map`, `Scene.json` and
// `Map.json` (with its route table, computed as the map is read).
#include "core/place_records.h"
#include "core/text.h"
#include "core/world_tables.h"
#include "targets.h"
#include "world/map_drawing.h"
#include "world/map_loader.h"

namespace velmora::fuzz {

namespace {
// The paths built from this only label the input; the content comes from the fuzzer's buffer.
const std::filesystem::path map_root = "data/map";
}  // namespace

void map_drawing(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // There is no try here: a drawing has no form that may be refused, so an exception of any kind
  // escapes as a failure.
  const MapDraw draw = get_print_map_data(text);
  std::size_t feeds = 0;
  for (char c : text) feeds += c == '\n';
  // "a\nb" must give two lines, an empty file one, and a final line feed one more empty line.
  require(draw.draw_text.size() == feeds + 1, "one drawing line per line of the file");
  for (const MapDrawLine& line : draw.draw_text) {
    int width = 0;
    for (const MapDrawText& piece : line.draw_list) {
      require(piece.is_button == 0 || piece.is_button == 1, "a piece is neither text nor button");
      // A button may have an empty text, a plain piece may not.
      require(piece.is_button == 1 || !piece.text.empty(), "an empty plain piece");
      width += get_text_index(piece.text);
    }
    require(line.width == width, "a line's width is not the sum of its pieces");
  }
}

void scene_file(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = map_root / "1" / "Scene.json";
  try {
    const Scene scene = read_scene_text(std::string(reinterpret_cast<const char*>(data), size), file, map_root);
    // A Finding thrown here passes the catch below, because it is not a std::exception.
    require(scene.scene_path == "1", "the scene's path is not its folder");
  } catch (const std::runtime_error& error) {
    // Only runtime errors count as a refusal; others, such as std::out_of_range, leave the
    // function.
    require_named(error, file.string());
  }
}

void map_file(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = map_root / "1" / "Map.json";
  // The drawing is fixed, with buttons 0 and 1, so the input varies the JSON alone.
  const std::string drawing = "<mapbutton>0</mapbutton>─<mapbutton>1</mapbutton>\n";
  try {
    const Map map = read_map_text(std::string(reinterpret_cast<const char*>(data), size), drawing, file, map_root);
    // Every route leads where it says, over legs of a readable length.
    for (const auto& [start, targets] : map.sorted_path)
      for (const auto& [target, route] : targets) {
        require(route.path.size() == route.time.size(), "a route's legs and times differ in number");
        // An empty route is accepted. Otherwise its last step must be the key it is stored under:
        // a route filed under "2" may go by "1" but must end at "2".
        if (!route.path.empty()) require(route.path.back() == target, "a route ends elsewhere");
        for (int minutes : route.time)
          require(minutes >= 0 && minutes <= kMaxWalkMinutes, "a leg's minutes left their range");
      }
  } catch (const std::runtime_error& error) {
    require_named(error, file.string());
  }
}

}  // namespace velmora::fuzz
