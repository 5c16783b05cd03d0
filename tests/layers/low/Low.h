#include "engine/Engine.h"
#include "high/High.h"
