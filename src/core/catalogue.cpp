#include "core/catalogue.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace velmora {

namespace {

constexpr std::uint32_t MO_MAGIC = 0x950412de;
constexpr std::uint32_t MO_MAGIC_SWAPPED = 0xde120495;
constexpr std::size_t MO_HEADER_SIZE = 28;

[[noreturn]] void damaged(const std::filesystem::path& file, const std::string& fault) {
  throw std::runtime_error(file.string() + ": not a readable translation catalogue (" + fault +
                           ")");
}

// Reads the fixed-size fields of an MO file in the byte order its magic number announces.
class MoReader {
 public:
  MoReader(const std::filesystem::path& file, std::string bytes)
      : file_(file), bytes_(std::move(bytes)) {}

  void check_magic() {
    if (bytes_.size() < MO_HEADER_SIZE) damaged(file_, "file too short");
    std::uint32_t magic = word_at(0);
    if (magic == MO_MAGIC_SWAPPED) {
      swapped_ = true;
    } else if (magic != MO_MAGIC) {
      damaged(file_, "wrong magic number");
    }
  }

  std::uint32_t word_at(std::size_t offset) const {
    if (offset + 4 > bytes_.size()) damaged(file_, "table beyond the end of the file");
    auto byte = [&](std::size_t i) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[offset + i]));
    };
    if (swapped_) return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    return byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
  }

  // Entry `index` of the string table at `table`: a length and an offset, both checked.
  std::string_view string_at(std::uint32_t table, std::uint32_t index) const {
    std::uint64_t entry = std::uint64_t{table} + std::uint64_t{index} * 8;
    if (entry + 8 > bytes_.size()) damaged(file_, "string table beyond the end of the file");
    std::uint64_t length = word_at(entry);
    std::uint64_t offset = word_at(entry + 4);
    if (offset + length > bytes_.size()) damaged(file_, "string beyond the end of the file");
    return std::string_view(bytes_).substr(offset, length);
  }

 private:
  const std::filesystem::path& file_;
  std::string bytes_;
  bool swapped_ = false;
};

// Plural entries hold their forms separated by NUL; the game looks texts up by the
// singular and shows the first form.
std::string_view first_form(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

MoCatalogue MoCatalogue::read(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(file.string() + ": translation catalogue cannot be opened");
  std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  if (stream.bad()) throw std::runtime_error(file.string() + ": translation catalogue cannot be read");
  return parse(std::move(bytes), file);
}

MoCatalogue MoCatalogue::parse(std::string bytes, const std::filesystem::path& file) {
  MoReader reader(file, std::move(bytes));
  reader.check_magic();
  std::uint32_t revision = reader.word_at(4);
  if ((revision >> 16) > 1) damaged(file, "unsupported revision " + std::to_string(revision >> 16));
  std::uint32_t count = reader.word_at(8);
  std::uint32_t sources = reader.word_at(12);
  std::uint32_t translations = reader.word_at(16);

  MoCatalogue catalogue;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string_view source = reader.string_at(sources, i);
    std::string_view translation = reader.string_at(translations, i);
    // The header (empty source) is metadata, not a text; an empty translation means the text
    // is not translated yet. An entry with a context keeps its key "context\x04text", which
    // only translate_in asks for.
    if (source.empty()) continue;
    // A damaged entry whose singular is empty ("\0plural") would otherwise answer every
    // lookup of the empty text with some unrelated translation.
    source = first_form(source);
    translation = first_form(translation);
    if (source.empty() || translation.empty()) continue;
    catalogue.entries_.emplace(source, translation);
  }
  return catalogue;
}

const std::string* MoCatalogue::find(std::string_view source) const {
  auto found = entries_.find(std::string(source));
  return found == entries_.end() ? nullptr : &found->second;
}

void Translator::load(const std::filesystem::path& po_root, const std::string& language) {
  std::vector<std::string> codes;
  auto add_code = [&](const std::string& code) {
    if (code.empty()) return;
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  };
  // A full code (en_US) before its language part (en); Chinese is the last resort because
  // the source texts are Chinese.
  for (const std::string& wanted : {language, std::string("zh_CN")}) {
    add_code(wanted);
    add_code(wanted.substr(0, wanted.find('_')));
  }

  std::vector<MoCatalogue> catalogues;
  std::vector<std::filesystem::path> files;
  for (const auto& code : codes) {
    std::filesystem::path file = po_root / code / "LC_MESSAGES" / "velmora.mo";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) continue;
    catalogues.push_back(MoCatalogue::read(file));
    files.push_back(file);
  }
  if (catalogues.empty()) {
    std::string tried;
    for (const auto& code : codes) tried += (tried.empty() ? "" : ", ") + code;
    throw std::runtime_error(po_root.string() + ": no translation catalogue velmora.mo for " +
                             tried);
  }

  std::unordered_set<std::string> values;
  for (const auto& [source, translation] : catalogues.front().entries()) values.insert(translation);
  catalogues_ = std::move(catalogues);
  files_ = std::move(files);
  values_ = std::move(values);
}

std::string Translator::translate(std::string_view source) const {
  for (const auto& catalogue : catalogues_)
    if (const std::string* found = catalogue.find(source)) return *found;
  return std::string(source);
}

std::string Translator::translate_in(std::string_view context, std::string_view source) const {
  // Compiled catalogues key an entry of a context as the context, byte 4, then the text.
  std::string key;
  key.reserve(context.size() + 1 + source.size());
  key.append(context).push_back('\x04');
  key.append(source);
  // Each catalogue in turn, its entry of the context before its plain one: a primary
  // catalogue without the context's entry still reads in its own language.
  for (const auto& catalogue : catalogues_) {
    if (const std::string* found = catalogue.find(key)) return *found;
    if (const std::string* found = catalogue.find(source)) return *found;
  }
  return std::string(source);
}

bool Translator::reads_chinese() const {
  if (files_.empty()) return true;
  // The primary catalogue sits in <root>/<language>/LC_MESSAGES/velmora.mo.
  return files_.front().parent_path().parent_path().filename().string().starts_with("zh");
}

bool Translator::is_source_key(std::string_view text) const {
  return !catalogues_.empty() && catalogues_.front().find(text) != nullptr;
}

Translator& translator() {
  static Translator instance;
  return instance;
}

std::string _(std::string_view source) { return translator().translate(source); }

}  // namespace velmora
