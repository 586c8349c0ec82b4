#pragma once
// The names of the world-state records (core/cache.h), for headers that only pass them by
// reference or pointer: including this instead of the whole world keeps a change to a record
// from rebuilding every file that merely mentions one.
#include <string>
#include <variant>
#include <vector>

namespace velmora {

struct Behavior;
struct Cache;
struct Character;
struct CharacterStatusChange;
struct Clothing;
struct ExecuteTarget;
struct FadingIndex;
struct Food;
struct Height;
struct Map;
struct MapDraw;
struct NpcTem;
struct Recipes;
struct Scene;
struct TargetChange;
struct TargetIndex;
struct TargetPath;
struct TeacherTimeTable;
struct WindowInput;
class SimilarCharacterSearcher;

// A scene path: folder names from the map root down to a scene or map.
using ScenePath = std::vector<std::string>;
// Ids that the data files give either as text or as a whole number.
using TextOrNumber = std::variant<long long, std::string>;

}  // namespace velmora
