#pragma once
// Save slots on disk. A slot is the folder `<save folder>/<save id>`, the id being "auto" or
// a slot number, holding the body `1` and the head `0`; it exists when both files do.
//
// Crash safety. A slot is replaced whole: the new body and head are written into a fresh
// folder beside the slot (".<id>.new.<pid>.<n>"), each file flushed to the disk, and that
// folder then takes the slot's place in one step (an atomic exchange of the two folders), the
// save folder synced after. Killed at any instant, a slot holds either its previous save or the
// new one, never a body under another body's head; the head records its body's checksum, so a
// pair that was put together any other way (a copy by hand) is listed as mismatched. Where the
// file system cannot exchange two folders, the previous save steps aside (".<id>.old.<pid>.<n>")
// for the moment of the swap and the readers look for it there. Leftovers of a killed writer
// are cleared at the slot's next save.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "save/save_format.h"

namespace velmora {

struct Cache;

inline const std::string kAutoSaveId = "auto";

std::filesystem::path get_save_dir_path(const std::string& save_id);
// 1 when both files of the slot exist, else 0.
int judge_save_file_exist(const std::string& save_id);

// Writes one file of a slot ("0" head, "1" body) the crash-safe way, creating the slot folder
// and its parents when needed. Throws SaveError (unwritable) naming the file; the old file is
// then left as it was. A body written alone no longer matches a head bound to its old body:
// saves go through write_world_to_slot.
void write_save_data(const std::string& save_id, const std::string& data_id, const std::string& bytes);

// Writes `world` into the slot with `head`, bound to the new body, replacing the slot whole.
// The caller must hold the world still (the logic thread, or a forked child). `input_history`
// as for encode_body. Throws SaveError naming the slot's file; the slot then holds what the
// save list shows of it (the previous save unless the failure came after the swap, when only
// syncing the folder failed).
void write_world_to_slot(const std::string& save_id, const Cache& world, const SaveHead& head,
                         const std::vector<std::string>* input_history = nullptr);
// Saves `world` into the slot, from the thread that runs it.
void establish_save(const Cache& world, const std::string& save_id);
// Saves the running world state into the slot, from the logic thread.
void establish_save(const std::string& save_id);

// The slot's head; SaveError when the slot is missing or its head is not readable.
SaveHead load_save_info_head(const std::string& save_id);
// The world stored in the slot; SaveError when it cannot be read or its head was not written
// with its body. The similar-character index is rebuilt.
Cache load_save(const std::string& save_id);
// Loads the slot into `world` in place: every game field is replaced, so whatever holds the
// world sees the loaded game. The window's mouse flags and order history stay those of the
// running window. On a fault nothing changes and SaveError is thrown.
void input_load_save(Cache& world, const std::string& save_id);
// The same into the running world state.
void input_load_save(const std::string& save_id);
// Deletes the slot folder with its files; an empty slot is left alone.
void remove_save(const std::string& save_id);

// What the save list shows of a slot: empty, readable with its head, or unreadable with the
// reason. Reads the head and checks the body's frame and checksums and that the head was
// written with the body, without decoding it.
struct SlotState {
  bool exists = false;
  std::optional<SaveHead> head;
  std::optional<SaveError> error;
};
SlotState inspect_slot(const std::string& save_id);

}  // namespace velmora
