// std::from_chars on both standard libraries: libc++ 14 (the browser build's) reads integers only, so
// there floating point goes through strtof/strtod, narrowed to from_chars' grammar.
#pragma once
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace df {

template <typename T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#ifdef __cpp_lib_to_chars
    return std::from_chars(first, last, value);
#else
    if constexpr (!std::is_floating_point_v<T>) {
        return std::from_chars(first, last, value);
    } else {
        // strtod also takes leading space, a plus sign and hexadecimal; from_chars takes none of them.
        const std::string text(first, last);
        if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
            text.find_first_of("xX") != std::string::npos)
            return {first, std::errc::invalid_argument};
        char* end = nullptr;
        errno = 0;
        const T parsed = std::is_same_v<T, float> ? T(std::strtof(text.c_str(), &end)) : T(std::strtod(text.c_str(), &end));
        const char* stop = first + (end - text.c_str());
        if (stop == first) return {first, std::errc::invalid_argument};
        if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
        value = parsed;
        return {stop, std::errc{}};
    }
#endif
}

}  // namespace df
