#pragma once
// A core header that reaches up into the screens.
#include "screens/panel.h"
#include "core/fine.h"
