/*
 * Draws a numbered page of the garments a character wears, slot by slot, and runs the player's
 * changing room for one slot. draw() reads put_on, which maps a slot to the uid of the worn
 * garment, and worn_in resolves that uid to the garment stored in clothing. For the player its
 * buttons lead into see_wear_clothing_list, which loops over pages of owned garments until the
 * back answer. There each chosen garment goes through toggle_put_on, and the next pass of the loop
 * shows the result.
 */
#include "character/clothing_panel.h"

#include <algorithm>

#include "character/clothing.h"
#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/commands.h"
#include "core/display.h"
#include "core/text.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "ui/button.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"
#include "world/map_path.h"

namespace velmora {

namespace {

constexpr std::size_t kGarmentsPerPage = 10;

// Follows slot to uid to garment and gives null at the first missing link, so a uid with no
// garment behind it counts as nothing worn. The pointer refers into character.clothing and lasts
// only while that entry does.
const Clothing* worn_in(const Character& character, int slot) {
  auto worn = character.put_on.find(slot);
  if (worn == character.put_on.end() || worn->second.empty()) return nullptr;
  auto garments = character.clothing.find(slot);
  if (garments == character.clothing.end()) return nullptr;
  auto garment = garments->second.find(worn->second);
  return garment == garments->second.end() ? nullptr : &garment->second;
}

std::string describe_of(const Clothing& clothing) {
  const auto& templates = game_data().config_clothing_tem;
  auto tem = templates.find(clothing.tem_id);
  return tem == templates.end() ? std::string() : tem->second.describe;
}

// "[n] name" padded to `name_width`, then the values text centred in the rest of the line.
std::string garment_line(int number, const std::string& name, int name_width, const Clothing& clothing, int width,
                         bool sexy_allowed) {
  const std::string caption = "[" + std::to_string(number) + "] " + name;
  const std::string padded = align(caption, Just::left, false, 1, name_width);
  // The two parts add up to width: with width 80 and name_width 20 the values get 60, so rows that
  // share one name_width line up.
  return padded + align(get_clothing_value_text(clothing, sexy_allowed), Just::center, false, 1, width - name_width);
}

}  // namespace

void toggle_put_on(Character& character, int slot, const std::string& uid) {
  auto worn = character.put_on.find(slot);
  // Taking off keeps the slot's key with an empty uid, which worn_in reads as nothing worn. With
  // "a" worn, choosing "b" replaces it, so a slot holds at most one garment.
  if (worn != character.put_on.end() && worn->second == uid)
    character.put_on[slot] = "";
  else
    character.put_on[slot] = uid;
}

SeeCharacterPutOnClothingListPanel::SeeCharacterPutOnClothingListPanel(Cache& cache, int character_id, int width)
    : cache_(cache), character_id_(character_id), width_(width) {}

void SeeCharacterPutOnClothingListPanel::draw() {
  // Emptied first so that a redraw does not pile up numbers; an unknown character leaves it empty.
  return_list.clear();
  auto found = character_data(cache_).find(character_id_);
  if (found == character_data(cache_).end()) return;
  const Character& character = found->second;
  const bool sexy_allowed = sexy_word_allowed(character);
  TitleLineDraw(_("人物服装"), width_).draw();
  int name_width = 0;
  int counted = 0;
  // This pass only measures. It must skip and count the same slots as the drawing pass below,
  // since the digits of the number are part of the caption that decides name_width.
  for (const auto& [slot, type] : game_data().config_clothing_type) {
    const Clothing* worn = worn_in(character, slot);
    if (!worn && character_id_ != kPlayerCharacterId) continue;
    if (worn)
      name_width = std::max(name_width, get_text_index("[" + std::to_string(counted) + "] " +
                                                       get_clothing_name(*worn, sexy_allowed)) + 2);
    ++counted;
  }
  int number = 0;
  for (const auto& [slot, type] : game_data().config_clothing_type) {
    LittleTitleLineDraw(type.name, width_, ":").draw();
    const std::string id = std::to_string(number);
    if (const Clothing* worn = worn_in(character, slot)) {
      // The callback can run after this loop has moved on, so it captures copies and a pointer to
      // the cache, not references to locals.
      const Clothing garment = *worn;
      Cache* cache = &cache_;
      const int owner = character_id_;
      const int width = width_;
      Button button(garment_line(number, get_clothing_name(garment, sexy_allowed), name_width, garment, width_,
                                 sexy_allowed),
                    id, "standard",
             "onbutton",
             [cache, owner, slot, garment, width] {
               WaitDraw(describe_of(garment), width).draw();
               era_print("\n");
               const Character& who = character_data(*cache).at(owner);
               if (owner == kPlayerCharacterId && get_map_system_path_str(who.position) == who.dormitory)
                 see_wear_clothing_list(*cache, slot, width);
             });
      button.set_width(width_);
      button.draw();
      return_list.push_back(id);
      ++number;
    } else if (character_id_ == kPlayerCharacterId) {
      Cache* cache = &cache_;
      const int width = width_;
      Button button("[" + id + "] " + _("未穿戴"), id, "standard", "onbutton",
                    [cache, slot, width] { see_wear_clothing_list(*cache, slot, width); });
      button.set_width(width_);
      button.draw();
      return_list.push_back(id);
      ++number;
    } else {
      // Takes no number, so the numbers stay consecutive: with slots worn, empty, worn, another
      // character's page offers 0 and 1.
      CenterDraw(_("未穿戴"), width_).draw();
    }
    era_print("\n");
  }
}

void see_wear_clothing_list(Cache& cache, int slot, int width) {
  Character& player = character_data(cache).at(kPlayerCharacterId);
  const bool sexy_allowed = sexy_word_allowed(player);
  auto owned = player.clothing.find(slot);
  if (owned == player.clothing.end() || owned->second.empty()) {
    WaitDraw(_("空无一物"), width).draw();
    era_print("\n");
    return;
  }
  std::size_t page = 0;
  const std::string back = _("返回");
  while (true) {
    std::vector<std::string> uids;
    for (const auto& entry : player.clothing.at(slot)) uids.push_back(entry.first);
    // Rounds up: 23 garments give (23 + 9) / 10 = 3 pages. The slot was checked to hold garments
    // above, so pages is at least 1 and pages - 1 cannot wrap below zero.
    const std::size_t pages = (uids.size() + kGarmentsPerPage - 1) / kGarmentsPerPage;
    page = std::min(page, pages - 1);
    TitleLineDraw(_("更衣室"), width).draw();
    std::vector<std::string> answers;
    int name_width = 0;
    const std::size_t first = page * kGarmentsPerPage;
    const std::size_t last = std::min(uids.size(), first + kGarmentsPerPage);
    auto shown_name = [&](std::size_t i) {
      const Clothing& garment = player.clothing.at(slot).at(uids[i]);
      std::string name = get_clothing_name(garment, sexy_allowed);
      // Comparing addresses works because worn_in points into the same map that garment refers to.
      if (worn_in(player, slot) == &garment) name += _("(已穿戴)");
      return name;
    };
    for (std::size_t i = first; i < last; ++i)
      name_width = std::max(name_width, get_text_index("[" + std::to_string(i - first) + "] " + shown_name(i)) + 2);
    for (std::size_t i = first; i < last; ++i) {
      const int number = static_cast<int>(i - first);
      const std::string uid = uids[i];
      const Clothing& garment = player.clothing.at(slot).at(uid);
      const std::string line = garment_line(number, shown_name(i), name_width, garment, width, sexy_allowed);
      Button button(align(line, Just::center, false, 1, width), std::to_string(number), "standard", "onbutton",
                    [&cache, slot, uid, width] {
                      Character& who = character_data(cache).at(kPlayerCharacterId);
                      WaitDraw(describe_of(who.clothing.at(slot).at(uid)), width).draw();
                      era_print("\n");
                      toggle_put_on(who, slot, uid);
                    });
      button.set_width(width);
      button.draw();
      era_print("\n");
      answers.push_back(std::to_string(number));
    }
    if (pages > 1) {
      const std::string previous = _("上一页"), next = _("下一页");
      // Adding pages before subtracting 1 keeps the unsigned value from wrapping: from page 0 of
      // 3, (0 + 3 - 1) % 3 = 2. page is captured by reference so that the next pass sees the
      // change.
      CenterButton("[" + previous + "]", previous, width / 2, "standard", "onbutton",
                   [&page, pages] { page = (page + pages - 1) % pages; })
          .draw();
      CenterButton("[" + next + "]", next, width / 2, "standard", "onbutton",
                   [&page, pages] { page = (page + 1) % pages; })
          .draw();
      era_print("\n");
      answers.push_back(previous);
      answers.push_back(next);
    }
    CenterButton(_("[返回]"), back, width).draw();
    era_print("\n");
    answers.push_back(back);
    // An answer other than the back one starts another pass, which shows the new page or the
    // changed garment.
    if (askfor_all(answers) == back) return;
  }
}

}  // namespace velmora
