/*
 * Lists every configured language with the grade of the character's experience in it. The page's
 * constructor collects the language ids, settles the number of columns and gives the paged panel a
 * factory that makes one entry per language. Each entry prints its caption as a button and the
 * grade beside it in the grade's own style. The page's draw() prints the panel and hands its
 * answers to the caller.
 */
#include "screens/character_info/language_page.h"

#include <algorithm>
#include <vector>

#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/commands.h"
#include "core/text.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"

namespace velmora {

namespace {
constexpr int kLanguagesPerPage = 20;
constexpr int kLanguageColumns = 6;

// A language missing from the record counts as experience 0, so unlearned languages get a grade
// too.
double language_experience(const Cache& world, int character_id, int language_id) {
  const Character& character = character_data(world).at(character_id);
  auto found = character.language.find(language_id);
  return found == character.language.end() ? 0 : found->second;
}

// Shows what the language is; the viewer draws its page again afterwards.
void show_language_info(int language_id) {
  clr_cmd();
  const auto& row = game_data().config_language.at(language_id);
  WaitDraw(row.name + ":" + row.info + "\n", 0).draw();
}

}  // namespace

LanguageEntryDraw::LanguageEntryDraw(const Cache& world, int character_id, int language_id, int width,
                                     bool is_button, bool num_button, int button_id)
    : PageHandleDrawType(width, is_button, num_button, button_id),
      character_id(character_id),
      language_id(language_id),
      world_(world) {
  const std::string& name = game_data().config_language.at(language_id).name;
  // Caption and grade are kept apart because draw() prints them separately; draw_text joins them
  // into the full entry.
  caption_ = (num_button ? id_index(button_id) : std::string()) + name + ":";
  // This copy of the grade serves draw_text and the width measurement; the visible grade is
  // printed by ExpLevelDraw.
  grade_ = experience_grade(language_experience(world_, character_id, language_id));
  draw_text = caption_ + grade_;
  button_return = std::to_string(language_id);
}

void LanguageEntryDraw::draw() {
  // Centred in the entry as a whole: the caption is the button, the grade keeps its style.
  const int text_width = get_text_index(caption_ + grade_);
  // In a cell of 20, a text of width 13 leaves 7 spare columns: 4 go before it and 3 after. A text
  // wider than the cell gets no padding; without the clamp a negative count would turn into a huge
  // string length.
  const int spare = std::max(0, width_ - text_width);
  era_print(std::string((spare + 1) / 2, ' '));
  const std::string answer = num_button ? std::to_string(button_id) : button_return;
  if (is_button) {
    const int id = language_id;
    pcmd(caption_, answer, [id] { show_language_info(id); });
  } else {
    era_print(caption_);
  }
  ExpLevelDraw(language_experience(world_, character_id, language_id)).draw();
  era_print(std::string(spare / 2, ' '));
}

SeeCharacterLanguagePanel::SeeCharacterLanguagePanel(Cache& world, int character_id, int width)
    : CharacterInfoPage(world, character_id, width) {
  std::vector<int> ids;
  // Fewer columns when the longest entry ("[010]Classical Chinese:EX") and a free column
  // would not fit a sixth of the line: entries filling their cells run together.
  int longest = 0;
  for (const auto& [cid, row] : game_data().config_language) {
    ids.push_back(cid);
    // Number 0 stands in for all button numbers, which works while id_index pads them to the same
    // width.
    longest = std::max(longest, get_text_index(id_index(0) + row.name + ":EX"));
  }
  const int columns = columns_that_fit(longest, width, kLanguageColumns);
  // The panel keeps the factory after this constructor ends. It holds the id by value but the
  // world by reference, so the world must outlive the page.
  const int owner = character_id;
  languages_ = std::make_unique<PageHandlePanel<int>>(
      std::move(ids),
      [&world, owner](const int& language, int entry_width, bool is_button, bool num_button, int button_id) {
        return std::make_unique<LanguageEntryDraw>(world, owner, language, entry_width, is_button,
                                                   num_button, button_id);
      },
      kLanguagesPerPage, columns, width, true, true, 0);
}

void SeeCharacterLanguagePanel::draw() {
  TitleLineDraw(_("人物语言"), width_).draw();
  languages_->update();
  languages_->draw();
  // Copied after the panel has drawn, so the answers belong to the entries now on screen.
  return_list = languages_->return_list;
}

}  // namespace velmora
