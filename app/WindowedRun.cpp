#include "app/WindowedRun.h"

#include "engine/platform/Log.h"

namespace df {

int RunWithBackend(const CommandLine&) {
    LogError("this build has no window yet; use --headless");
    return 1;
}

}  // namespace df
