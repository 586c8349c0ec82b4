#pragma once
// How a food item reads in the shop and the bag: its name, what it does against hunger and
// thirst, its weight and quality, and in the shop its price.
#include <string>

#include "core/world_fwd.h"

namespace velmora {

// "垃圾", "饲料", "粮食", "美味" for qualities 0 to 3, "珍馐" for 4; a quality outside the
// range reads as its number.
std::string food_quality_word(int quality);
// 1 + (sum of all feel amounts) x quality / 100: nothing is free, and better food costs more.
double food_price(const Food& food);
// "{name} 热量:12.00 水份:0.00 重量:150.00克 品质:粮食", with " 售价:7.00" after it in the shop.
std::string food_line(const Cache& cache, const Food& food, bool with_price);
// A number with two decimals, as every food value is shown.
std::string two_decimals(double value);

}  // namespace velmora
