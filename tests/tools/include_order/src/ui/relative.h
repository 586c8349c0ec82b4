#pragma once
#include "../character/thing.h"
