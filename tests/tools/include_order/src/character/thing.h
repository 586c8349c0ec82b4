#pragma once
#include "ui/relative.h"
