#include "save/save_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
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

std::string system_message(int error) { return std::system_category().message(error); }

// The game's one file writer (the autosave calls this from a forked child, which the writer
// allows), its fault reported as a save fault.
void write_durably(const fs::path& file, const std::string& bytes) {
  try {
    write_file_atomically(file, bytes);
  } catch (const FileWriteError& error) {
    throw SaveError(SaveFault::unwritable, error.what());
  }
}

void sync_durably(const fs::path& folder) {
  try {
    sync_folder(folder);
  } catch (const FileWriteError& error) {
    throw SaveError(SaveFault::unwritable, error.what());
  }
}

// A slot is replaced whole: the new save is written into a fresh folder beside it, which then
// takes the slot's name in one step. The folders of a save in progress start with a dot and
// the slot id, which no slot id ("auto" or a number) can be.
std::string staging_prefix(const std::string& save_id) { return "." + save_id + ".new."; }
// Where the previous save waits on a file system that cannot swap two folders in one step.
std::string retired_prefix(const std::string& save_id) { return "." + save_id + ".old."; }

std::string unique_suffix() {
  static std::atomic<unsigned> counter{0};
  return std::to_string(::getpid()) + "." + std::to_string(counter++);
}

bool holds_save(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / kHeadFile, error) && fs::is_regular_file(folder / kBodyFile, error);
}

// The folders beside the slot whose names start with `prefix`.
std::vector<fs::path> folders_named(const fs::path& saves, const std::string& prefix) {
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator it(saves, error), end; !error && it != end; it.increment(error))
    if (it->path().filename().string().starts_with(prefix)) found.push_back(it->path());
  return found;
}

// The folder holding the slot's save: the slot's own, or, after a game killed half-way
// through a slot's replacement on a file system without the one-step swap, the previous save
// waiting beside it.
fs::path slot_folder(const std::string& save_id) {
  const fs::path folder = get_save_dir_path(save_id);
  if (holds_save(folder)) return folder;
  for (const fs::path& retired : folders_named(save_path(), retired_prefix(save_id)))
    if (holds_save(retired)) return retired;
  return folder;
}

// At the start of a slot's save (only one writer saves a slot at a time: the logic thread the
// numbered slots, the autosave "auto"), whatever a killed writer left is cleared, and a
// previous save left waiting is put back first.
void settle_slot(const std::string& save_id) {
  const fs::path saves = save_path();
  const fs::path slot = get_save_dir_path(save_id);
  std::error_code error;
  for (const fs::path& staging : folders_named(saves, staging_prefix(save_id))) fs::remove_all(staging, error);
  for (const fs::path& retired : folders_named(saves, retired_prefix(save_id))) {
    if (!holds_save(slot) && holds_save(retired)) {
      fs::remove_all(slot, error);
      if (::rename(retired.c_str(), slot.c_str()) == 0) continue;
    }
    fs::remove_all(retired, error);
  }
}

// Makes the save folder, syncing each folder entry it creates.
void make_save_folder(const fs::path& saves) {
  std::error_code error;
  if (fs::is_directory(saves, error)) return;
  if (saves.has_parent_path() && saves.parent_path() != saves) make_save_folder(saves.parent_path());
  if (!fs::create_directory(saves, error) && !fs::is_directory(saves))
    throw unwritable(saves, "the save folder cannot be made: " + error.message());
  sync_durably(saves.parent_path());
}

// Puts the fully written `staging` folder in the slot's place.
void swap_in(const fs::path& staging, const fs::path& slot) {
  const fs::path saves = slot.parent_path();
  std::error_code error;
  const auto give_up = [&](const std::string& what, int code) {
    fs::remove_all(staging, error);
    return unwritable(slot, what + ": " + system_message(code));
  };
  if (!fs::exists(fs::symlink_status(slot, error))) {
    if (::rename(staging.c_str(), slot.c_str()) != 0) throw give_up("the slot cannot be made", errno);
    sync_durably(saves);
    return;
  }
  if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, slot.c_str(), RENAME_EXCHANGE) == 0) {
    // The staging name now holds the previous save.
    sync_durably(saves);
    fs::remove_all(staging, error);
    return;
  }
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) throw give_up("the slot cannot be replaced", errno);
  // No one-step swap here: the previous save steps aside, under a name the readers and the
  // next save of the slot look for, and the new one takes its place.
  const fs::path retired = saves / (retired_prefix(slot.filename().string()) + unique_suffix());
  if (::rename(slot.c_str(), retired.c_str()) != 0) throw give_up("the slot cannot be replaced", errno);
  if (::rename(staging.c_str(), slot.c_str()) != 0) {
    const int code = errno;
    ::rename(retired.c_str(), slot.c_str());
    throw give_up("the slot cannot be replaced", code);
  }
  sync_durably(saves);
  fs::remove_all(retired, error);
}

// Reads one file whole, by POSIX calls (this runs in the logic thread and in tests, but the
// same reader serves the slot's two files from one folder handle).
std::string read_at(int folder, const fs::path& file, const char* name) {
  const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw SaveError(SaveFault::unreadable, file.string() + ": cannot be opened: " + system_message(errno));
  std::string bytes;
  char buffer[1 << 16];
  while (true) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int code = errno;
      ::close(fd);
      throw SaveError(SaveFault::unreadable, file.string() + ": cannot be read: " + system_message(code));
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

struct SlotFiles {
  fs::path head_file;
  fs::path body_file;
  std::string head;
  std::string body;
};

// Both files of one folder: a slot replaced while it is read is read whole from one of its
// two folders, never head from one and body from the other.
SlotFiles read_slot(const std::string& save_id) {
  if (!judge_save_file_exist(save_id))
    throw SaveError(SaveFault::missing, get_save_dir_path(save_id).string() + ": no save in this slot");
  const fs::path folder = slot_folder(save_id);
  SlotFiles files{folder / kHeadFile, folder / kBodyFile, {}, {}};
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw SaveError(SaveFault::unreadable, folder.string() + ": cannot be opened: " + system_message(errno));
  try {
    files.head = read_at(fd, files.head_file, kHeadFile);
    files.body = read_at(fd, files.body_file, kBodyFile);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  return files;
}

}  // namespace

fs::path get_save_dir_path(const std::string& save_id) { return save_path() / save_id; }

int judge_save_file_exist(const std::string& save_id) { return holds_save(slot_folder(save_id)) ? 1 : 0; }

void write_save_data(const std::string& save_id, const std::string& data_id, const std::string& bytes) {
  const fs::path folder = get_save_dir_path(save_id);
  make_save_folder(save_path());
  std::error_code error;
  const bool made = fs::create_directory(folder, error);
  if (error) throw unwritable(folder, "the save folder cannot be made: " + error.message());
  if (made) sync_durably(save_path());
  write_durably(folder / data_id, bytes);
}

void write_world_to_slot(const std::string& save_id, const Cache& world, const SaveHead& head,
                         const std::vector<std::string>* input_history) {
  const std::string body = encode_body(world, input_history);
  SaveHead bound = head;
  bound.body_checksum = encoded_body_checksum(body);
  const fs::path saves = save_path();
  make_save_folder(saves);
  settle_slot(save_id);
  const fs::path staging = saves / (staging_prefix(save_id) + unique_suffix());
  std::error_code error;
  if (!fs::create_directory(staging, error))
    throw unwritable(staging, "the save folder cannot be made: " +
                                  (error ? error.message() : std::string("it is in the way")));
  try {
    write_durably(staging / kBodyFile, body);
    write_durably(staging / kHeadFile, encode_head(bound));
  } catch (const SaveError& fault) {
    fs::remove_all(staging, error);
    // Named as the slot's own file: the staging folder means nothing to the player.
    std::string message = fault.what();
    const std::string from = staging.string();
    const std::string to = get_save_dir_path(save_id).string();
    for (std::size_t at = message.find(from); at != std::string::npos; at = message.find(from, at + to.size()))
      message.replace(at, from.size(), to);
    throw SaveError(fault.fault, message);
  }
  swap_in(staging, get_save_dir_path(save_id));
}

void establish_save(const Cache& world, const std::string& save_id) {
  write_world_to_slot(save_id, world, make_save_head(world, config_normal().verson));
}

void establish_save(const std::string& save_id) { establish_save(cache(), save_id); }

SaveHead load_save_info_head(const std::string& save_id) {
  const SlotFiles files = read_slot(save_id);
  return decode_head(files.head, files.head_file.string());
}

Cache load_save(const std::string& save_id) {
  const SlotFiles files = read_slot(save_id);
  const SaveHead head = decode_head(files.head, files.head_file.string());
  check_head_matches(head, check_body_frame(files.body, files.body_file.string()), files.head_file.string());
  Cache world;
  decode_body(files.body, world, files.body_file.string());
  if (head.body_checksum && head.game_time != game_time(world))
    throw SaveError(SaveFault::mismatched, files.head_file.string() + ": the head's game time is not the body's");
  if (!character_data(world).empty()) build_similar_character_searcher(world);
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
  for (const fs::path& retired : folders_named(save_path(), retired_prefix(save_id))) fs::remove_all(retired, error);
  if (!fs::is_directory(folder, error)) return;
  fs::remove_all(folder, error);
  if (error) throw unwritable(folder, "cannot be deleted: " + error.message());
}

SlotState inspect_slot(const std::string& save_id) {
  SlotState state;
  if (!judge_save_file_exist(save_id)) return state;
  state.exists = true;
  try {
    const SlotFiles files = read_slot(save_id);
    state.head = decode_head(files.head, files.head_file.string());
    check_head_matches(*state.head, check_body_frame(files.body, files.body_file.string()), files.head_file.string());
  } catch (const SaveError& error) {
    state.error = error;
  }
  return state;
}

}  // namespace velmora
