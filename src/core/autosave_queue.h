#pragma once
// Requests for the "auto" save slot. The logic thread posts the id of every instruction the
// player gives, before the instruction runs, and never waits; the autosave thread takes the
// requests in order and writes the slot from a consistent copy of the world. One queue for the
// process, like the world state it saves.
#include "core/queue.h"

namespace velmora {

using AutosaveQueue = Queue<int>;

AutosaveQueue& autosave_queue();

}  // namespace velmora
