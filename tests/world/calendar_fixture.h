#pragma once
// Game tables for the clock and the sky: the week days, seasons, solar terms and sun phases
// as the game names them, three schools by age, and a moon table with a full moon from 97 %.
#include "data/game_data_loader.h"

namespace velmora::test {

// The valid fixture of the data tests with the calendar tables filled in.
Json calendar_data_json();
GameData calendar_game_data();

}  // namespace velmora::test
