#pragma once
// Start and end events: the texts printed as a behaviour begins or ends, drawn among the
// events of the behaviour whose premises hold; an end event also names the settlement
// effects of the behaviour.
#include <memory>
#include <string>

#include "behavior/behavior_engine.h"
#include "core/world_fwd.h"
#include "ui/text_draw.h"

namespace velmora {

// An event's text for one character, waiting for the player at each escaped line break. The
// text stays empty when the player would not see the event: collection mode is on and the
// character is neither the player nor collected, or the player stands neither where the
// character is nor where it walks to.
class DrawEventTextPanel : public LineFeedWaitDraw {
 public:
  DrawEventTextPanel(const Cache& world, const Event& event, int character_id, int width);
  std::string event_id;
  int character_id = 0;
};

// Whether the player sees the events of `character_id` (see DrawEventTextPanel).
bool event_visible_to_player(const Cache& world, int character_id);

// `text` with its placeholders filled in for the character; an unknown placeholder or a
// lone brace is kept as it stands, so a data slip shows instead of vanishing.
std::string fill_event_text(const Cache& world, const std::string& text, int character_id);

// An event for the character's current behaviour (`start` 1: a start event, 0: an end
// event), drawn over the distinct weights of the events whose premises hold; nothing when
// none does.
std::unique_ptr<DrawEventTextPanel> handle_event(Cache& world, BehaviorEngine& engine, int character_id, int start);
// The same draw without the panel, for the behaviour loop: most events of a running world
// are seen by nobody, so the loop fills a text in only for the characters the player watches.
const Event* choose_event(Cache& world, BehaviorEngine& engine, int character_id, int start);
// The draw as the engine prepared the event, for the settlement of an end event.
const PreparedEvent* choose_prepared_event(Cache& world, BehaviorEngine& engine, int character_id, int start);

}  // namespace velmora
