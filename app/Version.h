// What --version prints: the build's version and, when built from a git checkout, its commit.
#pragma once
#include <string>

namespace df {

std::string VersionText();

}  // namespace df
