#include "platform/Random.h"

#include <array>
#include <limits>

namespace {

using Wide = unsigned __int128;
constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();

// A small span, worked out once: the first draw that is thrown away, and the factor that gives a draw's
// remainder by the span with multiplications only (the exact remainder for every 64-bit draw).
struct SmallSpan {
    std::uint64_t span = 1;
    std::uint64_t limit = 0;
    Wide factor = 0;

    std::uint64_t Remainder(std::uint64_t draw) const {
        const Wide fraction = factor * draw;
        const Wide low = static_cast<std::uint64_t>(fraction);
        return static_cast<std::uint64_t>((((fraction >> 64) * span) + ((low * span) >> 64)) >> 64);
    }
};

constexpr int kSmallSpans = 128;

constexpr std::array<SmallSpan, kSmallSpans + 1> MakeSmallSpans() {
    std::array<SmallSpan, kSmallSpans + 1> spans{};
    for (std::uint64_t span = 1; span <= kSmallSpans; ++span) {
        spans[span] = {span, kMost - kMost % span, ~Wide{0} / span + 1};
    }
    return spans;
}

constexpr std::array<SmallSpan, kSmallSpans + 1> kSpans = MakeSmallSpans();

}  // namespace

std::uint64_t Random::Next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const SmallSpan* small = span <= kSmallSpans ? &kSpans[span] : nullptr;
    const std::uint64_t limit = small ? small->limit : kMost - kMost % span;
    std::uint64_t draw = Next();
    while (draw >= limit) draw = Next();
    const std::uint64_t remainder = small ? small->Remainder(draw) : draw % span;
    return static_cast<int>(min + static_cast<std::int64_t>(remainder));
}
