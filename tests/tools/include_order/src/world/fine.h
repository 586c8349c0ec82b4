#pragma once
#include "data/table.h"
#include "core/fine.h"
#include "world/fine.h"
