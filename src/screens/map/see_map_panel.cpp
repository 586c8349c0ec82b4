/*
 * Shows one map at a time with its drawing, the exits from the player's node, a tab bar and the
 * menu of the chosen tab. Each button that names a place ends in move_now, which walks the player
 * there. The shown map and the tab last between passes, while buttons and accepted answers are
 * built anew in each. Looking at the map above or below changes the view and not the player's
 * position. A menu has to be updated before it is drawn, because update() also sets the answers
 * and the last number the screen goes on from.
 */
#include "screens/map/see_map_panel.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/commands.h"
#include "core/config.h"
#include "core/display.h"
#include "core/place_records.h"
#include "core/registry.h"
#include "core/text.h"
#include "core/window_input.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "data/name_readings.h"
#include "ui/button.h"
#include "ui/button_panel.h"
#include "ui/entry_draw.h"
#include "ui/fill_text.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"
#include "world/map_drawing.h"
#include "world/map_path.h"
#include "world/navigation_tables.h"
#include "world/place_text.h"

namespace velmora {

namespace {

// These are upper limits; the number of columns used also depends on the longest text.
constexpr int kExitsPerRow = 4;
constexpr int kNodesPerRow = 4;
// The class shown for someone the player holds in no class at all.
constexpr int kStrangerClass = 5;

// The well-known places of the town, in the order the shortcut menu lists them: the square,
// the swimming pool, the large and the small restaurant, the two multimedia classrooms, the
// music classroom, the shop and the student union office.
const std::vector<ScenePath>& town_shortcuts() {
  // A path lists node ids from the town's map inwards: {"10", "0", "0"} is node 10, node 0 within
  // it, and node 0 within that. GlobalSceneNamePanel::scenes() drops those the loaded world does
  // not have.
  static const std::vector<ScenePath> paths = {{"2"},           {"14", "0"},     {"10", "0", "0"},
                                               {"16", "0", "0"}, {"1", "3", "1"}, {"1", "3", "2"},
                                               {"1", "4", "1"}, {"11"},         {"3", "1", "4"}};
  return paths;
}

// The table is asked for the way from the player's scene to `to`. A pair it does not hold counts
// as 0 minutes, just like the scene the player is in, so 0 alone does not mean that the player is
// there.
int walking_minutes(const Cache& cache, const ScenePath& to) {
  const ScenePath& from = character_data(cache).at(kPlayerCharacterId).position;
  if (from == to) return 0;
  return scene_move_time().find(get_map_system_path_str(from), get_map_system_path_str(to)).value_or(0);
}

// A scene without a record is shown by its path text, so a button never lacks a name.
std::string scene_name(const Cache& cache, const ScenePath& scene) {
  auto found = scene_data(cache).find(get_map_system_path_str(scene));
  return found == scene_data(cache).end() ? get_map_system_path_str(scene) : _(found->second.scene_name);
}

// The scene a node of a map leads to, or nothing when the map data lead nowhere.
std::optional<ScenePath> node_scene(const Cache& cache, const ScenePath& map, const std::string& node) {
  // The lookup reports a dead end by throwing. Only runtime_error is turned into "nothing", on
  // which callers offer no button; other exceptions pass through.
  try {
    return get_scene_path_for_map_scene_id(cache, map, node);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

std::string social_class_name(int social_class) {
  const auto& types = game_data().config_social_type;
  auto row = types.find(social_class);
  return row == types.end() ? std::to_string(social_class) : row->second.name;
}

// The first class that contains the character decides, in the order of the contact table.
int player_class_toward(const Cache& cache, int character_id) {
  for (const auto& [social_class, ids] : character_data(cache).at(kPlayerCharacterId).social_contact)
    if (ids.count(character_id)) return social_class;
  return kStrangerClass;
}

}  // namespace

// --- Menu 0 ---

void MapSceneNameDraw::update(const ScenePath& shown_map, int start_id) {
  // Old rows and answers go first, so a path without a map leaves the menu empty. The entries
  // answer to their own text and use no numbers, hence last_id stays one below start_id.
  rows_.clear();
  return_list.clear();
  last_id = start_id - 1;
  const std::string map_str = get_map_system_path_str(shown_map);
  if (!map_data(cache_).contains(map_str)) return;
  std::vector<std::pair<std::string, ScenePath>> texts;
  for (const std::string& node : get_scene_list_for_map(cache_, map_str)) {
    auto scene = node_scene(cache_, shown_map, node);
    if (!scene) continue;
    texts.emplace_back(fill_text(_("{scene_id}:{scene_name}:{move_time}分钟"),
                                 {{"scene_id", node},
                                  {"scene_name", scene_name(cache_, *scene)},
                                  {"move_time", std::to_string(walking_minutes(cache_, *scene))}}),
                       *scene);
  }
  // As many to a row as the longest entry allows with a column between them: a cut entry
  // could hide what tells two places apart, and entries filling their cells run together.
  int longest = 0;
  // The 2 stands for the brackets added when the button is made: a text of 18 takes 20 columns.
  for (const auto& entry : texts) longest = std::max(longest, get_text_index(entry.first) + 2);
  const std::size_t per_row = static_cast<std::size_t>(columns_that_fit(longest, width_, kNodesPerRow));
  // Ten entries at four to a row give rows of 4, 4 and 2. The cell width comes from per_row and
  // not from the row's own count, so a short last row keeps the columns above it.
  for (std::size_t start = 0; start < texts.size(); start += per_row) {
    const std::size_t end = std::min(texts.size(), start + per_row);
    const int cell = width_ / static_cast<int>(per_row);
    // The buttons live until the next update but `texts` ends with this call, so each action keeps
    // its own copy of the move function and of the scene.
    DrawList row;
    for (std::size_t i = start; i < end; ++i) {
      const auto& [text, scene] = texts[i];
      // In brackets like every other button, so a list of places does not read as plain text.
      row.push_back(std::make_unique<LeftButton>("[" + text + "]", text, cell, "standard", "onbutton",
                                                 [move = move_, target = scene] { move(target); }));
      return_list.push_back(text);
    }
    rows_.push_back(std::move(row));
  }
}

void MapSceneNameDraw::draw() {
  for (auto& row : rows_) {
    for (auto& cell : row) cell->draw();
    era_print("\n");
  }
}

// --- Paged menus ---

PagedMoveMenu::PagedMoveMenu(Cache& cache, int width, MoveAction move, int limit, int column)
    : MoveMenu(cache, width, std::move(move)), limit_(limit), column_(column) {}

void PagedMoveMenu::update(const ScenePath& /*shown_map*/, int start_id) {
  // The page buttons turn the page inside the old panel, so its number is fetched before that
  // panel is replaced. The panel is rebuilt on each update because walking times and characters'
  // places change.
  if (panel_) now_page_ = panel_->now_page;
  std::vector<PageEntry> entries;
  for (Destination& destination : destinations()) {
    entries.push_back({std::move(destination.text), std::move(destination.answer),
                       [move = move_, scene = destination.scene] { move(scene); }});
  }
  // Taken now, as is the longest text below, because the entries are moved into the new panel
  // afterwards.
  empty_ = entries.empty();
  // Fewer columns where the entries are long, so that none is cut: two shortcuts into one
  // building differ only at their ends.
  int longest = 0;
  for (const PageEntry& entry : entries) longest = std::max(longest, get_text_index(entry.text));
  const int columns = columns_that_fit(longest, width_, column_);
  auto panel = std::make_unique<PageHandlePanel<PageEntry>>(
      std::move(entries), draw_type_of<CenterEntryDraw, PageEntry>(), limit_, columns, width_, true, false, start_id);
  // Set before update(), which builds the entries and answers of the current page.
  panel->now_page = now_page_;
  panel->update();
  return_list = panel->return_list;
  // The screen numbers its own buttons from the one after this.
  last_id = panel->end_index;
  panel_ = std::move(panel);
}

// With no entries a notice stands in for the panel, so an empty menu still says something.
void PagedMoveMenu::draw() {
  if (empty_) {
    CenterDraw(empty_text(), width_).draw();
    era_print("\n");
    return;
  }
  if (panel_) panel_->draw();
}

std::string PagedMoveMenu::empty_text() const { return _("空无一人"); }

std::string GlobalSceneNamePanel::empty_text() const { return _("空无一物"); }

// The walk goes to the place where the character stands when the menu is updated. The answer is
// the name alone, without brackets, class or minutes, so it stays short to type.
PagedMoveMenu::Destination PagedMoveMenu::character_destination(int character_id, bool name_shared) const {
  const Character& character = character_data(cache_).at(character_id);
  // Two of one name in the menu would share one command: such names carry the number.
  const std::string shown = shown_name(character.name);
  const std::string name = name_shared ? shown + "(No." + std::to_string(character_id) + ")" : shown;
  Destination destination;
  destination.scene = character.position;
  destination.answer = name;
  destination.text = fill_text(_("[{character_name}:{social_contact}|{path_text}:{move_time}分钟]"),
                               {{"character_name", name},
                                {"social_contact", social_class_name(player_class_toward(cache_, character_id))},
                                {"path_text", get_scene_path_text(cache_, character.position)},
                                {"move_time", std::to_string(walking_minutes(cache_, character.position))}});
  return destination;
}

// Names are counted over the whole list before any entry is made, so namesakes on different pages
// are told apart as well. Two shown as "Li" with ids 4 and 9 become "Li(No.4)" and "Li(No.9)". Ids
// without a record are left out of both loops.
std::vector<PagedMoveMenu::Destination> PagedMoveMenu::character_destinations(const std::vector<int>& ids) const {
  std::map<std::string, int> bearers;
  for (int id : ids)
    if (const auto found = character_data(cache_).find(id); found != character_data(cache_).end())
      ++bearers[shown_name(found->second.name)];
  std::vector<Destination> list;
  for (int id : ids)
    if (const auto found = character_data(cache_).find(id); found != character_data(cache_).end())
      list.push_back(character_destination(id, bearers[shown_name(found->second.name)] > 1));
  return list;
}

// The player's own rooms come first, then the town's places. Dormitory and classroom are stored as
// path texts and have to be converted, while the office is a path already; an empty one means the
// player has none and is skipped.
std::vector<ScenePath> GlobalSceneNamePanel::scenes() const {
  const Character& player = character_data(cache_).at(kPlayerCharacterId);
  std::vector<ScenePath> candidates;
  if (!player.dormitory.empty()) candidates.push_back(get_map_system_path_for_str(player.dormitory));
  if (!player.classroom.empty()) candidates.push_back(get_map_system_path_for_str(player.classroom));
  if (!player.officeroom.empty()) candidates.push_back(player.officeroom);
  for (const ScenePath& path : town_shortcuts()) candidates.push_back(path);
  std::vector<ScenePath> scenes;
  // Another town's map data may lack any of them; only scenes of this world are offered.
  for (ScenePath& path : candidates)
    if (is_scene_path(cache_, path)) scenes.push_back(std::move(path));
  return scenes;
}

// The answer leaves out the minutes, so one place keeps the same command wherever the player
// stands.
std::vector<PagedMoveMenu::Destination> GlobalSceneNamePanel::destinations() const {
  std::vector<Destination> list;
  for (const ScenePath& scene : scenes()) {
    const std::string place = get_scene_path_text(cache_, scene);
    list.push_back({fill_text(_("[{path_text}:{move_time}分钟]"),
                              {{"path_text", place}, {"move_time", std::to_string(walking_minutes(cache_, scene))}}),
                    place, scene});
  }
  return list;
}

// Whom to list is settled once, when the screen opens; where they are and how far away is read on
// each update. Class 0 is left out, the others follow in ascending order, and the player and ids
// without a record are dropped.
SocialSceneNamePanel::SocialSceneNamePanel(Cache& cache, int width, MoveAction move)
    : PagedMoveMenu(cache, width, std::move(move), 20, 2) {
  std::vector<int> classes;
  for (const auto& [social_class, ids] : character_data(cache).at(kPlayerCharacterId).social_contact)
    if (social_class != 0) classes.push_back(social_class);
  std::sort(classes.begin(), classes.end());
  const auto& contacts = character_data(cache).at(kPlayerCharacterId).social_contact;
  for (int social_class : classes)
    for (int id : contacts.at(social_class))
      if (id != kPlayerCharacterId && character_data(cache).contains(id)) characters_.push_back(id);
}

std::vector<PagedMoveMenu::Destination> SocialSceneNamePanel::destinations() const {
  return character_destinations(characters_);
}

// Settled once like the social list, but in the order of the collection and with 10 to a page.
CollectionSceneNamePanel::CollectionSceneNamePanel(Cache& cache, int width, MoveAction move)
    : PagedMoveMenu(cache, width, std::move(move), 10, 2) {
  for (int id : character_data(cache).at(kPlayerCharacterId).collection_character)
    if (id != kPlayerCharacterId && character_data(cache).contains(id)) characters_.push_back(id);
}

std::vector<PagedMoveMenu::Destination> CollectionSceneNamePanel::destinations() const {
  return character_destinations(characters_);
}

// --- The screen ---

SeeMapPanel::SeeMapPanel(Cache& cache, int width, AdvanceMinutes advance)
    : cache_(cache), width_(width), advance_(std::move(advance)) {
  // The screen opens on the map that holds the player's scene.
  shown_map_ = get_map_for_path(cache_, character_data(cache_).at(kPlayerCharacterId).position);
  // The menus keep this function and with it the address of the panel, so the panel must stay
  // where it was built.
  MoveAction move = [this](const ScenePath& scene) { move_now(scene); };
  // The order of these four is the meaning of menu_type_: draw_pass uses the tab's id as the index
  // into menus_.
  menus_.push_back(std::make_unique<MapSceneNameDraw>(cache_, width_, move));
  menus_.push_back(std::make_unique<GlobalSceneNamePanel>(cache_, width_, move));
  menus_.push_back(std::make_unique<SocialSceneNamePanel>(cache_, width_, move));
  menus_.push_back(std::make_unique<CollectionSceneNamePanel>(cache_, width_, move));
}

void SeeMapPanel::draw() {
  while (now_panel_id(cache_) == SEE_MAP) draw_pass();
}

// With the player at {"1", "3", "2"} this is "1" on the town's map {}, and "3" on map {"1"}. Only
// the lengths are compared, so the shown map has to lie on the chain above the player; a position
// that is not longer gives an empty text.
std::string SeeMapPanel::player_node() const {
  const ScenePath& position = character_data(cache_).at(kPlayerCharacterId).position;
  return position.size() > shown_map_.size() ? position[shown_map_.size()] : std::string();
}

// The empty path is the town's own map, above which there is nothing.
void SeeMapPanel::up_map() {
  if (!shown_map_.empty()) shown_map_ = get_map_for_path(cache_, shown_map_);
}

void SeeMapPanel::down_map() {
  const ScenePath& position = character_data(cache_).at(kPlayerCharacterId).position;
  // Only along the chain of maps above the player, never onto the player's scene itself.
  if (shown_map_ == get_map_for_path(cache_, position)) return;
  // One node of the player's path is added: from {"1"} with the player at {"1", "3", "2"} the view
  // goes to {"1", "3"}. If no map lies there, the view stays as it was.
  ScenePath below = shown_map_;
  below.push_back(player_node());
  if (is_map_path(cache_, below)) shown_map_ = std::move(below);
}

// The commands of the map go first, so none of them stays bound while the walk prints its steps
// and lets time pass through advance_.
void SeeMapPanel::move_now(const ScenePath& scene) {
  clr_cmd();
  era_print("\n");
  // A walk goes on by itself: the texts of its steps do not wait for clicks.
  window_input(cache_).wframe_mouse.w_frame_skip_wait_mouse = 1;
  own_charcter_move(cache_, scene, advance_);
}

void SeeMapPanel::draw_map(const std::string& own_node, std::vector<std::string>& answers) {
  const Map& map = map_data(cache_).at(get_map_system_path_str(shown_map_));
  // The drawings are written with Chinese labels; another language gets them translated and
  // the drawing laid out again around them (a small drawing: redone on every pass).
  const MapDraw drawing = translator().reads_chinese()
                              ? map.map_draw
                              : translate_map_drawing(map.map_draw, [](const std::string& label) { return _(label); });
  for (const MapDrawLine& line : drawing.draw_text) {
    // Centres each line by its recorded width: 60 in a width of 80 gets 10 spaces. A line wider
    // than the screen starts at the edge.
    const int pad = (width_ - line.width) / 2;
    if (pad > 0) era_print(std::string(static_cast<std::size_t>(pad), ' '));
    for (const MapDrawText& piece : line.draw_list) {
      // Four cases: plain text is printed, the player's own node is printed in its own style and
      // cannot be chosen, a node that leads to a scene becomes a command with its text as the
      // answer, and one that leads nowhere stays text.
      if (!piece.is_button) {
        era_print(piece.text);
      } else if (piece.text == own_node) {
        era_print(piece.text, "nowmap");
      } else if (auto scene = node_scene(cache_, shown_map_, piece.text)) {
        pcmd(piece.text, piece.text, [this, target = *scene] { move_now(target); });
        answers.push_back(piece.text);
      } else {
        era_print(piece.text);
      }
    }
    era_print("\n");
  }
}

// Offers the nodes joined directly to the player's node. When that node has no edges, or no
// neighbour leads to a scene, neither the heading nor the line is printed.
void SeeMapPanel::draw_exits(const std::string& own_node, std::vector<std::string>& answers) {
  const Map& map = map_data(cache_).at(get_map_system_path_str(shown_map_));
  auto exits = map.path_edge.find(own_node);
  if (exits == map.path_edge.end()) return;
  std::vector<std::pair<std::string, ScenePath>> buttons;
  // The edge only tells which nodes are neighbours; the minutes on the button come from
  // walking_minutes, as in the other menus.
  for (const auto& [node, minutes] : exits->second) {
    if (node == own_node) continue;
    auto scene = node_scene(cache_, shown_map_, node);
    if (scene) buttons.emplace_back(scene_name(cache_, *scene), *scene);
  }
  if (buttons.empty()) return;
  // Exits of one name (the halls of two buildings at one gate) would share one command, so
  // either button would walk to the same: such exits are named with the maps that tell them
  // apart ("男生宿舍1号楼-门厅"), in the text and in the command alike.
  std::vector<std::string> names;
  // The names are copied before any is changed. Counting in `buttons` itself would find the second
  // of two namesakes alone once the first had been renamed.
  for (const auto& button : buttons) names.push_back(button.first);
  for (auto& [name, scene] : buttons)
    if (std::count(names.begin(), names.end(), name) > 1) name = place_below(shown_map_, scene);
  LineDraw(".", width_).draw();
  era_print(_("你可以从这里前往:\n"));
  std::vector<std::string> texts;
  int longest = 0;
  // Measured after the renaming, because the longer names decide how many fit to a row.
  for (const auto& [name, scene] : buttons) {
    texts.push_back(fill_text(_("[{scene_name}:{move_time}分钟]"),
                              {{"scene_name", name}, {"move_time", std::to_string(walking_minutes(cache_, scene))}}));
    longest = std::max(longest, get_text_index(texts.back()));
  }
  const std::size_t per_row = static_cast<std::size_t>(columns_that_fit(longest, width_, kExitsPerRow));
  const int cell = width_ / static_cast<int>(per_row);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const auto& [name, scene] = buttons[i];
    CenterButton(texts[i], name, cell, "standard", "onbutton", [this, target = scene] { move_now(target); }).draw();
    answers.push_back(name);
    // Ends each full row and the last one, once each: five exits at four to a row break after the
    // 4th and the 5th, eight after the 4th and the 8th.
    if ((i + 1) % per_row == 0 || i + 1 == buttons.size()) era_print("\n");
  }
}

// Walks the levels between `map` and the scene, both ends left out. From {} to {"8", "0"} only
// {"8"} is looked at, and its map name and "-" go before the scene's name. Levels without a map
// add nothing, so a scene right on `map` keeps its bare name.
std::string SeeMapPanel::place_below(const ScenePath& map, const ScenePath& scene) const {
  std::string text;
  for (std::size_t length = map.size() + 1; length < scene.size(); ++length) {
    const ScenePath outer(scene.begin(), scene.begin() + static_cast<long>(length));
    auto found = map_data(cache_).find(get_map_system_path_str(outer));
    if (found != map_data(cache_).end()) text += _(found->second.map_name) + "-";
  }
  return text + scene_name(cache_, scene);
}

// The current tab is no answer, since choosing it would change nothing. The others answer to their
// names; the action turns the name back into its id, and the new tab shows on the next pass.
void SeeMapPanel::draw_menu_tabs(std::vector<std::string>& answers) {
  LineDraw(".", width_).draw();
  std::vector<std::string> texts;
  std::vector<std::string> names;
  std::string current;
  for (const auto& [cid, row] : game_data().config_move_menu_type) {
    texts.push_back("[" + row.name + "]");
    names.push_back(row.name);
    if (cid == menu_type_) current = texts.back();
    else answers.push_back(row.name);
  }
  // The number of tabs is also the number of columns, so an empty table is kept away from the
  // layout.
  if (!texts.empty()) {
    CenterDrawButtonListPanel tabs;
    tabs.set(texts, names, width_, static_cast<int>(texts.size()), current, [this](const std::string& name) {
      for (const auto& [cid, row] : game_data().config_move_menu_type)
        if (row.name == name) menu_type_ = cid;
    });
    tabs.draw();
  }
  LineDraw("-.-", width_).draw();
}

// Each part adds its command texts to `answers` as it draws, and askfor_all comes last, when all
// are known. The actions run during that wait, so a changed map, tab or panel takes effect after
// this pass.
void SeeMapPanel::draw_pass() {
  era_print("\n");
  const std::string map_str = get_map_system_path_str(shown_map_);
  std::vector<std::string> answers;
  TitleLineDraw(_("移动:") + get_map_path_text(cache_, shown_map_), width_).draw();
  const std::string own_node = player_node();
  draw_map(own_node, answers);
  draw_exits(own_node, answers);
  draw_menu_tabs(answers);

  // Numbered buttons start after the map's nodes, which answer to their own ids on the drawing. A
  // map of 12 nodes counted from 0 uses 0 to 11, so numbering begins at 12.
  const int node_count = static_cast<int>(map_data(cache_).at(map_str).path_edge.size());
  // A tab id without a menu behind it draws no menu, and the numbering goes on straight from the
  // node count.
  MoveMenu* menu = menu_type_ >= 0 && menu_type_ < static_cast<int>(menus_.size()) ? menus_[menu_type_].get() : nullptr;
  int next_id = node_count;
  if (menu) {
    menu->update(shown_map_, node_count);
    menu->draw();
    answers.insert(answers.end(), menu->return_list.begin(), menu->return_list.end());
    // The node list numbers nothing; the paged menus number on after their own buttons.
    if (menu_type_ != 0) next_id = menu->last_id + 1;
  }

  LineDraw("=", width_).draw();
  const int cell = width_ / 3;
  // Takes the place of the first button on the top map, so that the one for going back stays in
  // the middle.
  const std::string blank(static_cast<std::size_t>(std::max(cell, 0)), ' ');
  const Character& player = character_data(cache_).at(kPlayerCharacterId);
  const bool can_go_up = !shown_map_.empty();
  const bool can_go_down = shown_map_ != get_map_for_path(cache_, player.position);
  // next_id is held by reference and grows with each button: starting at 12, three buttons answer
  // to 12, 13 and 14.
  auto numbered = [&](const std::string& label, CommandAction action) {
    const std::string id = std::to_string(next_id);
    CenterButton(id_index(next_id) + label, id, cell, "standard", "onbutton", std::move(action)).draw();
    answers.push_back(id);
    ++next_id;
  };
  if (can_go_up)
    numbered(_("查看上级地图"), [this] { up_map(); });
  else
    era_print(blank);
  numbered(_("返回"), [this] { now_panel_id(cache_) = IN_SCENE; });
  if (can_go_down) numbered(_("查看下级地图"), [this] { down_map(); });
  era_print("\n");
  askfor_all(answers);
  clr_cmd();
}

// The function given to the panel refers to the parameters of this call. That holds because draw()
// returns before they end and the panel goes no further than this function.
void see_map_panel(Cache& world, const WorldAdvance& advance) {
  SeeMapPanel panel(world, config_normal().text_width, [&world, &advance](int minutes) { advance(world, minutes); });
  panel.draw();
}

}  // namespace velmora
