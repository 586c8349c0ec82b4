#pragma once
// The translation lookup `_`: Chinese source texts to the configured language, from GNU
// gettext MO catalogues under data/po/<language>/LC_MESSAGES/velmora.mo.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velmora {

// One MO file: every source text with its translation.
class MoCatalogue {
 public:
  // Throws std::runtime_error naming the file when it is not a readable MO file.
  static MoCatalogue read(const std::filesystem::path& file);
  // The same for the bytes of a catalogue; `file` only names it in messages.
  static MoCatalogue parse(std::string bytes, const std::filesystem::path& file);
  const std::string* find(std::string_view source) const;
  const std::unordered_map<std::string, std::string>& entries() const { return entries_; }

 private:
  std::unordered_map<std::string, std::string> entries_;
};

// The primary catalogue and its fallbacks, in lookup order.
class Translator {
 public:
  // Tries `language` then "zh_CN"; for each the full code (en_US) before its language part
  // (en). Every catalogue found is kept; the first is the primary. Throws when none is found.
  void load(const std::filesystem::path& po_root, const std::string& language);
  std::string translate(std::string_view source) const;
  // The translation of `source` where it appears in `context` (a data table): a catalogue
  // entry of that context when one exists, else the plain translation. Lets one source text
  // read differently in two places, as 唱歌 is "Sing" among the instructions and "Singing"
  // as what someone is doing.
  std::string translate_in(std::string_view context, std::string_view source) const;
  // Every translated text of the primary catalogue.
  const std::unordered_set<std::string>& translation_values() const { return values_; }
  // Whether `text` is a source key of the primary catalogue.
  bool is_source_key(std::string_view text) const;
  bool loaded() const { return !catalogues_.empty(); }
  // Whether the player reads the game in Chinese: the primary catalogue is a Chinese one, or
  // none is loaded and the source texts show as they are.
  bool reads_chinese() const;
  // Where each catalogue came from, primary first.
  const std::vector<std::filesystem::path>& files() const { return files_; }

 private:
  std::vector<MoCatalogue> catalogues_;
  std::vector<std::filesystem::path> files_;
  std::unordered_set<std::string> values_;
};

Translator& translator();

// The lookup every player-visible text passes through. Without a loaded catalogue the text
// is returned unchanged.
std::string _(std::string_view source);

}  // namespace velmora
