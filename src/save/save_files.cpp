#include "save/save_files.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <tuple>
#include <type_traits>

#include "character/similar_character.h"
#include "core/atomic_file.h"
#include "core/cache.h"
#include "core/cache_fields.h"
#include "core/config.h"
#include "core/paths.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

const char* const kHeadFile = "0";
const char* const kBodyFile = "1";

SaveError unwritable(const fs::path& file, const std::string& what) {
  return SaveError(SaveFault::unwritable, file.string() + ": " + what);
}

// The game's one file writer (the autosave calls this from a forked child, which the writer
// allows), its fault reported as a save fault.
void write_durably(const fs::path& file, const std::string& bytes) {
  try {
    write_file_atomically(file, bytes);
  } catch (const FileWriteError& error) {
    throw SaveError(SaveFault::unwritable, error.what());
  }
}

// A writer killed mid-file leaves its temporary file; only one writer saves a slot at a time
// (the logic thread writes numbered slots, the autosave "auto"), so at the start of a save
// whatever temporary file is there is such a leftover.
void clear_leftovers(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".tmp") fs::remove(it->path(), error);
}

std::string read_whole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SaveError(SaveFault::unreadable, file.string() + ": cannot be opened");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw SaveError(SaveFault::unreadable, file.string() + ": cannot be read");
  return bytes;
}

void require_slot(const std::string& save_id) {
  if (!judge_save_file_exist(save_id))
    throw SaveError(SaveFault::missing, get_save_dir_path(save_id).string() + ": no save in this slot");
}

}  // namespace

fs::path get_save_dir_path(const std::string& save_id) { return save_path() / save_id; }

int judge_save_file_exist(const std::string& save_id) {
  const fs::path folder = get_save_dir_path(save_id);
  std::error_code error;
  return fs::is_regular_file(folder / kHeadFile, error) && fs::is_regular_file(folder / kBodyFile, error) ? 1 : 0;
}

void write_save_data(const std::string& save_id, const std::string& data_id, const std::string& bytes) {
  const fs::path folder = get_save_dir_path(save_id);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw unwritable(folder, "the save folder cannot be made: " + error.message());
  write_durably(folder / data_id, bytes);
}

void write_world_to_slot(const std::string& save_id, const Cache& world, const SaveHead& head,
                         const std::vector<std::string>* input_history) {
  const std::string body = encode_body(world, input_history);
  std::error_code error;
  fs::create_directories(get_save_dir_path(save_id), error);
  clear_leftovers(get_save_dir_path(save_id));
  write_save_data(save_id, kBodyFile, body);
  write_save_data(save_id, kHeadFile, encode_head(head));
}

void establish_save(const Cache& world, const std::string& save_id) {
  write_world_to_slot(save_id, world, make_save_head(world, config_normal().verson));
}

void establish_save(const std::string& save_id) { establish_save(cache(), save_id); }

SaveHead load_save_info_head(const std::string& save_id) {
  require_slot(save_id);
  const fs::path file = get_save_dir_path(save_id) / kHeadFile;
  return decode_head(read_whole(file), file.string());
}

Cache load_save(const std::string& save_id) {
  require_slot(save_id);
  const fs::path file = get_save_dir_path(save_id) / kBodyFile;
  Cache world;
  decode_body(read_whole(file), world, file.string());
  if (!world.character_data.empty()) build_similar_character_searcher(world);
  return world;
}

void input_load_save(const std::string& save_id) { input_load_save(cache(), save_id); }

void input_load_save(Cache& running, const std::string& save_id) {
  Cache loaded = load_save(save_id);
  std::apply(
      [&](const auto&... decls) {
        (
            [&](const auto& decl) {
              using Member = typename std::remove_cvref_t<decltype(decl)>::value_type;
              // The window thread writes these while the game runs; they describe the window,
              // not the game, and a loaded wait flag would end or skip the wait in progress.
              if constexpr (!std::is_same_v<Member, WindowInput>)
                running.*(decl.member) = std::move(loaded.*(decl.member));
            }(decls),
            ...);
      },
      Fields<Cache>::list);
}

void remove_save(const std::string& save_id) {
  const fs::path folder = get_save_dir_path(save_id);
  std::error_code error;
  if (!fs::is_directory(folder, error)) return;
  fs::remove_all(folder, error);
  if (error) throw unwritable(folder, "cannot be deleted: " + error.message());
}

SlotState inspect_slot(const std::string& save_id) {
  SlotState state;
  if (!judge_save_file_exist(save_id)) return state;
  state.exists = true;
  try {
    const fs::path folder = get_save_dir_path(save_id);
    state.head = decode_head(read_whole(folder / kHeadFile), (folder / kHeadFile).string());
    check_body_frame(read_whole(folder / kBodyFile), (folder / kBodyFile).string());
  } catch (const SaveError& error) {
    state.error = error;
  }
  return state;
}

}  // namespace velmora
