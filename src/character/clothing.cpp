/*
 * Creates garments, hands them to wardrobes and the shop, and turns their values into display
 * text. Suits and shop stock both go through creator_clothing, so the rules for price and quality
 * sit in one place. A wardrobe holds each garment by slot and uid, with a second index by template
 * that has to be kept in step. The text functions only read a garment.
 */
#include "character/clothing.h"

#include <optional>
#include <stdexcept>

#include "character/random_uid.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/config.h"
#include "core/rng.h"
#include "core/text.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "ui/fill_text.h"

namespace velmora {

namespace {

// The values a garment is known by, in the order in which ties are broken.
constexpr double Clothing::*kValues[] = {&Clothing::sweet,   &Clothing::sexy,        &Clothing::handsome,
                                         &Clothing::fresh,   &Clothing::elegant,     &Clothing::cleanliness,
                                         &Clothing::warm};

// This is the position of the sexy member in kValues and must change with it if that list is
// reordered.
constexpr std::size_t kSexyValue = 1;
// Below this age a garment is not called sexy unless adult content is switched on.
constexpr int kAdultAge = 18;

// The adjective of a garment whose strongest value is kValues[i].
std::string value_word(std::size_t i) {
  // The cases follow the order of kValues, so a reordered or extended list needs the same change
  // here. Index 6, warm, is served by the default.
  switch (i) {
    case 0: return _("可爱的");
    case 1: return _("性感的");
    case 2: return _("帅气的");
    case 3: return _("清新的");
    case 4: return _("典雅的");
    case 5: return _("清洁的");
    default: return _("保暖的");
  }
}

// The label of kValues[i] in the values text.
std::string value_label(std::size_t i) {
  // These labels depend on the order of kValues in the same way as the adjectives above.
  switch (i) {
    case 0: return _("可爱");
    case 1: return _("性感");
    case 2: return _("帅气");
    case 3: return _("清新");
    case 4: return _("典雅");
    case 5: return _("清洁");
    default: return _("保暖");
  }
}

}  // namespace

int clothing_evaluation_position(double price) {
  // The cast drops the fraction: a price of 1500 gives 3 - 1 = 2. Anything below 960 ends at 0, as
  // 479 would otherwise give -1. The dearest new garment costs 5030 and reaches position 9.
  const int position = static_cast<int>(price / 480) - 1;
  return position < 0 ? 0 : position;
}

Clothing creator_clothing(int tem_id) {
  const GameData& data = game_data();
  auto tem = data.config_clothing_tem.find(tem_id);
  if (tem == data.config_clothing_tem.end())
    throw std::runtime_error("data/data.json: table ClothingTem has no row " + std::to_string(tem_id));
  const auto& words = data.config_clothing_evaluate_list;
  // An empty word list has to be refused here, because words.size() - 1 further down would wrap
  // around to a huge index.
  if (words.empty()) throw std::runtime_error("data/data.json: table ClothingEvaluate holds no words");
  Clothing clothing;
  clothing.uid = random_uid();
  clothing.sexy = static_cast<double>(random_int(1, 1000));
  clothing.handsome = static_cast<double>(random_int(1, 1000));
  clothing.elegant = static_cast<double>(random_int(1, 1000));
  clothing.fresh = static_cast<double>(random_int(1, 1000));
  clothing.sweet = static_cast<double>(random_int(1, 1000));
  clothing.warm = static_cast<double>(random_int(0, 30));
  // Cleanliness is left out of the price. Warmth adds at most 30, so the five appeal values, up to
  // 1000 each, decide nearly all of it.
  clothing.price = clothing.sexy + clothing.handsome + clothing.elegant + clothing.fresh + clothing.sweet +
                   clothing.warm;
  clothing.cleanliness = 100;
  // The checker asks for ten words; a shorter list gives the dearest garments its best word.
  const auto position = static_cast<std::size_t>(clothing_evaluation_position(clothing.price));
  clothing.evaluation = words[std::min(position, words.size() - 1)];
  clothing.tem_id = tem_id;
  clothing.wear = tem->second.clothing_type;
  return clothing;
}

OrderedMap<int, Clothing> creator_suit(int suit_type, int sex) {
  OrderedMap<int, Clothing> suit;
  const auto& suits = game_data().config_clothing_suit_data;
  auto by_type = suits.find(suit_type);
  // An unknown suit type or sex is an ordinary case, so callers looping over the result simply add
  // nothing.
  if (by_type == suits.end()) return suit;
  auto templates = by_type->second.find(sex);
  if (templates == by_type->second.end()) return suit;
  for (int tem_id : templates->second) {
    Clothing clothing = creator_clothing(tem_id);
    suit[clothing.wear] = std::move(clothing);
  }
  return suit;
}

void init_clothing_shop_data(Cache& cache) {
  clothing_shop(cache).clear();
  const auto& templates = game_data().config_clothing_tem;
  // The shop has already been emptied at this point, so without templates it stays empty.
  if (templates.empty()) return;
  const std::size_t people = character_data(cache).size();
  for (std::size_t i = 0; i < people; ++i) {
    // Each garment draws its template independently, so one template may be stocked several times
    // and another not at all.
    const int tem_id = (templates.begin() + static_cast<long>(random_index(templates.size())))->first;
    Clothing clothing = creator_clothing(tem_id);
    // The uid is copied out first, so the key does not depend on a garment that is moved from in
    // the same statement.
    std::string uid = clothing.uid;
    clothing_shop(cache)[tem_id][uid] = std::move(clothing);
  }
}

bool sexy_word_allowed(const Character& wearer) {
  return config_normal().nsfw != 0 || wearer.age >= kAdultAge;
}

std::string clothing_value_word(const Clothing& clothing, bool sexy_allowed) {
  // Without the sexy value the next strongest names the garment, ties as ever to the earlier.
  std::optional<std::size_t> strongest;
  for (std::size_t i = 0; i < std::size(kValues); ++i) {
    if (i == kSexyValue && !sexy_allowed) continue;
    // The strict comparison leaves a tie with the earlier value: sweet 400 and handsome 400 give
    // sweet. Something is always chosen, since at most one value is skipped. On a new garment warm
    // cannot win, as it is at most 30 against a cleanliness of 100.
    if (!strongest || clothing.*kValues[i] > clothing.*kValues[*strongest]) strongest = i;
  }
  return value_word(*strongest);
}

std::string get_clothing_name(const Clothing& clothing, bool sexy_allowed) {
  std::string name;
  const auto& templates = game_data().config_clothing_tem;
  // A garment whose template is no longer in the table still gets its quality and value words,
  // with an empty garment name.
  if (auto tem = templates.find(clothing.tem_id); tem != templates.end()) name = tem->second.name;
  // One pattern rather than glued words, so a language that spaces its words can say so.
  return fill_text(_("{quality}{value}{garment}"),
                   {{"quality", clothing.evaluation}, {"value", clothing_value_word(clothing, sexy_allowed)},
                    {"garment", name}});
}

std::string get_clothing_value_text(const Clothing& clothing, bool sexy_allowed) {
  std::string text;
  for (std::size_t i = 0; i < std::size(kValues); ++i) {
    if (i == kSexyValue && !sexy_allowed) continue;
    // The fraction is cut off rather than rounded, so 99.7 is shown as 99.
    const long long number = static_cast<long long>(clothing.*kValues[i]);
    text += "|" + value_label(i) + ":" + align(std::to_string(number), Just::right, false, 1, 4);
  }
  return text + "|";
}

// Both entries are needed: the first holds the garment itself, the second lets it be found by
// template. Code that removes a garment has to clear the two together.
void add_clothing_to_character(Character& character, const Clothing& clothing) {
  character.clothing[clothing.wear][clothing.uid] = clothing;
  character.clothing_data[clothing.tem_id].insert(clothing.uid);
}

// With cleanliness 80, 100 and 100 the >= test settles on the third garment. Its uid replaces
// whatever was worn in the slot, while an empty slot leaves put_on as it was. The returned pointer
// refers to the garment inside the wardrobe, which keeps ownership.
const Clothing* wear_cleanest(Character& character, int slot) {
  auto owned = character.clothing.find(slot);
  if (owned == character.clothing.end() || owned->second.empty()) return nullptr;
  auto cleanest = owned->second.begin();
  for (auto it = owned->second.begin(); it != owned->second.end(); ++it)
    if (it->second.cleanliness >= cleanest->second.cleanliness) cleanest = it;
  character.put_on.insert_or_assign(slot, cleanest->first);
  return &cleanest->second;
}

}  // namespace velmora
