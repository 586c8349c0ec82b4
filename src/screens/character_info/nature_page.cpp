/*
 * Turns the natures stored on a character into words, once for a tag as a whole and once for each
 * nature in it. Both texts start from the same sorted id list and the same lookup, where a nature
 * the character lacks counts as 0. The panel then goes through the tag table, drawing a heading
 * from the first text and a row from the second.
 */
#include "screens/character_info/nature_page.h"

#include <algorithm>

#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "ui/line_draw.h"
#include "ui/text_panel.h"

namespace velmora {

namespace {

constexpr int kNatureMax = 100;
constexpr int kNatureMiddle = 50;

std::vector<int> tag_natures(int tag_id) {
  std::vector<int> ids;
  const auto& index = game_data().config_nature_tag_data;
  // A tag without an entry gives an empty list and not an error.
  if (auto found = index.find(tag_id); found != index.end())
    ids.assign(found->second.begin(), found->second.end());
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Values are reals: cut to whole numbers, a tag's sum could fall just short of its middle
// (49.6 + 50.6 read as 99) and head the traits with the wrong word.
double nature_value(const Character& character, int nature_id) {
  auto found = character.nature.find(nature_id);
  return found == character.nature.end() ? 0.0 : found->second;
}

}  // namespace

std::string nature_tag_text(const Character& character, int tag_id) {
  const std::vector<int> natures = tag_natures(tag_id);
  double sum = 0;
  for (int nature : natures) sum += nature_value(character, nature);
  const auto& tag = game_data().config_nature_tag.at(tag_id);
  // Half of the highest possible sum: three natures give 3 * 100 / 2 = 150, so 50, 60 and 40 just
  // reach the good word. A tag without natures compares 0 with 0 and reads as good too.
  const double half = static_cast<double>(natures.size()) * kNatureMax / 2;
  return sum >= half ? tag.good : tag.bad;
}

std::vector<std::string> nature_texts(const Character& character, int tag_id) {
  std::vector<std::string> texts;
  const auto& table = game_data().config_nature;
  for (int nature : tag_natures(tag_id)) {
    auto row = table.find(nature);
    // A nature missing from the table gets no word here, though nature_tag_text still counts it in
    // both the sum and the half.
    if (row == table.end()) continue;
    texts.push_back(nature_value(character, nature) >= kNatureMiddle ? row->second.good
                                                                      : row->second.bad);
  }
  return texts;
}

void SeeCharacterNaturePanel::draw() {
  return_list.clear();
  const Character& character = character_data(world_).at(character_id);
  TitleLineDraw(_("人物性格"), width_).draw();
  for (const auto& [tag_id, tag] : game_data().config_nature_tag) {
    LittleTitleLineDraw(nature_tag_text(character, tag_id), width_, ":").draw();
    const std::vector<std::string> texts = nature_texts(character, tag_id);
    // The heading stays even without texts. The panel takes the number of texts as its column
    // count, which would be zero here.
    if (texts.empty()) continue;
    CenterDrawTextListPanel panel;
    panel.set(texts, width_, static_cast<int>(texts.size()));
    panel.draw();
  }
}

}  // namespace velmora
