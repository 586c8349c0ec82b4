#pragma once
// The checks of the game data, one function per family. register_game_data_checks and
// register_name_checks (data_check.cpp) put them into a registry under these names.
#include "data/data_check.h"

namespace velmora::check {

void structure(const DataCheckInput& input, DataProblems& out);           // "structure"
void text_styles(const DataCheckInput& input, DataProblems& out);         // "text_styles"
void bars(const DataCheckInput& input, DataProblems& out);                // "bars"
void references(const DataCheckInput& input, DataProblems& out);          // "references"
void clothing_words(const DataCheckInput& input, DataProblems& out);      // "clothing_words"
void system_languages(const DataCheckInput& input, DataProblems& out);    // "system_languages"
void moon_coverage(const DataCheckInput& input, DataProblems& out);       // "moon_coverage"
void school_capacity(const DataCheckInput& input, DataProblems& out);     // "school_capacity"
void goals_and_events(const DataCheckInput& input, DataProblems& out);    // "goals_and_events"
void name_files(const DataCheckInput& input, DataProblems& out);          // "name_files"

}  // namespace velmora::check
