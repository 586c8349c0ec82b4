#pragma once
// Version-4 UUID texts for food and garments, drawn from the game's one seeded engine so
// that a seeded world hands out the same uids every time.
#include <string>

namespace velmora {

std::string random_uid();

}  // namespace velmora
