#pragma once
// Garments: made from a clothing template with random appeal values and warmth, priced by
// their values and named by a quality word; whole suits for new characters; the clothing
// shop's stock of a new world.
#include <string>

#include "core/ordered.h"
#include "core/world_fwd.h"

namespace velmora {

// A new garment of template `tem_id` (throws naming the table when the template is unknown).
Clothing creator_clothing(int tem_id);
// One new garment per template of the suit for that sex: wear slot -> garment (when two
// templates share a slot the one made last wins). An unknown suit or sex gives no garments.
OrderedMap<int, Clothing> creator_suit(int suit_type, int sex);
// Empties the clothing shop and stocks one random garment per character (player included).
void init_clothing_shop_data(Cache& cache);

// Position of the quality word for a price: floor(price / 480) - 1, at least 0.
int clothing_evaluation_position(double price);
// Whether the garments of `wearer` may be described as sexy: with adult content switched
// off (nsfw = 0) no garment of a character under 18 is.
bool sexy_word_allowed(const Character& wearer);
// The word for the garment's strongest value, ties going to the earlier of sweet, sexy,
// handsome, fresh, elegant, cleanliness and warm ("可爱的" ... "保暖的"); without
// `sexy_allowed` the sexy value is passed over and the next strongest names it.
std::string clothing_value_word(const Clothing& clothing, bool sexy_allowed = true);
// Quality word, word of the strongest value and the template's name.
std::string get_clothing_name(const Clothing& clothing, bool sexy_allowed = true);
// "|可爱:   5|性感:  12|...|" with each value right-aligned in 4 columns; without
// `sexy_allowed` the sexy value is left out.
std::string get_clothing_value_text(const Clothing& clothing, bool sexy_allowed = true);

// Puts `clothing` into the character's wardrobe and index of owned clothes.
void add_clothing_to_character(Character& character, const Clothing& clothing);

// Puts on the cleanest garment the character owns of the wear slot; among equally clean ones
// the last in the wardrobe. Returns that garment, or nullptr when the slot holds none.
const Clothing* wear_cleanest(Character& character, int slot);

}  // namespace velmora
