/*
 * Turns a value and its maximum into a row of picture cells, alone or framed by texts.
 * BarDraw::set takes the cell pictures from bar_look, while InfoBarDraw::set measures its texts
 * first and gives a BarDraw the columns they leave. The draw methods print only what set stored,
 * so set has to run first.
 */
#include "ui/bar_draw.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/display.h"
#include "data/game_data.h"

namespace velmora {

void ImageDraw::draw() { image_print(image_name); }

const tables::BarConfig& bar_look(const std::string& bar_id) {
  const GameData& data = game_data();
  auto cid = data.config_bar_data.find(bar_id);
  if (cid != data.config_bar_data.end())
    if (auto row = data.config_bar.find(cid->second); row != data.config_bar.end())
      return row->second;
  throw std::logic_error("bar \"" + bar_id + "\" is not in the bar table");
}

void BarDraw::set(const std::string& id, double max_value, double value) {
  if (width_ <= 0) return;
  bar_id = id;
  const tables::BarConfig& look = bar_look(bar_id);
  long long filled = 0;
  if (width_ != 1 && max_value > 0) {
    // The fraction is cut, not rounded: 7 of 10 in 5 cells gives 3.5, so 3 are filled. A one-cell
    // bar stays empty.
    double ratio = value / max_value * width_;
    if (std::isfinite(ratio) && ratio > 0) filled = static_cast<long long>(ratio);
  }
  // Negative for an overfull bar: 15 of 10 in 4 cells fills 6 and leaves -2, so the second loop
  // adds nothing.
  long long empty = width_ - filled;
  for (long long i = 0; i < filled; ++i) draw_list.emplace_back(look.ture_bar, look.width);
  for (long long i = 0; i < empty; ++i) draw_list.emplace_back(look.null_bar, look.width);
}

void BarDraw::draw() {
  for (auto& cell : draw_list) cell.draw();
}

std::string number_text(double value) {
  // The 1e18 bound keeps the cast within long long; larger values take the to_chars path.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e18)
    return std::to_string(static_cast<long long>(value));
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void InfoBarDraw::set(const std::string& id, double max, double now, const std::string& label) {
  bar_id = id;
  max_value = max;
  value = now;
  text = label;
  // With width_ 80 and scale 0.5, scaled is 40, each text has a budget of 13 and each side gets
  // 20.
  int scaled = static_cast<int>(width_ * scale);
  auto label_draw = std::make_unique<NormalDraw>(text + "[", scaled / 3);
  auto value_draw = std::make_unique<NormalDraw>(
      "](" + number_text(value) + "/" + number_text(max_value) + ")", scaled / 3);
  auto bar = std::make_unique<BarDraw>(scaled - label_draw->width() - value_draw->width());
  bar->set(bar_id, max_value, value);
  int side = (width_ - scaled) / 2;
  std::string side_space(static_cast<std::size_t>(std::max(0, side)), ' ');
  draw_list.clear();
  draw_list.push_back(std::make_unique<NormalDraw>(side_space, side));
  draw_list.push_back(std::move(label_draw));
  draw_list.push_back(std::move(bar));
  draw_list.push_back(std::move(value_draw));
  draw_list.push_back(std::make_unique<NormalDraw>(side_space, side));
}

void InfoBarDraw::draw() {
  for (auto& item : draw_list) item->draw();
}

}  // namespace velmora
