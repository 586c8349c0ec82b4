/*
 * Turns the tally of a finished run into two files: a JSON report and an HTML page with its plots
 * drawn as inline SVG. Data goes one way, from tally to JSON to page. The page builder sees only
 * the JSON, so the keys and names written by the first half are the contract for the second, and a
 * key that is renamed in one must be renamed in the other. Lookups use `at`, which throws when a
 * key is absent. The plots share one frame class: a helper picks the scale, asks the frame for
 * coordinates, builds its marks as SVG text and hands them back to be framed.
 */
#include "behavior/simulation_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "core/atomic_file.h"
#include "core/world_tables.h"
#include "data/game_data.h"

namespace velmora {

namespace {

using Json = nlohmann::ordered_json;

// Bounds the loops over DayTally::relations_by_level, which has 11 entries (levels 0 to 10). The
// two must change together, since a larger value here would read past that array.
constexpr int kLevels = 11;
// Used as an index into the per-level array of a day, so it must stay below kLevels.
constexpr int kStrangerLevel = 5;
// Behaviours of the hour plot beyond this many largest are drawn as one band.
constexpr std::size_t kHourBands = 11;

// A cause without a row in the table still gets a key of its own, such as "#7" for id 7, so its
// dead stay in the report.
std::string cause_name(const GameData& data, int cause) {
  if (auto row = data.config_cause_of_death.find(cause); row != data.config_cause_of_death.end())
    return row->second.name;
  return "#" + std::to_string(cause);
}

// A percentage: 30 of 40 gives 75. An empty whole gives 0 instead of a division by zero, and the
// casts keep the fraction an integer division would drop (1 of 8 is 12.5).
double share(long long part, long long whole) {
  return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// --- The page ---

std::string escape(const std::string& text) {
  // Copying from the input into a separate string means the ampersand of an entity just written is
  // not escaped again. Bytes outside the four cases pass unchanged, so UTF-8 text stays whole. The
  // single quote is among them: the result suits element text and double-quoted attributes.
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Fixed notation, so 12.34 becomes "12.3" and large values get no exponent, which keeps the
// coordinates plain. Text longer than 63 characters is cut by snprintf.
std::string number(double value, int decimals = 1) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// Colours that stay apart from each other on white.
constexpr const char* kPalette[] = {"#4e79a7", "#f28e2b", "#e15759", "#76b7b2", "#59a14f", "#edc948",
                                    "#b07aa1", "#ff9da7", "#9c755f", "#bab0ac", "#1f3b73", "#8cd17d"};
// Bands, lines and legend entries find their colour by series index, so the same index must mean
// the same series in all of them. The palette has 12 colours; index 12 starts again with the
// first.
const char* colour(std::size_t index) { return kPalette[index % std::size(kPalette)]; }

// One line or band of a plot. The value at index i belongs to the x label at index i; a name
// serves as the legend entry.
struct Series {
  std::string name;
  std::vector<double> values;
};

// A round upper bound for an axis and its step: 1, 2 or 5 times a power of ten.
std::pair<double, double> axis_top(double largest) {
  // Written as a negation so that NaN is caught along with zero and negative values; the logarithm
  // below needs a positive number.
  if (!(largest > 0)) return {1, 0.2};
  // Aims at about five steps. For 37, rough is 7.4 and power 1; the factors 1, 2 and 5 fall short,
  // so the step is 10 and the top 40. For 100, rough is 20 and power 10, so factor 2 gives step 20
  // and top 100.
  const double rough = largest / 5;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = power;
  // The factor 10 closes the list because rough lies below ten times the power, so a rough of 7.4
  // still finds a step.
  for (double factor : {1.0, 2.0, 5.0, 10.0})
    if (factor * power >= rough) {
      step = factor * power;
      break;
    }
  // Rounding up to whole steps keeps the largest value inside the frame and puts the last grid
  // line on its upper edge.
  return {std::ceil(largest / step) * step, step};
}

// One plot: a frame with axes, the marks drawn by `marks` and a legend under it.
class Plot {
 public:
  // Sizes in SVG units. The area for the marks is 820 - 64 - 16 = 740 wide; the left margin holds
  // the tick labels and the top one the title.
  static constexpr double kWidth = 820, kLeft = 64, kRight = 16, kTop = 36, kPlotHeight = 260;

  // The number of labels sets the number of x positions. Both y_top and y_step must be above zero:
  // y() divides by the first, and the tick loop in draw() would not end with a step of zero.
  // axis_top() gives such a pair.
  Plot(std::string title, std::vector<std::string> x_labels, double y_top, double y_step, std::string y_unit)
      : title_(std::move(title)), x_labels_(std::move(x_labels)), y_top_(y_top), y_step_(y_step),
        y_unit_(std::move(y_unit)) {}

  // Spreads the labels from edge to edge: three of them land at 64, 434 and 804. A single label
  // goes to the middle, because the divisor size - 1 would be zero.
  double x(std::size_t i) const {
    const double span = kWidth - kLeft - kRight;
    return x_labels_.size() <= 1 ? kLeft + span / 2 : kLeft + span * static_cast<double>(i) / (x_labels_.size() - 1);
  }
  // SVG counts y downward, so the value is flipped: 0 lies at 296 and y_top_ at 36. Values outside
  // the axis are clamped to the frame's edge instead of being drawn over the title or the legend.
  double y(double value) const { return kTop + kPlotHeight * (1 - std::clamp(value / y_top_, 0.0, 1.0)); }

  // `marks` is finished SVG and goes in as it is, so its maker must have placed it with x() and
  // y() of this same plot. `legend` is plain text, escaped here, and must be in series order
  // because its index picks the colour.
  std::string draw(const std::string& marks, const std::vector<std::string>& legend) const {
    // Four entries to a row, with a started row counted whole: five entries need two rows, which
    // makes the height 36 + 260 + 40 + 40 + 8 = 384.
    const double legend_rows = std::ceil(static_cast<double>(legend.size()) / 4.0);
    const double height = kTop + kPlotHeight + 40 + 20 * legend_rows + 8;
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" width=\"" << kWidth << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << kWidth << " " << height << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
        << "<title>" << escape(title_) << "</title>\n"
        << "<text x=\"" << kLeft << "\" y=\"20\" font-size=\"15\" font-weight=\"bold\">" << escape(title_)
        << "</text>\n";
    // Adding a step such as 0.2 again and again gathers rounding errors and may end slightly above
    // y_top_. The half step of slack keeps the top line in that case while still shutting out the
    // next one.
    for (double tick = 0; tick <= y_top_ + y_step_ / 2; tick += y_step_) {
      svg << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << number(y(tick)) << "\" y2=\""
          << number(y(tick)) << "\" stroke=\"#ddd\"/>\n"
          << "<text x=\"" << kLeft - 6 << "\" y=\"" << number(y(tick) + 4) << "\" text-anchor=\"end\">"
          << number(tick, y_step_ < 1 ? 1 : 0) << y_unit_ << "</text>\n";
    }
    // A division rounded up that leaves at most 24 labels on the axis: 24 labels are all shown, 25
    // give every second one (13 shown), 60 give every third (20 shown).
    const std::size_t every = std::max<std::size_t>(1, (x_labels_.size() + 23) / 24);
    for (std::size_t i = 0; i < x_labels_.size(); i += every)
      svg << "<text x=\"" << number(x(i)) << "\" y=\"" << kTop + kPlotHeight + 16 << "\" text-anchor=\"middle\">"
          << escape(x_labels_[i]) << "</text>\n";
    // SVG paints in document order, so grid and frame come first and the marks lie over them.
    svg << "<rect x=\"" << kLeft << "\" y=\"" << kTop << "\" width=\"" << kWidth - kLeft - kRight << "\" height=\""
        << kPlotHeight << "\" fill=\"none\" stroke=\"#888\"/>\n";
    svg << marks;
    for (std::size_t i = 0; i < legend.size(); ++i) {
      // Column i % 4 and row i / 4: the sixth entry (index 5) stands in column 1 of row 1, at x
      // 254 and y 356.
      const double lx = kLeft + static_cast<double>(i % 4) * 190;
      const double ly = kTop + kPlotHeight + 40 + 20 * static_cast<double>(i / 4);
      svg << "<rect x=\"" << lx << "\" y=\"" << ly - 10 << "\" width=\"12\" height=\"12\" fill=\"" << colour(i)
          << "\"/><text x=\"" << lx + 18 << "\" y=\"" << ly << "\">" << escape(legend[i]) << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
  }

 private:
  std::string title_;
  std::vector<std::string> x_labels_;
  double y_top_, y_step_;
  std::string y_unit_;
};

// All series share one scale, taken from the largest value among them, so a small series beside a
// large one lies near the axis. The scale starts at zero, and a negative value would be drawn on
// the baseline.
std::string line_plot(const std::string& title, const std::vector<std::string>& x_labels,
                      const std::vector<Series>& series, const std::string& y_unit) {
  double largest = 0;
  for (const Series& s : series)
    for (double v : s.values) largest = std::max(largest, v);
  const auto [top, step] = axis_top(largest);
  const Plot plot(title, x_labels, top, step, y_unit);
  std::ostringstream marks;
  std::vector<std::string> legend;
  for (std::size_t k = 0; k < series.size(); ++k) {
    legend.push_back(series[k].name);
    marks << "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"" << colour(k) << "\" points=\"";
    // Takes one x position per value, so a series may not be longer than the labels; x() would
    // place the surplus points right of the frame.
    for (std::size_t i = 0; i < series[k].values.size(); ++i)
      marks << number(plot.x(i)) << "," << number(plot.y(series[k].values[i])) << " ";
    marks << "\"/>\n";
    // A polyline with one point draws nothing, so a run of a single day is shown as a dot, which
    // x() puts in the middle.
    if (series[k].values.size() == 1)
      marks << "<circle r=\"3\" fill=\"" << colour(k) << "\" cx=\"" << number(plot.x(0)) << "\" cy=\""
            << number(plot.y(series[k].values[0])) << "\"/>\n";
  }
  return plot.draw(marks.str(), legend);
}

// Bands stacked from the bottom in series order; the values of each x add up to `total`.
std::string stacked_plot(const std::string& title, const std::vector<std::string>& x_labels,
                         const std::vector<Series>& series, double total, const std::string& y_unit) {
  // The scale comes from the promised total and not from the data: 100 gives steps of 20 and a top
  // of 100. A stack that grows higher is cut flat at the frame's upper edge.
  const auto [top, step] = axis_top(total);
  const Plot plot(title, x_labels, top, step, y_unit);
  // The upper edge of the bands drawn so far, one value per x label; it starts on the axis.
  std::vector<double> floor(x_labels.size(), 0.0);
  std::ostringstream marks;
  std::vector<std::string> legend;
  for (std::size_t k = 0; k < series.size(); ++k) {
    legend.push_back(series[k].name);
    std::vector<double> ceiling = floor;
    // A series shorter than the axis adds nothing at the remaining positions, where its band
    // shrinks to no thickness.
    for (std::size_t i = 0; i < x_labels.size() && i < series[k].values.size(); ++i) ceiling[i] += series[k].values[i];
    // The outline runs left to right along the upper edge and then right to left along the lower
    // one. Walking both in the same direction would make the polygon cross itself.
    marks << "<polygon stroke=\"none\" fill=\"" << colour(k) << "\" points=\"";
    for (std::size_t i = 0; i < x_labels.size(); ++i) marks << number(plot.x(i)) << "," << number(plot.y(ceiling[i])) << " ";
    // Tests before it decrements, because an unsigned index cannot go below zero to end the loop.
    for (std::size_t i = x_labels.size(); i-- > 0;) marks << number(plot.x(i)) << "," << number(plot.y(floor[i])) << " ";
    marks << "\"/>\n";
    // The top of this band becomes the base of the next, so the bands meet without a gap.
    floor = std::move(ceiling);
  }
  return plot.draw(marks.str(), legend);
}

// Labels come from the "day" field of each entry, in array order, the same order in which
// day_series() collects its values.
std::vector<std::string> day_labels(const Json& days) {
  std::vector<std::string> labels;
  for (const Json& day : days) labels.push_back(std::to_string(day.at("day").get<int>()));
  return labels;
}

// Calls `pick` once per day and keeps the order, so the series has exactly one value for each
// label that day_labels() makes from the same array.
Series day_series(const Json& days, const std::string& name, auto pick) {
  Series series{name, {}};
  for (const Json& day : days) series.values.push_back(pick(day));
  return series;
}

Json feeling_json(const GameData& data, const FeelingAtEnd& f) {
  const PairInteractions& p = f.between;
  // Made an object from the start: a default value is null, and a pair without settlements should
  // give an empty object. Behaviours with no settlement are left out.
  Json by_behaviour = Json::object();
  for (int id = 0; id < PairInteractions::kBehaviorIds; ++id)
    if (p.by_behavior[id] > 0) by_behaviour[simulation_behavior_name(data, id)] = p.by_behavior[id];
  // A braced list whose entries are pairs starting with a string becomes a JSON object. A
  // largest_rise_behavior of -1 means no rise was recorded and gives an empty name instead of a
  // lookup with -1; the first days keep 0 for "not reached".
  return {{"holder", f.holder},
          {"holder_name", f.holder_name},
          {"other", f.other},
          {"other_name", f.other_name},
          {"feeling", f.feeling},
          {"level", f.level},
          {"feeling_back", f.back},
          {"settlements", p.settlements},
          {"settlements_by_behaviour", by_behaviour},
          {"raised", p.raised},
          {"lowered", p.lowered},
          {"largest_rise", p.largest_rise},
          {"largest_rise_behaviour", p.largest_rise_behavior < 0 ? "" : simulation_behavior_name(data, p.largest_rise_behavior)},
          {"largest_rise_minutes", p.largest_rise_minutes},
          {"first_day_level_9_or_more", p.first_day_loved},
          {"first_day_level_2_or_less", p.first_day_hated}};
}

// The strongest feelings and what the two did to each other: a designer checks that every
// strong feeling has settlements behind it that explain it.
std::string feelings_section(const Json& feelings) {
  // Expects the "feelings" object, which exists only for a traced run, so the caller checks for it
  // first.
  std::ostringstream out;
  out << "<h2>The strongest feelings and the settlements behind them</h2>\n<p>At the end "
      << feelings.at("level_9_or_more").get<long long>() << " feelings at level 9 or more ("
      << feelings.at("level_9_or_more_without_settlements").get<long long>() << " without a settlement between the two), "
      << feelings.at("level_2_or_less").get<long long>() << " at level 2 or less ("
      << feelings.at("level_2_or_less_without_settlements").get<long long>() << " without).</p>\n";
  // Writes straight into the section's stream, so the order of the two calls below is the order on
  // the page. An empty list leaves out its whole table, caption included.
  auto table = [&out](const std::string& caption, const Json& rows) {
    if (rows.empty()) return;
    out << "<table class=\"feelings\">\n<caption>" << escape(caption) << "</caption>\n<tr><th>who</th><th>toward</th><th>feeling</th>"
        << "<th>level</th><th>back</th><th>settlements</th><th>raised</th><th>lowered</th><th>largest rise</th>"
        << "<th>reached 9+ / 2- on day</th><th>by behaviour</th></tr>\n";
    for (const Json& f : rows) {
      // Builds text such as "name 3, other 1". The ordered JSON type keeps insertion order, so the
      // behaviours appear by ascending id and not by count.
      std::string behaviours;
      for (const auto& [name, count] : f.at("settlements_by_behaviour").items())
        behaviours += (behaviours.empty() ? "" : ", ") + name + " " + std::to_string(count.get<int>());
      // Days count from 1, so 0 stands for a level that was not reached and is printed as a dash.
      const int loved = f.at("first_day_level_9_or_more").get<int>(), hated = f.at("first_day_level_2_or_less").get<int>();
      out << "<tr><td>" << escape(f.at("holder_name").get<std::string>()) << " (" << f.at("holder").get<int>()
          << ")</td><td>" << escape(f.at("other_name").get<std::string>()) << " (" << f.at("other").get<int>()
          << ")</td><td>" << number(f.at("feeling").get<double>(), 0) << "</td><td>" << f.at("level").get<int>()
          << "</td><td>" << number(f.at("feeling_back").get<double>(), 0) << "</td><td>"
          << f.at("settlements").get<int>() << "</td><td>" << number(f.at("raised").get<double>(), 0) << "</td><td>"
          << number(f.at("lowered").get<double>(), 0) << "</td><td>" << number(f.at("largest_rise").get<double>(), 0)
          << " (" << escape(f.at("largest_rise_behaviour").get<std::string>()) << ", "
          << f.at("largest_rise_minutes").get<int>() << " min)</td><td>"
          << (loved > 0 ? std::to_string(loved) : "-") << " / " << (hated > 0 ? std::to_string(hated) : "-")
          << "</td><td style=\"text-align:left\">" << escape(behaviours) << "</td></tr>\n";
    }
    out << "</table>\n";
  };
  table("The highest feelings", feelings.at("highest"));
  table("The lowest feelings", feelings.at("lowest"));
  return out.str();
}

}  // namespace

// Depends only on the tally and the name tables and writes nothing to disk. Ids are turned into
// names here, because the page builder has no access to the tables.
Json simulation_report_json(const GameData& data, const SimulationTally& tally) {
  Json report;
  report["days"] = tally.days;
  Json groups = Json::object();
  // The total is the sum of the age groups, which count non-players, so the player is not in it.
  int characters = 0;
  for (const auto& [group, size] : tally.population_by_group) {
    groups[simulation_age_group_name(data, group)] = size;
    characters += size;
  }
  report["characters"] = characters;
  report["population_by_age_group"] = groups;
  report["totals"] = {{"lessons_attended", tally.lessons_attended},
                      {"lessons_taught", tally.lessons_taught},
                      {"lessons_scheduled", tally.lessons_scheduled},
                      {"behaviours_ended", tally.behaviors_ended}};

  // An explicit array, so a run without days gives an empty list that the page can walk.
  Json days = Json::array();
  for (std::size_t d = 0; d < tally.by_day.size(); ++d) {
    const DayTally& day = tally.by_day[d];
    Json died_of = Json::object();
    for (const auto& [cause, count] : day.died_of) died_of[cause_name(data, cause)] = count;
    Json meals = Json::object();
    // Goes through the population's groups and not through the meals, so a group in which nobody
    // ate still gets an entry with zeros. The page looks up each of these groups on each day with
    // `at` and would throw if one were absent.
    for (const auto& [group, size] : tally.population_by_group) {
      auto bites = day.meals_by_group.find(group);
      auto eaters = day.eaters_by_group.find(group);
      const long long ate = eaters == day.eaters_by_group.end() ? 0 : eaters->second;
      meals[simulation_age_group_name(data, group)] = {
          {"bites", bites == day.meals_by_group.end() ? 0 : bites->second},
          {"characters_who_ate", ate},
          {"share_who_ate", share(ate, size)}};
    }
    Json levels = Json::array();
    // Sums all eleven levels, so the strangers of level 5 are part of the total.
    long long relations = 0;
    for (int level = 0; level < kLevels; ++level) {
      levels.push_back(day.relations_by_level[level]);
      relations += day.relations_by_level[level];
    }
    // The index starts at 0 and the printed day at 1, matching the first-day numbers of the traced
    // feelings.
    days.push_back({{"day", static_cast<int>(d) + 1},
                    {"living", day.living},
                    {"dead", day.dead},
                    {"died_of", died_of},
                    {"average_hunger", day.hunger},
                    {"average_thirst", day.thirst},
                    {"average_tiredness", day.tiredness},
                    {"meals_by_age_group", meals},
                    {"lessons_attended", day.lessons_attended},
                    {"lessons_taught", day.lessons_taught},
                    {"lessons_scheduled", day.lessons_scheduled},
                    {"relations", relations},
                    {"relations_by_level", levels},
                    {"new_relations", day.new_relations},
                    {"lost_relations", day.lost_relations},
                    {"follows", day.follows}});
  }
  report["by_day"] = days;

  // Character-minutes per behaviour in each hour of the day, over all days of the run; what
  // no ended behaviour covered was idle.
  Json hours = Json::array();
  for (int hour = 0; hour < 24; ++hour) {
    Json minutes = Json::object();
    double busy = 0;
    // Starts at 1 because id 0 is not read from the tally: its share is worked out below as what
    // the others leave.
    for (int id = 1; id < SimulationTally::kBehaviorIds; ++id) {
      const double spent = tally.minutes[hour][id];
      if (spent <= 0) continue;
      busy += spent;
      const std::string name = simulation_behavior_name(data, id);
      // Adds to what is already there, so ids with the same name in the tables end up in one
      // entry. The 0.0 makes the lookup return a double.
      minutes[name] = minutes.value(name, 0.0) + spent;
    }
    // With 600 living minutes and 450 spent, 150 are idle. The lower bound of 0 covers an hour in
    // which the recorded behaviours add up to more than the living minutes.
    const double idle = std::max(0.0, tally.living_minutes[hour] - busy);
    minutes[simulation_behavior_name(data, 0)] = minutes.value(simulation_behavior_name(data, 0), 0.0) + idle;
    hours.push_back({{"hour", hour}, {"living_minutes", tally.living_minutes[hour]}, {"minutes", minutes}});
  }
  report["by_hour"] = hours;

  // The strongest feelings at the end and the settlements between the two behind them; the
  // extremes no settlement explains would point at a fault in the rules, not at the content.
  if (!tally.feelings_traced) return report;
  // Reached only when the run traced feelings. Otherwise the report has no "feelings" key at all,
  // and the page takes that absence as the sign to skip the section.
  const ExtremeFeelings& e = tally.extremes;
  Json highest = Json::array(), lowest = Json::array();
  for (const FeelingAtEnd& f : tally.highest_feelings) highest.push_back(feeling_json(data, f));
  for (const FeelingAtEnd& f : tally.lowest_feelings) lowest.push_back(feeling_json(data, f));
  report["feelings"] = {{"level_9_or_more", e.loved},
                        {"level_9_or_more_without_settlements", e.loved_without_settlements},
                        {"level_9_or_more_fewest_settlements", e.fewest_settlements_loved},
                        {"level_2_or_less", e.hated},
                        {"level_2_or_less_without_settlements", e.hated_without_settlements},
                        {"level_2_or_less_fewest_settlements", e.fewest_settlements_hated},
                        {"highest", highest},
                        {"lowest", lowest}};
  return report;
}

// Needs a report with the keys of simulation_report_json(). Styles and plots are written into the
// page itself, so the file can be opened without any other beside it.
std::string simulation_report_html(const Json& report) {
  const Json& days = report.at("by_day");
  const std::vector<std::string> day_axis = day_labels(days);
  std::ostringstream page;
  page << "<!DOCTYPE html>\n<html lang=\"zh\">\n<head>\n<meta charset=\"utf-8\">\n"
       << "<title>Velmora simulation report</title>\n"
       << "<style>body{font-family:sans-serif;margin:24px;color:#222;max-width:880px}"
       << "table{border-collapse:collapse;margin:8px 0 20px}td,th{border:1px solid #ccc;padding:3px 8px;"
       << "text-align:right}th{background:#f4f4f4}svg{display:block;margin:8px 0 28px}"
       << "table.feelings{font-size:12px}caption{text-align:left;font-weight:bold;padding:4px 0}</style>\n"
       << "</head>\n<body>\n<h1>Velmora simulation report</h1>\n";

  // The run at a glance.
  const Json& last = days.empty() ? Json::object() : days.back();
  page << "<p>" << report.at("characters").get<int>() << " characters, " << report.at("days").get<int>()
       << " day(s).";
  // For a run without days `last` is an empty object, on which the lookups below would throw, so
  // they stay inside this check.
  if (!days.empty()) {
    page << " At the end " << last.at("living").get<int>() << " living, " << last.at("dead").get<int>() << " dead";
    if (!last.at("died_of").empty()) {
      page << " (";
      bool first = true;
      for (const auto& [cause, count] : last.at("died_of").items()) {
        page << (first ? "" : ", ") << escape(cause) << ": " << count.get<int>();
        first = false;
      }
      page << ")";
    }
    page << ".";
  }
  const Json& totals = report.at("totals");
  page << " Lessons taught " << totals.at("lessons_taught").get<long long>() << " of "
       << totals.at("lessons_scheduled").get<long long>() << " scheduled; attended "
       << totals.at("lessons_attended").get<long long>() << ".</p>\n";

  // What the town does by hour of the day: the largest behaviours, the rest as one band.
  {
    std::vector<std::pair<double, std::string>> sizes;
    // Adds each behaviour's minutes over the hours of the day, by name. This only ranks them; the
    // bands further down take their values from the single hours.
    std::map<std::string, double> totals_by_name;
    for (const Json& hour : report.at("by_hour"))
      for (const auto& [name, minutes] : hour.at("minutes").items()) totals_by_name[name] += minutes.get<double>();
    for (const auto& [name, minutes] : totals_by_name) sizes.emplace_back(minutes, name);
    // The largest come first, so the cut at kHourBands keeps the biggest behaviours, and the
    // biggest of all becomes the lowest band of the stack.
    std::sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Series> bands;
    for (std::size_t k = 0; k < sizes.size() && k < kHourBands; ++k) bands.push_back({sizes[k].second, {}});
    // Collects what the named bands leave of each hour. It is filled in any case but joins the
    // plot only when some behaviour got no band.
    Series rest{"其他", {}};
    std::vector<std::string> hour_axis;
    for (const Json& hour : report.at("by_hour")) {
      // The bare hour: "10:00" side by side for 24 hours would run into each other.
      hour_axis.push_back(std::to_string(hour.at("hour").get<int>()));
      // Minutes become percentages of the hour's living minutes, so hours with different totals
      // compare. An hour with no living minutes gives 0 for all bands, and a behaviour absent from
      // an hour counts as 0 there.
      const double living = hour.at("living_minutes").get<double>();
      double shown = 0;
      for (Series& band : bands) {
        const double value = living > 0 ? 100.0 * hour.at("minutes").value(band.name, 0.0) / living : 0.0;
        band.values.push_back(value);
        shown += value;
      }
      // If the named bands cover 92.5 percent, 7.5 are left for this one. The lower bound keeps it
      // from turning negative when they reach more than 100.
      rest.values.push_back(living > 0 ? std::max(0.0, 100.0 - shown) : 0.0);
    }
    // With eleven named bands this makes twelve series, as many as the palette has colours, so
    // none is repeated in this plot.
    if (sizes.size() > kHourBands) bands.push_back(std::move(rest));
    page << "<h2>What the town does by hour of the day</h2>\n"
         << stacked_plot("Share of the living's minutes by behaviour and hour of the day, all days", hour_axis, bands,
                         100, "%");
  }

  page << "<h2>Relations over the days</h2>\n";
  {
    // Strangers (level 5) outnumber every other level a hundredfold and would flatten them
    // against the axis: they get a plot of their own.
    std::vector<Series> levels;
    // Runs from 10 down to 0, so the legend starts with the warmest feelings. The level keeps its
    // number in the name although level 5 is skipped, so a line's colour index is not its level.
    for (int level = kLevels - 1; level >= 0; --level)
      if (level != kStrangerLevel)
        levels.push_back(day_series(days, "level " + std::to_string(level), [level](const Json& day) {
          return day.at("relations_by_level").at(level).get<double>();
        }));
    page << line_plot("Relations held at each level but strangers' (0 worst, 10 adoration)", day_axis, levels, "");
    page << line_plot("Relations held at level 5 (strangers)", day_axis,
                      {day_series(days, "level 5", [](const Json& day) {
                        return day.at("relations_by_level").at(kStrangerLevel).get<double>();
                      })},
                      "");
    page << line_plot("New and lost relations",
                      day_axis,
                      {day_series(days, "new relations", [](const Json& d) { return d.at("new_relations").get<double>(); }),
                       day_series(days, "lost relations", [](const Json& d) { return d.at("lost_relations").get<double>(); })},
                      "");
    // A few dozen followers beside tens of thousands of relations would lie on the axis.
    page << line_plot("Characters following someone at each day's end", day_axis,
                      {day_series(days, "following someone", [](const Json& d) { return d.at("follows").get<double>(); })},
                      "");
  }

  page << "<h2>Needs over the days</h2>\n"
       << line_plot("Average of the living at each day's end", day_axis,
                    {day_series(days, "hunger", [](const Json& d) { return d.at("average_hunger").get<double>(); }),
                     day_series(days, "thirst", [](const Json& d) { return d.at("average_thirst").get<double>(); }),
                     day_series(days, "tiredness", [](const Json& d) { return d.at("average_tiredness").get<double>(); })},
                    "");

  page << "<h2>Meals and lessons per day</h2>\n";
  {
    std::vector<Series> meals;
    // The groups come from the population, for which each day has a meals entry, even one of
    // zeros. `group = group` gives the lambda its own copy of the key, as a structured binding
    // cannot be captured plainly before C++20.
    for (const auto& [group, size] : report.at("population_by_age_group").items())
      meals.push_back(day_series(days, group, [group = group](const Json& d) {
        return d.at("meals_by_age_group").at(group).at("share_who_ate").get<double>();
      }));
    // The axis follows the largest share found and need not reach 100: with 37 percent as the
    // highest, it ends at 40.
    page << line_plot("Share of each age group that ate", day_axis, meals, "%");
    // Pupils attend some sixty times as many lessons as the teachers give: apart, or the
    // taught and the scheduled lie on the axis.
    page << line_plot(
        "Lessons taught and scheduled per day", day_axis,
        {day_series(days, "scheduled", [](const Json& d) { return d.at("lessons_scheduled").get<double>(); }),
         day_series(days, "taught", [](const Json& d) { return d.at("lessons_taught").get<double>(); })},
        "");
    page << line_plot(
        "Lessons attended by pupils per day", day_axis,
        {day_series(days, "attended", [](const Json& d) { return d.at("lessons_attended").get<double>(); })}, "");
  }

  // The numbers behind the plots, a row a day.
  page << "<h2>Day by day</h2>\n<table>\n<tr><th>day</th><th>living</th><th>dead</th><th>hunger</th>"
       << "<th>thirst</th><th>tiredness</th><th>taught</th><th>scheduled</th><th>relations</th><th>new</th>"
       << "<th>lost</th><th>follows</th></tr>\n";
  // Without days the table keeps its heading row only. The averages are rounded to one decimal
  // here; the JSON holds them in full.
  for (const Json& d : days)
    page << "<tr><td>" << d.at("day").get<int>() << "</td><td>" << d.at("living").get<int>() << "</td><td>"
         << d.at("dead").get<int>() << "</td><td>" << number(d.at("average_hunger").get<double>()) << "</td><td>"
         << number(d.at("average_thirst").get<double>()) << "</td><td>"
         << number(d.at("average_tiredness").get<double>()) << "</td><td>" << d.at("lessons_taught").get<long long>()
         << "</td><td>" << d.at("lessons_scheduled").get<long long>() << "</td><td>"
         << d.at("relations").get<long long>() << "</td><td>" << d.at("new_relations").get<long long>()
         << "</td><td>" << d.at("lost_relations").get<long long>() << "</td><td>" << d.at("follows").get<long long>()
         << "</td></tr>\n";
  page << "</table>\n";
  if (report.contains("feelings")) page << feelings_section(report.at("feelings"));
  page << "</body>\n</html>\n";
  return page.str();
}

// Both files are made from one JSON value, so their numbers agree, but they are not replaced as a
// pair: if the second step throws, the new report.json is already in place. Names must be valid
// UTF-8, or dump() throws before either file is written.
void write_simulation_report(const std::filesystem::path& folder, const GameData& data,
                             const SimulationTally& tally) {
  // The error_code form reports a failure without throwing, so the message below can name the
  // folder. A folder that already exists is no error, and missing parents are made too.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw std::runtime_error("cannot make the report folder " + folder.string() + ": " + error.message());
  const Json report = simulation_report_json(data, tally);
  // The writer names the file in what it throws.
  write_file_atomically(folder / "report.json", report.dump(2) + "\n");
  write_file_atomically(folder / "report.html", simulation_report_html(report));
}

}  // namespace velmora
