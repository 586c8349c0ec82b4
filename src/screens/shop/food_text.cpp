/*
 * Turns a Food into the text of one list row: food_line gathers the name, two feel amounts, the
 * weight and the quality word, and adds food_price only when asked.
 */
#include "screens/shop/food_text.h"

#include <array>
#include <cstdio>

#include "character/food.h"
#include "core/behavior_ids.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/world_tables.h"
#include "ui/fill_text.h"

namespace velmora {

std::string food_quality_word(int quality) {
  switch (quality) {
    case 0: return _("垃圾");
    case 1: return _("饲料");
    case 2: return _("粮食");
    case 3: return _("美味");
    case 4: return _("珍馐");
    default: return std::to_string(quality);
  }
}

double food_price(const Food& food) {
  double sum = 0;
  // Feel amounts of 250 and 50 at quality 2 give 1 + 300 x 2 / 100 = 7, and quality 0 gives 1. sum
  // is a double, so the division keeps its fraction.
  for (const auto& [feel, amount] : food.feel) sum += amount;
  return 1 + sum * food.quality / 100;
}

std::string two_decimals(double value) {
  std::array<char, 64> text{};
  // snprintf stays within the array and ends the text with a null; 1.5 becomes 1.50.
  std::snprintf(text.data(), text.size(), "%.2f", value);
  return text.data();
}

std::string food_line(const Cache& cache, const Food& food, bool with_price) {
  auto amount = [&food](int feel) { return two_decimals(feel_of(food, feel)); };
  std::string line = fill_text(_("{food_name} 热量:{hunger} 水份:{thirst} 重量:{weight}克 品质:{quality}"),
                               {{"food_name", get_food_name(cache, food)},
                                {"hunger", amount(kHungerStatus)},
                                {"thirst", amount(kThirstStatus)},
                                {"weight", two_decimals(food.weight)},
                                {"quality", food_quality_word(food.quality)}});
  if (with_price) line += fill_text(_(" 售价:{price}"), {{"price", two_decimals(food_price(food))}});
  return line;
}

}  // namespace velmora
