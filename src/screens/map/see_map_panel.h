#pragma once
// The map screen: one map of the tree drawn as text with a button on every node but the
// player's own, the places one step away with their walking times, four menus of
// destinations, and browsing up and down the chain of maps above the player. Choosing a
// destination walks the player there step by step, the world advancing with every step, and
// ends on the in-scene screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/world_fwd.h"
#include "ui/drawable.h"
#include "ui/page_panel.h"
#include "world/character_move.h"

namespace velmora {

struct Registry;

// Walks the player to a scene (the walk ends on the in-scene screen).
using MoveAction = std::function<void(const ScenePath& scene)>;

// One of the four destination menus. `update` receives the shown map and the first free
// command number; afterwards `return_list` holds the menu's commands and `last_id` the last
// command number it used (start - 1 when it numbers nothing).
class MoveMenu : public Drawable {
 public:
  MoveMenu(Cache& cache, int width, MoveAction move) : cache_(cache), width_(width), move_(std::move(move)) {}
  virtual void update(const ScenePath& shown_map, int start_id) = 0;
  std::vector<std::string> return_list;
  int last_id = -1;
  int width() const override { return width_; }

 protected:
  Cache& cache_;
  int width_;
  MoveAction move_;
};

// Menu 0: every node of the shown map with its scene and walking minutes, four to a row.
class MapSceneNameDraw : public MoveMenu {
 public:
  using MoveMenu::MoveMenu;
  void update(const ScenePath& shown_map, int start_id) override;
  void draw() override;

 private:
  std::vector<DrawList> rows_;
};

// The menus that are paged lists of destinations: each fills `entries_` in `update` (or once,
// when the screen opens) and shares the paging and numbering.
class PagedMoveMenu : public MoveMenu {
 public:
  PagedMoveMenu(Cache& cache, int width, MoveAction move, int limit, int column);
  void update(const ScenePath& shown_map, int start_id) override;
  void draw() override;

 protected:
  struct Destination {
    std::string text;
    std::string answer;
    ScenePath scene;
  };
  virtual std::vector<Destination> destinations() const = 0;
  // Said in place of the list when it has no destination, so an empty tab is not blank.
  virtual std::string empty_text() const;
  // The social class name the player holds toward a character ("陌生" for none) and the
  // character's place and walking time, as the social and collection menus show them.
  Destination character_destination(int character_id, bool name_shared) const;
  // The destinations of `ids` that still exist, in their order.
  std::vector<Destination> character_destinations(const std::vector<int>& ids) const;

 private:
  int limit_;
  int column_;
  int now_page_ = 0;
  bool empty_ = false;
  std::unique_ptr<PageHandlePanelBase> panel_;
};

// Menu 1: the player's own rooms and the town's well-known places.
class GlobalSceneNamePanel : public PagedMoveMenu {
 public:
  GlobalSceneNamePanel(Cache& cache, int width, MoveAction move) : PagedMoveMenu(cache, width, std::move(move), 20, 3) {}
  // The scenes of the list, in order, those that are not scenes of this world left out.
  std::vector<ScenePath> scenes() const;

 protected:
  std::vector<Destination> destinations() const override;
  std::string empty_text() const override;
};

// Menu 2: everyone the player holds in a social class other than 0, lowest class first, as
// they were when the screen opened.
class SocialSceneNamePanel : public PagedMoveMenu {
 public:
  SocialSceneNamePanel(Cache& cache, int width, MoveAction move);

 protected:
  std::vector<Destination> destinations() const override;

 private:
  std::vector<int> characters_;
};

// Menu 3: the player's collected characters, as they were when the screen opened.
class CollectionSceneNamePanel : public PagedMoveMenu {
 public:
  CollectionSceneNamePanel(Cache& cache, int width, MoveAction move);

 protected:
  std::vector<Destination> destinations() const override;

 private:
  std::vector<int> characters_;
};

class SeeMapPanel {
 public:
  // `advance` advances the world by the minutes of each step of a walk.
  SeeMapPanel(Cache& cache, int width, AdvanceMinutes advance);

  // Runs passes while the map screen is the current panel.
  void draw();
  // One pass: draws the screen, waits for one answer and acts on it.
  void draw_pass();
  // Shows the map above the shown one (the root map has none).
  void up_map();
  // Shows the map below the shown one on the way to the player.
  void down_map();
  // Walks the player to `scene`.
  void move_now(const ScenePath& scene);

  const ScenePath& shown_map() const { return shown_map_; }
  int menu_type() const { return menu_type_; }

 private:
  // The element of the player's scene path just below the shown map.
  std::string player_node() const;
  void draw_map(const std::string& own_node, std::vector<std::string>& answers);
  void draw_exits(const std::string& own_node, std::vector<std::string>& answers);
  void draw_menu_tabs(std::vector<std::string>& answers);
  // The names of the maps between `map` and `scene`, then the scene's: "男生宿舍1号楼-门厅".
  std::string place_below(const ScenePath& map, const ScenePath& scene) const;

  Cache& cache_;
  int width_;
  AdvanceMinutes advance_;
  ScenePath shown_map_;
  int menu_type_ = 0;
  std::vector<std::unique_ptr<MoveMenu>> menus_;
};

// The screen of panel SEE_MAP; walks advance the world through the behaviour loop of `registry`.
void see_map_panel(Cache& world, const WorldAdvance& advance);

}  // namespace velmora
