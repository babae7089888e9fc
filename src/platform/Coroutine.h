#pragma once
// The one place that reaches the coroutine library: libc++ 13 still keeps it under <experimental/coroutine>.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <experimental/coroutine>
namespace coro = std::experimental;
#else
#include <coroutine>
namespace coro = std;
#endif
