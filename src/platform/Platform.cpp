#include "platform/Platform.h"

#include <chrono>

std::int64_t Platform::WorkMicros() const {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}
