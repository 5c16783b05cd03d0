// Sets the locale variables for one test and puts the test run's own back afterwards.
#pragma once
#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace df::test {

// An object of this class holds the locale change for as long as it lives. The constructor copies
// the current values aside and then calls Set, and the destructor writes those copies back. A test
// may call the static Set again meanwhile, since Set leaves the saved values alone. The
// environment belongs to the whole process, so programs started in that time inherit it too.
class LocaleEnvironment {
public:
    // Empty leaves a variable unset.
    LocaleEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
        // Saving must come before Set, or the test's own values would be restored. An unset
        // variable stays an empty optional, which the destructor turns into unsetenv.
        for (size_t i = 0; i < kNames.size(); ++i)
            if (const char* value = std::getenv(kNames[i])) saved_[i] = value;
        Set(lcAll, lcMessages, lang);
    }
    ~LocaleEnvironment() {
        for (size_t i = 0; i < kNames.size(); ++i)
            saved_[i] ? (void)setenv(kNames[i], saved_[i]->c_str(), 1) : (void)unsetenv(kNames[i]);
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

    static void Set(const char* lcAll, const char* lcMessages, const char* lang) {
        const std::array<const char*, 3> values{lcAll, lcMessages, lang};
        // The first character tells empty from set, so the arguments must not be null.
        for (size_t i = 0; i < kNames.size(); ++i)
            *values[i] ? (void)setenv(kNames[i], values[i], 1) : (void)unsetenv(kNames[i]);
    }

private:
    static constexpr std::array<const char*, 3> kNames{"LC_ALL", "LC_MESSAGES", "LANG"};
    std::array<std::optional<std::string>, 3> saved_;
};

}  // namespace df::test
