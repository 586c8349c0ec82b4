/*
 * Checks the text helpers with tables of inputs and expected results: column widths, style tags,
 * padding, number texts, cut captions and the split into characters. Widths are display columns,
 * not bytes, and get_text_index is the measure that the other width rules build on. The registered
 * style names and the configured text width are shared by the whole process, so a test sets what
 * it needs before it measures.
 */
#include "core/text.h"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config.h"
#include "support/fresh_process.h"

namespace velmora {
namespace {

// Restores an empty style-name list so each test sees only the names it registers.
class TextTest : public ::testing::Test {
 protected:
  test::FreshProcessState fresh_;
};

// One row of a width table; name is printed on failure, as many of the texts are hard to read or
// invisible.
struct WidthCase {
  const char* name;
  std::string text;
  int width;
};

TEST_F(TextTest, MeasuresDisplayColumns) {
  // A line feed takes one column away, so "ab\n" is 2 - 1 = 1, and the total stops at zero:
  // "a\n\n\n" would be -2 and gives 0. The NUL case passes its length because a string built from
  // the bare literal would end at the NUL. The mixed line adds up to 2 + 1 + 2 + 1 + 5 = 11.
  const std::vector<WidthCase> cases = {
      {"ascii", "abc", 3},
      {"two Chinese characters", "中文", 4},
      {"empty", "", 0},
      {"only a line feed", "\n", 0},
      {"line feed counts minus one", "ab\n", 1},
      {"NUL is zero", std::string("a\0b", 3), 2},
      {"DEL counts minus one", "ab\x7f", 1},
      {"C1 control counts minus one", "abc\u0085", 2},
      {"no-break space is a space", "a\u00a0b", 3},
      {"combining accent", "e\u0301", 1},
      {"zero-width space", "a\u200bb", 2},
      {"byte-order mark is a format character", "\ufeffab", 2},
      {"fullwidth punctuation", "！", 2},
      {"ideographic space", "\u3000", 2},
      {"emoji", "\U0001F600", 2},
      {"conjoining Hangul syllable", "\u1100\u1161\u11a8", 2},
      {"mixed line", "第1章 Hello", 11},
      {"malformed byte counts one", "a\xff", 2},
      {"controls never go below zero", "a\n\n\n", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(get_text_index(c.text), c.width) << c.name;
}

TEST_F(TextTest, StripsTagsOfRegisteredStylesOnly) {
  set_style_tag_names({"standard", "onbutton", "littletitle"});
  // Tags that stay count as ordinary characters: "ab</standard>" is 2 + 11 = 13 and
  // "<bold>a</bold>" is 6 + 1 + 7 = 14.
  const std::vector<WidthCase> cases = {
      {"wrapped in standard", "<standard>中文</standard>", 4},
      {"two styles", "<onbutton>ab</onbutton><littletitle>c</littletitle>", 3},
      {"repeated tags", "<standard>a</standard><standard>b</standard>", 2},
      {"closing tag without opening tag stays", "ab</standard>", 13},
      {"unknown style stays", "<bold>a</bold>", 14},
      {"lone angle bracket", "a < b", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(get_text_index(c.text), c.width) << c.name;
}

// The plain rule the indexed search must reproduce: each name in order, when its opening
// tag occurs, loses every opening and closing tag in one left-to-right pass.
std::string strip_by_trying_every_name(std::string text, const std::vector<std::string>& names) {
  auto remove_all = [](std::string& s, const std::string& pattern) {
    std::string out;
    std::size_t from = 0;
    // The search goes on behind the tag just removed and reads the old text, so a tag formed by
    // the removal is not seen. "<<a>a>x" therefore becomes "<a>x", not "x". A pattern has at least
    // its brackets, so each round moves forward.
    for (std::size_t at = s.find(pattern); at != std::string::npos; at = s.find(pattern, from)) {
      out.append(s, from, at - from);
      from = at + pattern.size();
    }
    out.append(s, from, std::string::npos);
    s = out;
  };
  for (const auto& name : names) {
    // The opening tag decides for both: without it the closing tags of this name stay as well.
    if (text.find("<" + name + ">") == std::string::npos) continue;
    remove_all(text, "<" + name + ">");
    remove_all(text, "</" + name + ">");
  }
  return text;
}

TEST_F(TextTest, TagStrippingMatchesTryingEveryNameInOrder) {
  const std::vector<std::vector<std::string>> name_lists = {
      {"standard", "a", "b", "ab"},
      {"b", "a", "standard"},
      {"a", "b", "a"},                  // a name registered twice
      {"x", "<x>", "standard"},         // a name holding angle brackets
      {"", "a"},                        // the empty name matches "<>"
  };
  // Order shows in "<<a>b>x</b>". With a before b, removing "<a>" forms "<b>x</b>" and b's turn
  // then leaves "x". With b first, no "<b>" exists at its turn, so "<b>x</b>" remains.
  const std::vector<std::string> texts = {
      "<standard>abc</standard>",
      "<<a>b>x</b>",    // removing a's tag forms b's tag
      "<<b>a>x</a>",    // removing b's tag forms a's tag
      "<<a>a>x",        // a single pass leaves the tag it forms
      "<a></a><b></b><ab>ab</ab>",
      "<<x>>y</<x>>",
      "<>a</>b<a>",
      "</a><a",
      "no tags here",
      "<<<<>>>>",
  };
  for (const auto& names : name_lists) {
    // The new names must replace the earlier list, as the plain rule strips with this list alone.
    set_style_tag_names(names);
    for (const auto& text : texts)
      EXPECT_EQ(strip_style_tags(text), strip_by_trying_every_name(text, names))
          << "text " << text << " with " << names.size() << " names starting " << names[0];
  }
}

// One call of align and its result; with only_fix set, the padding is returned without the text.
struct AlignCase {
  const char* name;
  std::string text;
  Just just;
  bool only_fix;
  double width;
  std::string expected;
};

TEST_F(TextTest, AlignsToAGivenWidth) {
  // Centring "ab" in 5 columns leaves 3 to fill, and the odd one goes left: two before, one after.
  // Text wider than the space is returned whole, so callers cannot rely on align to shorten it.
  const std::vector<AlignCase> cases = {
      {"centre in five columns", "ab", Just::center, false, 5, "  ab "},
      {"centre, even space", "ab", Just::center, false, 6, "  ab  "},
      {"centre wider text unchanged", "abcdefg", Just::center, false, 5, "abcdefg"},
      {"centre padding alone is the left side", "ab", Just::center, true, 5, "  "},
      {"left", "中", Just::left, false, 5, "中   "},
      {"left wider text unchanged", "abcdef", Just::left, false, 3, "abcdef"},
      {"left padding alone", "ab", Just::left, true, 5, "   "},
      {"right", "ab", Just::right, false, 5, "   ab"},
      {"right padding alone", "ab", Just::right, true, 4, "  "},
      {"exact fit", "abc", Just::right, false, 3, "abc"},
      {"no padding when it does not fit", "abcd", Just::right, true, 3, ""},
      {"width cut to a whole number", "a", Just::left, false, 3.9, "a  "},
      {"tags do not count", "<standard>a</standard>", Just::left, false, 3,
       "<standard>a</standard>  "},
  };
  set_style_tag_names({"standard"});
  for (const auto& c : cases)
    EXPECT_EQ(align(c.text, c.just, c.only_fix, 1, c.width), c.expected) << c.name;
}

TEST_F(TextTest, AlignsToTheSettingDividedByColumns) {
  config_normal().text_width = 120;
  // size() counts bytes, which equals columns here because the text and its padding are ASCII.
  EXPECT_EQ(align("ab").size(), 120u);
  EXPECT_EQ(align("ab", Just::left, false, 4).size(), 30u);
  EXPECT_EQ(align("ab", Just::left, false, 7).size(), 17u);  // 120 / 7 cut to 17
}

TEST_F(TextTest, WritesIdsAndSigns) {
  EXPECT_EQ(id_index(7), "[007]");
  EXPECT_EQ(id_index(12), "[012]");
  EXPECT_EQ(id_index(0), "[000]");
  EXPECT_EQ(id_index(1234), "[1234]");

  // The LL suffix picks the whole-number form; a real number keeps its decimal part, so 3 gives
  // "+3" but 3.0 gives "+3.0".
  EXPECT_EQ(number_to_symbol_string(0LL), "+0");
  EXPECT_EQ(number_to_symbol_string(3LL), "+3");
  EXPECT_EQ(number_to_symbol_string(-2LL), "-2");
  EXPECT_EQ(number_to_symbol_string(2.5), "+2.5");
  EXPECT_EQ(number_to_symbol_string(3.0), "+3.0");
  EXPECT_EQ(number_to_symbol_string(-0.5), "-0.5");
  // Negative zero is written with a plus, so the sign bit alone must not decide.
  EXPECT_EQ(number_to_symbol_string(-0.0), "+0.0");
  // Plain decimals are used from 0.0001 up to below 1e16 and an exponent outside that range; the
  // digits are as many as are needed to read the same double back.
  EXPECT_EQ(number_to_symbol_string(0.0001), "+0.0001");
  EXPECT_EQ(number_to_symbol_string(0.00001), "+1e-05");
  EXPECT_EQ(number_to_symbol_string(1e15), "+1000000000000000.0");
  EXPECT_EQ(number_to_symbol_string(1e16), "+1e+16");
  EXPECT_EQ(number_to_symbol_string(-1.5e300), "-1.5e+300");
  EXPECT_EQ(number_to_symbol_string(0.1 + 0.2), "+0.30000000000000004");
}

TEST_F(TextTest, CompactsWholeNumbers) {
  // Values are cut toward zero, not rounded: 999999 stays "+999K" and -9999 gives "-9K". A plus
  // appears only from 1000 on. LLONG_MIN has no positive counterpart in long long, so plain
  // negation would overflow.
  const std::vector<std::pair<long long, std::string>> cases = {
      {0, "0"},           {999, "999"},         {1000, "+1K"},     {1234, "+1K"},
      {12000, "+12K"},    {999999, "+999K"},    {2000000, "+2M"},  {-999, "-999"},
      {-1000, "-1K"},     {-9999, "-9K"},       {-12345, "-12K"},  {-1234567, "-1M"},
      {LLONG_MAX, "+9E"}, {LLONG_MIN, "-9E"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(get_value_text(value), text) << value;
}

TEST_F(TextTest, CompactsRealNumbers) {
  // Below 1000 the value is rounded to two decimals, and that happens before the size is judged,
  // so 999.999 becomes 1000 and gets a letter. With a letter the number is cut: 1234.5 gives
  // "+1K".
  const std::vector<std::pair<double, std::string>> cases = {
      {5.0, "5.0"},
      {2.5, "2.5"},
      {0.0, "0.0"},
      {123.456, "123.46"},
      {2.675, "2.67"},  // the stored value lies just below 2.675
      {0.125, "0.12"},  // an exact tie goes to even
      {999.994, "999.99"},
      {999.999, "+1K"},  // rounds to 1000 first
      {1234.5, "+1K"},
      {-999.5, "-999.5"},
      {-1000.0, "-1K"},
      {-0.001, "0.0"},  // rounds to zero, shown without a minus
      {1e16, "+10P"},
      {1e33, "+999N"},  // the stored value lies just below 10^33
      {1e34, "+9999N"},
      {1e36, "+1000000N"},  // the letter never goes past N
      {-1e34, "-9999N"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(get_value_text(value), text) << value;
}

TEST_F(TextTest, CutsCaptionsToAWidth) {
  // The result may be narrower than allowed: "abc~" takes 4 of 6 columns. A wide character is kept
  // or dropped whole, and a width of 1 leaves just the mark.
  const std::vector<std::tuple<std::string, int, std::string>> cases = {
      {"abcdefgh", 6, "abc~"},
      {"abcdefgh", 8, "abcdefgh"},  // fits: unchanged
      {"abcdefgh", 7, "abcd~"},
      {"abcdefgh", 0, ""},
      {"abcdefgh", -3, ""},
      {"abcdefgh", 1, "~"},
      {"中文字体", 7, "中~"},
      {"中文字体", 5, "~"},
      {"a中文字体b", 6, "a~"},
  };
  for (const auto& [text, width, expected] : cases) {
    std::string cut = cut_text(text, width);
    EXPECT_EQ(cut, expected) << text << " in " << width;
    // A negative width has to count as 0 here, since the empty result measures 0 and would fail
    // against -3.
    EXPECT_LE(get_text_index(cut), std::max(width, 0)) << text << " in " << width;
  }
}

TEST_F(TextTest, FitsAsManyColumnsAsLeaveAFreeColumnAfterTheLongestEntry) {
  struct Case {
    const char* what;
    int longest, width, wanted, columns;
  };
  // Each entry needs its length plus one: at 29, four times 30 fills 120 exactly, while at 30,
  // four times 31 is 124 and three columns remain. A length of 200 would give none, so the result
  // is raised to 1.
  const Case cases[] = {
      {"short entries keep the columns asked for", 10, 120, 4, 4},
      {"29 and a free column fill a quarter exactly", 29, 120, 4, 4},
      {"30 would touch the next entry", 30, 120, 4, 3},
      {"longer than half the line: one to a row", 70, 120, 4, 1},
      {"longer than the line: still one", 200, 120, 4, 1},
      {"never fewer than one asked for", 5, 120, 0, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(columns_that_fit(c.longest, c.width, c.wanted), c.columns) << c.what;
}

TEST_F(TextTest, SplitsUtf8IntoCharacters) {
  // The byte ff cannot begin a UTF-8 sequence, so it stands as a piece of its own and the emoji
  // after it stays whole.
  EXPECT_EQ(utf8_characters("a中\xff😀b"),
            (std::vector<std::string_view>{"a", "中", "\xff", "😀", "b"}));
  EXPECT_TRUE(utf8_characters("").empty());
  // A sequence cut short is split into single bytes rather than swallowing what follows.
  EXPECT_EQ(utf8_characters("\xe4\xb8z"), (std::vector<std::string_view>{"\xe4", "\xb8", "z"}));
}

}  // namespace
}  // namespace velmora
