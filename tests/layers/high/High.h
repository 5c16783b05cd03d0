#include "engine/Engine.h"
#include "low/Low.h"
#include "tests/Helper.h"
