/*
 * Checks how compiled gettext catalogues are read and how a translator chooses between several of
 * them. Files come either from msgfmt, to match real catalogues, or from mo_bytes(), where single
 * words and strings have to be controlled. The translator tests lay such files out in one folder
 * per language code, load them and then look texts up; loading comes first because it fixes the
 * order of the catalogues. Most tests use a translator of their own, while the last one goes
 * through the global one and therefore begins with fresh process state.
 */
#include "core/catalogue.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/fresh_process.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using velmora::test::TempFolder;
using Entries = std::vector<std::pair<std::string, std::string>>;

// An MO file written byte by byte: header, source table, translation table, strings.
std::string mo_bytes(const Entries& entries, bool big_endian = false) {
  std::string bytes;
  // Appends 32 bits in the chosen byte order: the shifts run 24, 16, 8, 0 for big endian and 0, 8,
  // 16, 24 for little endian.
  auto word = [&](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      int shift = big_endian ? 24 - 8 * i : 8 * i;
      bytes += static_cast<char>((value >> shift) & 0xff);
    }
  };
  auto count = static_cast<std::uint32_t>(entries.size());
  // The header takes 28 bytes, and each entry takes 8 bytes in each of the two tables. With two
  // entries the source table starts at 28, the translation table at 44 and the strings at 60.
  std::uint32_t strings = 28 + 16 * count;
  word(0x950412de);
  word(0);
  word(count);
  word(28);
  word(28 + 8 * count);
  word(0);
  word(strings);
  std::string pool;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> sources, translations;
  for (const auto& [source, translation] : entries) {
    // Offsets count from the start of the file, and the length leaves out the closing zero byte.
    // The offset must be taken before the string is added to the pool.
    sources.emplace_back(source.size(), strings + pool.size());
    pool += source + '\0';
  }
  for (const auto& [source, translation] : entries) {
    translations.emplace_back(translation.size(), strings + pool.size());
    pool += translation + '\0';
  }
  // Both tables are written only now, since their offsets are known once the pool is complete.
  for (const auto& [length, offset] : sources) word(length), word(offset);
  for (const auto& [length, offset] : translations) word(length), word(offset);
  return bytes + pool;
}

// Compiles .po text with the gettext tools, as the build does for the shipped catalogues.
std::filesystem::path compile_po(const TempFolder& folder, const std::string& name,
                                 const std::string& po, bool big_endian = false) {
  // Needs msgfmt on the search path. The quotes keep a folder name with spaces in one piece, and a
  // failed compilation is reported together with its command.
  auto source = folder.write(name + ".po", po);
  auto target = folder.path() / (name + ".mo");
  std::string command = "msgfmt " + std::string(big_endian ? "--endianness=big " : "") + "-o '" +
                        target.string() + "' '" + source.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return target;
}

// Makes the comparison independent of the order in which the catalogue keeps its entries.
std::map<std::string, std::string> as_map(const MoCatalogue& catalogue) {
  return {catalogue.entries().begin(), catalogue.entries().end()};
}

// One example of each kind of entry: the header, a plain text, a plural, a fuzzy entry and a text
// with a context.
const char* const SAMPLE_PO = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "开始游戏"
msgstr "Start game"

msgid "一个苹果"
msgid_plural "%d个苹果"
msgstr[0] "an apple"
msgstr[1] "%d apples"

#, fuzzy
msgid "读取存档"
msgstr "Load"

msgctxt "菜单"
msgid "退出"
msgstr "Quit"
)";

TEST(MoCatalogue, ReadsCompiledCataloguesInBothByteOrders) {
  TempFolder folder;
  // A plural is filed under its singular with the first form as its translation. A context is
  // joined to its text by the byte 4. The header and the fuzzy entry are absent.
  const std::map<std::string, std::string> expected = {
      {"开始游戏", "Start game"}, {"一个苹果", "an apple"}, {"菜单\x04退出", "Quit"}};
  for (bool big_endian : {false, true}) {
    auto file = compile_po(folder, big_endian ? "big" : "little", SAMPLE_PO, big_endian);
    auto catalogue = MoCatalogue::read(file);
    EXPECT_EQ(as_map(catalogue), expected) << (big_endian ? "big endian" : "little endian");
    ASSERT_NE(catalogue.find("开始游戏"), nullptr);
    EXPECT_EQ(*catalogue.find("开始游戏"), "Start game");
    EXPECT_EQ(catalogue.find("读取存档"), nullptr);
  }
}

TEST(MoCatalogue, EmptyTranslationCountsAsUntranslated) {
  TempFolder folder;
  for (bool big_endian : {false, true}) {
    // Two entries must disappear: the header, whose source is empty, and the text whose
    // translation is empty. Treating the latter as found would show a blank instead of the source
    // text.
    auto file = folder.write("hand.mo", mo_bytes({{"", "Project-Id-Version: x\n"},
                                                  {"存档", ""},
                                                  {"设置", "Settings"}},
                                                 big_endian));
    EXPECT_EQ(as_map(MoCatalogue::read(file)),
              (std::map<std::string, std::string>{{"设置", "Settings"}}));
  }
}

TEST(MoCatalogue, DamagedFileIsAnErrorNamingIt) {
  TempFolder folder;
  const std::string good = mo_bytes({{"设置", "Settings"}, {"存档", "Saves"}});
  // Overwrites one little-endian word of the intact file, so each case differs from it in a single
  // field. Words 0 to 12 belong to the header; 28 and 32 are the length and offset of the first
  // source string.
  auto with_word = [&](std::size_t offset, std::uint32_t value) {
    std::string bytes = good;
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    return bytes;
  };
  // Several values are chosen to wrap in 32 bits. 0x10000000 entries of 16 bytes make exactly
  // 2^32, which becomes 0, and 0xfffffff0 plus a 16-byte table also gives 0. The last case cuts
  // off exactly "Saves" and its zero byte.
  const std::vector<std::pair<const char*, std::string>> damaged = {
      {"empty file", ""},
      {"shorter than the header", good.substr(0, 20)},
      {"wrong magic number", with_word(0, 0x12345678)},
      {"unknown major revision", with_word(4, 0x00020000)},
      {"more entries than the tables hold", with_word(8, 0x10000000)},
      {"source table beyond the end", with_word(12, 0xfffffff0)},
      {"string longer than the file", with_word(28, 5000)},
      {"string offset beyond the end", with_word(32, 0xffffffff)},
      {"cut in the middle of the strings", good.substr(0, good.size() - 6)},
  };
  for (const auto& [name, bytes] : damaged) {
    auto file = folder.write("damaged.mo", bytes);
    try {
      MoCatalogue::read(file);
      ADD_FAILURE() << "no error for " << name;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << name;
    }
  }
  EXPECT_THROW(MoCatalogue::read(folder.path() / "absent.mo"), std::runtime_error);
}

// Writes a catalogue for `code` translating "你好" to "hello <code>", plus a text only that
// catalogue has.
void add_language(const std::filesystem::path& po_root, const std::string& code) {
  std::filesystem::path folder = po_root / code / "LC_MESSAGES";
  std::filesystem::create_directories(folder);
  // The temporary stream is closed at the end of the statement, so the file is complete before
  // anything loads it.
  std::ofstream(folder / "velmora.mo", std::ios::binary)
      << mo_bytes({{"你好", "hello " + code}, {"只在" + code, "only " + code}});
}

std::filesystem::path catalogue_file(const std::filesystem::path& po_root, const std::string& code) {
  return po_root / code / "LC_MESSAGES" / "velmora.mo";
}

// The order of present does not matter; the expected order follows from the language alone.
struct FallbackCase {
  const char* name;
  std::vector<std::string> present;
  std::string language;
  std::vector<std::string> consulted;  // language codes in lookup order
};

// The order is full code, language part, zh_CN, zh. Absent catalogues are skipped and a repeated
// code is tried once, so en_US with all four present gives en_US, en, zh_CN, zh.
TEST(Translator, FallsBackThroughLanguagePartsAndChinese) {
  const std::vector<FallbackCase> cases = {
      {"configured language found", {"en_US", "zh_CN"}, "en_US", {"en_US", "zh_CN"}},
      {"full code before language part", {"en", "en_US", "zh_CN", "zh"}, "en_US",
       {"en_US", "en", "zh_CN", "zh"}},
      {"language part when the full code is missing", {"en", "zh_CN"}, "en_US", {"en", "zh_CN"}},
      {"missing language falls back to Chinese", {"zh_CN", "en_US"}, "fr_FR", {"zh_CN"}},
      {"Chinese language part as last resort", {"zh"}, "fr_FR", {"zh"}},
      {"Chinese configured is tried once", {"zh_CN", "zh"}, "zh_CN", {"zh_CN", "zh"}},
      {"code without a country part", {"en", "zh_CN"}, "en", {"en", "zh_CN"}},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    auto po_root = folder.path() / "po";
    for (const auto& code : c.present) add_language(po_root, code);

    Translator translator;
    translator.load(po_root, c.language);
    std::vector<std::filesystem::path> expected_files;
    for (const auto& code : c.consulted) expected_files.push_back(catalogue_file(po_root, code));
    EXPECT_EQ(translator.files(), expected_files) << c.name;
    EXPECT_EQ(translator.translate("你好"), "hello " + c.consulted.front()) << c.name;
    // The shared text above shows which catalogue wins. These texts exist in one catalogue each,
    // so finding them proves that the lookup goes on down the whole chain.
    for (const auto& code : c.consulted)
      EXPECT_EQ(translator.translate("只在" + code), "only " + code) << c.name << " " << code;
    EXPECT_EQ(translator.translate("无人翻译"), "无人翻译") << c.name;
  }
}

TEST(Translator, NoCatalogueIsAnErrorNamingFolderAndLanguages) {
  TempFolder folder;
  // A catalogue exists, but for a language that is not in the chain. It must not be picked up, and
  // the message has to list the codes that were tried.
  add_language(folder.path() / "po", "de_DE");
  Translator translator;
  try {
    translator.load(folder.path() / "po", "en_US");
    FAIL() << "no error without a catalogue";
  } catch (const std::runtime_error& error) {
    std::string message = error.what();
    for (const std::string& part : {(folder.path() / "po").string(), std::string("en_US"),
                                    std::string("en"), std::string("zh_CN"), std::string("zh")})
      EXPECT_NE(message.find(part), std::string::npos) << message << " lacks " << part;
  }
  EXPECT_FALSE(translator.loaded());
}

TEST(Translator, DamagedCatalogueStopsLoading) {
  TempFolder folder;
  add_language(folder.path() / "po", "zh_CN");
  // The intact zh_CN catalogue would be a usable fallback. Damage is still treated as an error and
  // not like a missing file, which would be passed over.
  auto broken = folder.write("po/en_US/LC_MESSAGES/velmora.mo", "not a catalogue");
  Translator translator;
  try {
    translator.load(folder.path() / "po", "en_US");
    FAIL() << "no error for a damaged catalogue";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(broken.string()), std::string::npos);
  }
}

TEST(Translator, ValuesAndSourceKeysComeFromThePrimaryOnly) {
  TempFolder folder;
  auto po_root = folder.path() / "po";
  add_language(po_root, "en_US");
  add_language(po_root, "zh_CN");
  Translator translator;
  translator.load(po_root, "en_US");
  EXPECT_EQ(translator.translation_values(),
            (std::unordered_set<std::string>{"hello en_US", "only en_US"}));
  EXPECT_TRUE(translator.is_source_key("你好"));
  EXPECT_TRUE(translator.is_source_key("只在en_US"));
  EXPECT_FALSE(translator.is_source_key("只在zh_CN"));  // only the fallback has it
  EXPECT_FALSE(translator.is_source_key("hello en_US"));

  // Loading again replaces what was loaded before.
  translator.load(po_root, "zh_CN");
  EXPECT_EQ(translator.files(), std::vector<std::filesystem::path>{catalogue_file(po_root, "zh_CN")});
  // With en_US gone from the chain, its own text is untranslated again and comes back as it is.
  EXPECT_EQ(translator.translate("只在en_US"), "只在en_US");
}

TEST(Translator, AContextsEntryComesBeforeThePlainOneOfTheSameCatalogue) {
  TempFolder folder;
  auto po_root = folder.path() / "po";
  for (const std::string code : {"en_US", "zh_CN"}) {
    std::filesystem::create_directories(po_root / code / "LC_MESSAGES");
    Entries entries = {{"唱歌", "唱歌 " + code}, {"穿衣", "穿衣 " + code}};
    // Only the fallback knows the context of 穿衣; the primary's plain entry wins over it.
    entries.push_back({"Status\x04唱歌", "Singing " + code});
    if (code == "zh_CN") entries.push_back({"Status\x04穿衣", "Dressing " + code});
    std::ofstream(catalogue_file(po_root, code), std::ios::binary) << mo_bytes(entries);
  }
  Translator translator;
  // Each catalogue is asked for the context's entry and then for the plain one before the next
  // catalogue gets its turn. 穿衣 therefore ends at the plain en_US entry, although zh_CN has the
  // exact context.
  translator.load(po_root, "en_US");
  EXPECT_EQ(translator.translate_in("Status", "唱歌"), "Singing en_US");
  EXPECT_EQ(translator.translate("唱歌"), "唱歌 en_US") << "the plain entry is unchanged";
  EXPECT_EQ(translator.translate_in("Instruct", "唱歌"), "唱歌 en_US") << "another context";
  EXPECT_EQ(translator.translate_in("Status", "穿衣"), "穿衣 en_US");
  EXPECT_EQ(translator.translate_in("Status", "无人翻译"), "无人翻译");
}

TEST(Translator, GlobalLookupPassesTextsThroughUnlessLoaded) {
  // The global translator outlives a single test, so the state has to be reset before the unloaded
  // behaviour can be observed.
  test::FreshProcessState fresh;
  EXPECT_EQ(_("开始游戏"), "开始游戏");

  TempFolder folder;
  auto file = compile_po(folder, "en", SAMPLE_PO);
  std::filesystem::create_directories(folder.path() / "po/en_US/LC_MESSAGES");
  std::filesystem::copy_file(file, catalogue_file(folder.path() / "po", "en_US"));
  translator().load(folder.path() / "po", "en_US");
  EXPECT_EQ(_("开始游戏"), "Start game");
  EXPECT_EQ(_("一个苹果"), "an apple");
  EXPECT_EQ(_("读取存档"), "读取存档");  // fuzzy entries are not compiled
  EXPECT_EQ(_(""), "");                  // never the catalogue header
}

}  // namespace
}  // namespace velmora
