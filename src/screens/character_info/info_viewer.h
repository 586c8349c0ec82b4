#pragma once
// The viewers around the information panel: previous and next character, back.
#include <memory>
#include <string>
#include <vector>

#include "screens/character_info/info_panel.h"

namespace velmora {

// Shows one character of `character_list` at a time until "返回"; "[上一人]" and "[下一人]"
// step through the list, wrapping at both ends, and the page the player chose stays.
class SeeCharacterInfoHandle {
 public:
  SeeCharacterInfoHandle(Cache& world, int character_id, int width, std::vector<int> character_list);
  virtual ~SeeCharacterInfoHandle() = default;

  Cache& world;
  int character_id = 0;
  int width = 0;
  std::vector<int> character_list;
  // The remembered page.
  std::string now_panel;

  void draw();

  // Whom the two buttons show next; the character shown when nobody else can be.
  virtual int previous_character() const;
  virtual int next_character() const;
};

// The in-scene rule: the player stands between the last and the first of the list, so
// stepping on from either end shows the player, and from the player the list starts again.
// A character outside the list (a target that has left) steps like the player.
class SeeCharacterInfoHandleInScene : public SeeCharacterInfoHandle {
 public:
  using SeeCharacterInfoHandle::SeeCharacterInfoHandle;
  int previous_character() const override;
  int next_character() const override;
};

// The characters of the player's scene without the player (in collection mode only the
// collected ones): the living first, then the dead, each part by the player's favorability
// toward them from high to low (0 without an entry). The in-scene screen lists them in this
// order and the in-scene viewer steps through them in the same order.
std::vector<int> scene_character_list(const Cache& world);

// The in-scene viewer ("查看属性", "查看自身属性"); afterwards the in-scene screen returns.
class SeeCharacterInfoInScenePanel {
 public:
  SeeCharacterInfoInScenePanel(Cache& world, int character_id, int width)
      : world(world), character_id(character_id), width(width) {}
  Cache& world;
  int character_id = 0;
  int width = 0;
  void draw();
};

// The viewer over every character in id order, opened from a name in a relations list.
class SeeCharacterInfoOnSocialPanel {
 public:
  SeeCharacterInfoOnSocialPanel(Cache& world, int character_id, int width)
      : world(world), character_id(character_id), width(width) {}
  Cache& world;
  int character_id = 0;
  int width = 0;
  void draw();
};

}  // namespace velmora
