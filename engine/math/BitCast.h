// std::bit_cast on both standard libraries: libc++ 14 (the browser build's) lacks it, but its compiler
// has the builtin behind it.
#pragma once
#include <bit>
#include <type_traits>

namespace df {

template <typename To, typename From>
constexpr To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> && std::is_trivially_copyable_v<To>);
#ifdef __cpp_lib_bit_cast
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

}  // namespace df
