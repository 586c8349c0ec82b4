#pragma once
#include "world/fine.h"
#include "character/thing.h"
