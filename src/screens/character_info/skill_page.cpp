#include "screens/character_info/skill_page.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/cache.h"
#include "core/catalogue.h"
#include "data/game_data.h"
#include "ui/line_draw.h"
#include "ui/text_draw.h"
#include "ui/text_panel.h"

namespace velmora {

namespace {
constexpr int kColumns = 3;
}  // namespace

void SeeCharacterKnowledgePanel::draw() {
  return_list.clear();
  const GameData& data = game_data();
  const Character& character = cache().character_data.at(character_id);
  TitleLineDraw(_("人物技能"), width_).draw();

  std::vector<int> types;
  for (const auto& [cid, knowledge] : data.config_knowledge)
    if (std::find(types.begin(), types.end(), knowledge.type) == types.end())
      types.push_back(knowledge.type);

  const int cell = width_ / kColumns;
  for (int type : types) {
    auto type_row = data.config_knowledge_type.find(type);
    LittleTitleLineDraw(type_row == data.config_knowledge_type.end() ? std::to_string(type)
                                                                     : type_row->second.name,
                        width_, ":")
        .draw();
    std::vector<int> skills;
    for (const auto& [cid, knowledge] : data.config_knowledge)
      if (knowledge.type == type) skills.push_back(cid);
    std::sort(skills.begin(), skills.end());
    DrawList cells;
    for (int skill : skills) {
      auto experience = character.knowledge.find(skill);
      auto merged = std::make_unique<CenterMergeDraw>(cell);
      const std::string& name = data.config_knowledge.at(skill).name;
      merged->draw_list.push_back(std::make_unique<NormalDraw>(name, cell));
      merged->draw_list.push_back(std::make_unique<ExpLevelDraw>(
          experience == character.knowledge.end() ? 0 : experience->second));
      cells.push_back(std::move(merged));
    }
    DrawTextListPanel panel;
    panel.set(std::move(cells), width_, kColumns);
    panel.draw();
  }
}

}  // namespace velmora
