#pragma once
// The clothing page of the character information screen: what a character wears in each
// wear slot, and the player's changing room.
#include <string>
#include <vector>

#include "core/world_fwd.h"
#include "ui/drawable.h"

namespace velmora {

// Takes the garment off when it is the one worn in `slot` (the slot becomes empty text),
// else makes it the worn garment of the slot.
void toggle_put_on(Character& character, int slot, const std::string& uid);

class SeeCharacterPutOnClothingListPanel : public Drawable {
 public:
  SeeCharacterPutOnClothingListPanel(Cache& cache, int character_id, int width);
  int width() const override { return width_; }
  // Prints the page and collects its command numbers in return_list.
  void draw() override;
  std::vector<std::string> return_list;

 private:
  Cache& cache_;
  int character_id_;
  int width_;
};

// The player's changing room for one wear slot: a paged list of the player's garments of the
// slot; choosing one shows its description and puts it on or takes it off. Returns when the
// player chooses "返回" (at once, after a wait, when the player owns nothing for the slot).
void see_wear_clothing_list(Cache& cache, int slot, int width);

}  // namespace velmora
