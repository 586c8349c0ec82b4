/*
 * Prints single texts padded, cut or followed by a wait, and centres groups of objects. Widths are
 * display columns as measured by get_text_index, not bytes. The subclasses change how or when the
 * text is printed, while the reported width stays the one computed by NormalDraw.
 */
#include "ui/text_draw.h"

#include <algorithm>
#include <cctype>

#include "core/commands.h"
#include "core/text.h"

namespace velmora {

std::string repeat_text(const std::string& text, int count) {
  std::string result;
  if (count <= 0) return result;
  result.reserve(text.size() * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) result += text;
  return result;
}

int NormalDraw::width() const { return std::min(get_text_index(text), width_); }

void NormalDraw::draw() { era_print(text, style); }

void WaitDraw::draw() {
  NormalDraw::draw();
  if (!skip_wait()) askfor_wait();
}

void LineFeedWaitDraw::draw() {
  static constexpr std::string_view escaped_break = "\\n";
  std::string_view rest = text;
  while (true) {
    std::size_t at = rest.find(escaped_break);
    // On the last line the position is npos, and substr then takes all that is left. One break
    // gives two lines and two waits; an empty text still gives one wait.
    std::string_view line = rest.substr(0, at);
    if (get_text_index(line) > width_)
      era_print(cut_text(line, width_), style);
    else
      era_print(std::string(line), style);
    wait_for_click();
    era_print("\n", style);
    if (at == std::string_view::npos) break;
    rest.remove_prefix(at + escaped_break.size());
  }
}

void CenterDraw::draw() { era_print(align(text, Just::center, false, 1, width_), style); }

void LeftDraw::draw() { era_print(align(text, Just::left, false, 1, width_), style); }

void RightDraw::draw() {
  int text_width = get_text_index(text);
  // At width 10 a text of 8 gets two spaces and one of 9 gets one; a text of 10 also gets one and
  // so takes 11 columns.
  if (std::min(text_width, width_) > width_ - 2)
    era_print(" " + text, style);
  else
    era_print(std::string(static_cast<std::size_t>(width_ - text_width), ' ') + text, style);
}

// A limit belongs to the grade above it: 49.9 is G, 50 is F.
std::string experience_grade(double experience) {
  if (experience < 50) return "G";
  if (experience < 100) return "F";
  if (experience < 200) return "E";
  if (experience < 500) return "D";
  if (experience < 1000) return "C";
  if (experience < 2000) return "B";
  if (experience < 5000) return "A";
  if (experience < 10000) return "S";
  return "EX";
}

ExpLevelDraw::ExpLevelDraw(double experience) {
  text = experience_grade(experience);
  std::string style_name = "level";
  for (char c : text) style_name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  style = style_name;
  // Grades are plain ASCII letters, so bytes equal columns.
  width_ = static_cast<int>(text.size());
}

void CenterMergeDraw::draw() {
  int used = 0;
  for (const auto& item : draw_list) used += item->width();
  // An odd remainder puts the extra space in front: 5 free columns become 3 and 2. A group wider
  // than the width is printed without padding.
  int free = width_ - used;
  if (free > 0) era_print(std::string(static_cast<std::size_t>((free + 1) / 2), ' '));
  for (const auto& item : draw_list) item->draw();
  if (free > 0) era_print(std::string(static_cast<std::size_t>(free / 2), ' '));
}

bool operator>(const CenterDraw& a, const CenterDraw& b) { return a.width() > b.width(); }
bool operator>(const CenterMergeDraw& a, const CenterMergeDraw& b) {
  return a.width() > b.width();
}

}  // namespace velmora
