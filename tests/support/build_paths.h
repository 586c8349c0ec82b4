#pragma once
// Where the tests and benchmarks find the shipped game data and the game they start.
//
// The two folders are compiled into one small generated file of their own
// (build_paths.cpp in the build folder) rather than passed to every unit as definitions: a
// definition naming the clone's folder would make every unit's compile line differ between
// two clones, and the compiler cache could not reuse one clone's objects in another. The
// macros keep the spelling the tests have always used.

namespace velmora {

// The source tree's root (holds data/, fuzz/corpus, image/).
const char* velmora_source_dir();
// The game's executable, for the tests that play it through the terminal.
const char* velmora_binary();

}  // namespace velmora

#define VELMORA_SOURCE_DIR (::velmora::velmora_source_dir())
#define VELMORA_BINARY (::velmora::velmora_binary())
