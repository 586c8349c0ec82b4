// Display width of typical screen lines: get_text_index runs for every piece of every screen.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/text.h"

namespace {

// About as many style names as the game's text styles.
std::vector<std::string> style_names() {
  // The tags in TAGGED_LINE (golden, pale_green and deep_sky_blue) must stay in this list, because
  // it is what tells get_text_index which names count as styles.
  std::vector<std::string> names = {"standard", "onbutton", "title", "littletitle", "sontitle",
                                    "selectmenu", "warning", "info", "levelg", "levelf",
                                    "levele", "leveld", "levelc", "levelb", "levela",
                                    "levels", "levelex", "gold_enrod", "deep_sky_blue",
                                    "little_dark_slate_blue", "slate_blue", "dark_orange",
                                    "light_pink", "pale_green", "lime_green", "crimson",
                                    "royal_blue", "hot_pink", "golden", "silver", "teal",
                                    "tomato", "orchid", "wheat", "khaki", "salmon", "plum",
                                    "peru", "sienna", "nowmap"};
  return names;
}

const std::string PLAIN_LINE =
    "[012] 林晓雨  学生  16岁  体力:1200/1500  气力:800/1000  位置:教学楼/二楼/高二(3)班  "
    "正在:上课 (数学)";
// Shows the same text as PLAIN_LINE but carries three style pairs, 17 + 25 + 31 = 73 bytes of
// tags. The gap between the two benchmarks' times per call is thus the price of the tags.
const std::string TAGGED_LINE =
    "[012] <golden>林晓雨</golden>  学生  16岁  体力:<pale_green>1200/1500</pale_green>  "
    "气力:<deep_sky_blue>800/1000</deep_sky_blue>  位置:教学楼/二楼/高二(3)班  正在:上课 (数学)";

void BM_TextIndexPlainLine(benchmark::State& state) {
  // The names are set before the loop, so the time covers the measuring alone.
  velmora::set_style_tag_names(style_names());
  for (auto _ : state) benchmark::DoNotOptimize(velmora::get_text_index(PLAIN_LINE));
  // The rate counts UTF-8 bytes, not screen columns. A tagged line has more bytes for the same
  // width, so compare times rather than rates across the two.
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(PLAIN_LINE.size()));
}
BENCHMARK(BM_TextIndexPlainLine);

void BM_TextIndexTaggedLine(benchmark::State& state) {
  velmora::set_style_tag_names(style_names());
  for (auto _ : state) benchmark::DoNotOptimize(velmora::get_text_index(TAGGED_LINE));
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(TAGGED_LINE.size()));
}
BENCHMARK(BM_TextIndexTaggedLine);

// A short piece, as the draw objects measure one field at a time.
void BM_TextIndexShortPiece(benchmark::State& state) {
  velmora::set_style_tag_names(style_names());
  // Built once outside the loop, so making the string is not timed.
  const std::string piece = "体力:1200";
  for (auto _ : state) benchmark::DoNotOptimize(velmora::get_text_index(piece));
}
BENCHMARK(BM_TextIndexShortPiece);

}  // namespace

BENCHMARK_MAIN();
