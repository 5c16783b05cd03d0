// The coroutine library types under one name, coro::, on both standard libraries: libc++ 14 (the
// browser build's) has only <experimental/coroutine>.
#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
namespace df::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
}  // namespace df::coro
#else
#include <experimental/coroutine>
namespace df::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
}  // namespace df::coro
#endif
