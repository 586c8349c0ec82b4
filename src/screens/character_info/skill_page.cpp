/*
 * Lists the whole knowledge table in three columns under type headings, so a skill the character
 * never practised appears too. The table is first split into typed groups, then each group becomes
 * a list of two-part cells, name and grade, handed to its own panel. The character's record is
 * only read.
 */
#include "screens/character_info/skill_page.h"

#include <memory>

#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/world_tables.h"
#include "data/game_data.h"
#include "screens/character_info/typed_groups.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"
#include "ui/text_panel.h"

namespace velmora {

namespace {
constexpr int kSkillColumns = 3;
}  // namespace

void SeeCharacterKnowledgePanel::draw() {
  return_list.clear();
  const GameData& data = game_data();
  const Character& character = character_data(world_).at(character_id);
  TitleLineDraw(_("人物技能"), width_).draw();

  // Whole-number division: a width of 100 gives cells of 33 and leaves one column over.
  const int cell = width_ / kSkillColumns;
  for (const TypedGroup& group : groups_by_type(data.config_knowledge)) {
    draw_group_heading(data.config_knowledge_type, group.type, width_);
    DrawList cells;
    for (int skill : group.ids) {
      auto experience = character.knowledge.find(skill);
      auto merged = std::make_unique<CenterMergeDraw>(cell);
      const std::string& name = data.config_knowledge.at(skill).name;
      // "name:grade" as the other pages show values: the grade letter alone ran into the name.
      merged->draw_list.push_back(std::make_unique<NormalDraw>(name + ":", cell));
      // A skill without an entry in the record is graded as experience 0.
      merged->draw_list.push_back(std::make_unique<ExpLevelDraw>(
          experience == character.knowledge.end() ? 0 : experience->second));
      cells.push_back(std::move(merged));
    }
    DrawTextListPanel panel;
    // The panel takes over the cells, so the list is built anew for each group.
    panel.set(std::move(cells), width_, kSkillColumns);
    panel.draw();
  }
}

}  // namespace velmora
