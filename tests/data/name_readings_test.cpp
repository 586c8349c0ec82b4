/*
 * Checks how a stored Chinese name becomes pinyin and when the game shows that form.
 * name_in_pinyin consults the surnames in family_region() to separate surname from given name, so
 * each test fills that table first. shown_name chooses between stored text and pinyin by the
 * language loaded into translator().
 */
#include "data/name_readings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/catalogue.h"
#include "data/name_tables.h"
#include "support/build_paths.h"
#include "support/fresh_process.h"

namespace velmora {
namespace {

TEST(NameInPinyin, SurnameAndGivenNameAsTwoCapitalisedWords) {
  test::FreshProcessState fresh;
  // 欧阳 must be listed for 欧阳小雨 to split after two characters; 钱 is left out on purpose to exercise
  // the one-character fallback. The weights play no part here.
  family_region() = make_name_region({{"孙", 1}, {"林", 1}, {"欧阳", 1}, {"曾", 1}, {"张", 1}});
  struct Case {
    const char* what;
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"one-character given name", "孙军", "Sun Jun"},
      {"two-character given name runs together", "林小雨", "Lin Xiaoyu"},
      {"compound surname of the tables", "欧阳小雨", "Ouyang Xiaoyu"},
      {"a surname read unlike the character's usual reading", "曾伟", "Zeng Wei"},
      {"the same character in a given name keeps its usual reading", "孙曾", "Sun Ceng"},
      {"a syllable starting with a vowel is set off", "张思安", "Zhang Si'an"},
      {"a surname outside the tables is the first character", "钱多多", "Qian Duoduo"},
      {"a name of one character", "军", "Jun"},
      {"a reading with ü before a letter that is a hex digit", "孙略", "Sun Lüe"},
      {"characters without a reading stay", "孙军Ⅱ", "Sun JunⅡ"},
      {"a name in Latin letters is its own reading", "Emma", "Emma"},
  };
  for (const Case& c : cases) EXPECT_EQ(name_in_pinyin(c.stored), c.shown) << c.what;
}

TEST(ShownName, PinyinOnlyOutsideTheChineseGame) {
  for (const char* language : {"zh_CN", "en_US"}) {
    test::FreshProcessState fresh;
    family_region() = make_name_region({{"孙", 1}});
    // Asked before load(), because the same call must give a different answer once en_US is
    // loaded.
    EXPECT_EQ(shown_name("孙军"), "孙军") << "no catalogue loaded: the source texts show as they are";
    translator().load(std::filesystem::path(VELMORA_SOURCE_DIR) / "data" / "po", language);
    EXPECT_EQ(shown_name("孙军"), std::string(language) == "zh_CN" ? "孙军" : "Sun Jun") << language;
  }
}

}  // namespace
}  // namespace velmora
