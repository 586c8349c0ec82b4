#pragma once
// The designer's report of a headless run: its tallies by day and by hour as JSON, and one
// self-contained page that plots them (what the town does by hour of the day, relation levels,
// needs, meals and lessons over the days). The plots are SVG drawn here, inline in the page:
// it needs no network and runs no script.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "behavior/simulation.h"

namespace velmora {

// The tallies of a run as a JSON document (names of behaviours, causes and age groups as the
// tables give them).
nlohmann::ordered_json simulation_report_json(const GameData& data, const SimulationTally& tally);

// The page for a report made by simulation_report_json.
std::string simulation_report_html(const nlohmann::ordered_json& report);

// Writes `folder`/report.json and `folder`/report.html, making the folder when missing.
// Throws std::runtime_error naming the file that could not be written.
void write_simulation_report(const std::filesystem::path& folder, const GameData& data,
                             const SimulationTally& tally);

}  // namespace velmora
