#pragma once
// The save list: its pages of slots and each slot's menu. The title opens it to load a game;
// the in-scene "读写存档" instruction opens it with writing allowed as well.
namespace velmora {

void save_list_panel(bool allow_write);

}  // namespace velmora
