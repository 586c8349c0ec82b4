#pragma once

namespace velmora {

// What panel IN_SCENE shows until the scene screen with the player's instructions is built:
// the time line, where the player stands, and the two screens that already exist for the
// player, its own information and its timetable.
void in_scene_stand_in_panel();

}  // namespace velmora
