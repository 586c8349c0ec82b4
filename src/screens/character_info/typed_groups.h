#pragma once
// The skills and status pages both list a table's rows under headings of their `type`: the
// grouping and the heading are shared here so the two pages cannot drift apart.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/game_data.h"
#include "ui/line_draw.h"

namespace velmora {

// Status rows of this type hold values the player is never shown.
inline constexpr int kHiddenStateType = 0;

struct TypedGroup {
  int type = 0;
  std::vector<int> ids;  // ascending
};

// The rows of `rows` grouped by their `type` member: groups in the order in which their type
// first occurs in the table, the ids of each group ascending. Rows of `hidden` are left out.
template <class Row>
std::vector<TypedGroup> groups_by_type(const OrderedMap<int, Row>& rows, std::optional<int> hidden = std::nullopt) {
  std::vector<TypedGroup> groups;
  for (const auto& [cid, row] : rows) {
    if (hidden && row.type == *hidden) continue;
    auto group = std::find_if(groups.begin(), groups.end(), [&](const TypedGroup& g) { return g.type == row.type; });
    if (group == groups.end()) group = groups.insert(groups.end(), TypedGroup{row.type, {}});
    group->ids.push_back(cid);
  }
  for (TypedGroup& group : groups) std::sort(group.ids.begin(), group.ids.end());
  return groups;
}

// A group's heading: its type's name, or the type's number when the type table lacks it.
template <class TypeRow>
void draw_group_heading(const OrderedMap<int, TypeRow>& types, int type, int width) {
  const auto row = types.find(type);
  LittleTitleLineDraw(row == types.end() ? std::to_string(type) : row->second.name, width, ":").draw();
}

}  // namespace velmora
