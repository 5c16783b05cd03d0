#include "app/Version.h"

#include "BuildInfo.h"  // generated in the build folder

namespace df {

std::string VersionText() {
    std::string text = std::string("deepfield ") + DEEPFIELD_VERSION;
    if (const std::string commit = DEEPFIELD_COMMIT; !commit.empty()) text += " (commit " + commit + ")";
    return text;
}

}  // namespace df
