// Pulls loaded values back into their ranges and names what it changed in one log line per file.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace df {

class LoadClamp {
public:
    explicit LoadClamp(std::string_view file) : file_(file) {}
    ~LoadClamp();
    LoadClamp(const LoadClamp&) = delete;
    LoadClamp& operator=(const LoadClamp&) = delete;

    int32_t Int(std::string_view name, int32_t value, int32_t low, int32_t high);
    // A value that is not a number at all takes fallback.
    float Float(std::string_view name, float value, float low, float high, float fallback);

private:
    std::string file_;
    std::vector<std::string> changes_;
};

}  // namespace df
