#include "board/GrundySolver.h"

#include <algorithm>
#include <array>
#include <vector>

#include "board/LiveLines.h"
#include "board/RegionKey.h"

namespace {

// The clock is read once in this many regions searched.
constexpr std::int64_t kClockPeriod = 8;

template <class Board>
bool AtMostTwo(Board cells) {
    return cells.WithoutLowest().WithoutLowest().Empty();
}

// The cells of a region left after a mark on one of them: the mark's cell and those it blocks go.
template <class Layout>
BitBoard<Layout> After(BitBoard<Layout> region, BitBoard<Layout> marks, int bit) {
    return region & ~BitBoard<Layout>::Cell(bit) & ~BitGeometry<Layout>::BlockedBy(bit, marks);
}

template <class Board>
struct Region {
    Board cells;
    Board marks;
};

template <class Layout>
std::vector<Region<BitBoard<Layout>>> Regions(BitBoard<Layout> cells, BitBoard<Layout> marks) {
    std::vector<Region<BitBoard<Layout>>> regions;
    const LiveLines<Layout> lines(cells, marks);
    for (BitBoard<Layout> rest = cells; rest.Any();) {
        const BitBoard<Layout> region = lines.Region(BitBoard<Layout>::Cell(rest.Lowest()));
        rest &= ~region;
        regions.push_back({region, lines.MarksAround(region)});
    }
    return regions;
}

}  // namespace

template <class Layout>
void GrundySolver<Layout>::Limit(const SearchClock* clock, std::int64_t deadline, std::int64_t work) {
    clock_ = clock;
    deadline_ = clock ? deadline : kUnlimited;
    workLeft_ = work;
    stopped_ = false;
}

template <class Layout>
bool GrundySolver<Layout>::Tick() {
    ++searched_;
    if (--workLeft_ < 0) stopped_ = true;
    if (clock_ && searched_ % kClockPeriod == 0 && clock_->NowMicros() >= deadline_) stopped_ = true;
    return stopped_;
}

template <class Layout>
GrundyTable::Knowledge GrundySolver<Layout>::Known(Board region, Board marks) {
    GrundyTable::Knowledge known;
    if (cache_.Find(region, marks, known)) return known;
    known = table_.Find(RegionKey<Layout>::Canonical(region, marks));
    if (known.Exact() || known.excluded != 0) cache_.Store(region, marks, known);
    return known;
}

template <class Layout>
void GrundySolver<Layout>::Remember(Board region, Board marks, const GrundyTable::Knowledge& known) {
    cache_.Store(region, marks, known);
    table_.Store(RegionKey<Layout>::Canonical(region, marks), known);
}

template <class Layout>
int GrundySolver<Layout>::Value(Board cells, Board marks) {
    if (stopped_) return kStopped;
    int value = 0;
    if (cells.Empty()) return value;
    const LiveLines<Layout> lines(cells, marks);
    for (Board rest = cells; rest.Any();) {
        const Board region = lines.Region(Board::Cell(rest.Lowest()));
        rest &= ~region;
        const int regionValue = RegionValue(region, lines.MarksAround(region));
        if (regionValue == kStopped) return kStopped;
        value ^= regionValue;
    }
    return value;
}

template <class Layout>
int GrundySolver<Layout>::RegionValue(Board region, Board marks) {
    // One cell, or two that exclude each other: one move and nothing after it.
    if (AtMostTwo(region)) return 1;
    GrundyTable::Knowledge known = Known(region, marks);
    if (known.Exact()) return known.value;
    if (Tick()) return kStopped;
    Board reached;
    for (Board rest = region; rest.Any(); rest = rest.WithoutLowest()) {
        const int bit = rest.Lowest();
        const int value = Value(After(region, marks, bit), marks | Board::Cell(bit));
        if (value == kStopped) return kStopped;
        reached |= Board::Cell(value);
    }
    known.value = (~reached).Lowest();
    Remember(region, marks, known);
    return known.value;
}

template <class Layout>
int GrundySolver<Layout>::ValueIs(Board cells, Board marks, int target) {
    if (stopped_) return kStopped;
    if (cells.Empty()) return target == 0;
    const LiveLines<Layout> lines(cells, marks);
    // The largest region is asked about its value; the others' values are worked out.
    Board largest;
    int largestCount = 0, others = 0;
    for (Board rest = cells; rest.Any();) {
        const Board region = lines.Region(Board::Cell(rest.Lowest()));
        rest &= ~region;
        if (region == cells) return RegionValueIs(region, lines.MarksAround(region), target);
        const int count = region.Count();
        Board small = region;
        if (count > largestCount) {
            small = largest;
            largest = region;
            largestCount = count;
        }
        if (small.Empty()) continue;
        const int value = RegionValue(small, lines.MarksAround(small));
        if (value == kStopped) return kStopped;
        others ^= value;
    }
    return RegionValueIs(largest, lines.MarksAround(largest), target ^ others);
}

template <class Layout>
int GrundySolver<Layout>::Reaches(Board region, Board marks, int target) {
    // The moves that take the most cells out of play first: they reach small values soonest.
    struct Child {
        int left;
        int bit;
        Board cells;
    };
    std::array<Child, Board::kBits> children;
    std::size_t count = 0;
    for (Board rest = region; rest.Any(); rest = rest.WithoutLowest()) {
        const int bit = rest.Lowest();
        const Board after = After(region, marks, bit);
        Child child{after.Count(), bit, after};
        std::size_t at = count++;
        for (; at > 0 && children[at - 1].left > child.left; --at) children[at] = children[at - 1];
        children[at] = child;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const int reached = ValueIs(children[i].cells, marks | Board::Cell(children[i].bit), target);
        if (reached != 0) return reached;
    }
    return 0;
}

template <class Layout>
int GrundySolver<Layout>::RegionValueIs(Board region, Board marks, int target) {
    if (AtMostTwo(region)) return target == 1;
    GrundyTable::Knowledge known = Known(region, marks);
    if (known.Exact()) return known.value == target;
    if (known.Excludes(target)) return 0;
    if (Tick()) return kStopped;
    // Not the target when a move reaches it, nor when a smaller value is missing (the value is then at
    // most that value).
    int reached = Reaches(region, marks, target);
    if (reached == kStopped) return kStopped;
    int below = 0;
    while (!reached && below < target) {
        reached = Reaches(region, marks, below);
        if (reached == kStopped) return kStopped;
        if (!reached) {
            known.excluded |= ~((std::uint32_t{2} << below) - 1);
            break;
        }
        reached = 0;
        ++below;
    }
    const bool is = !reached && below == target;
    if (is) {
        known.value = target;
    } else if (target < GrundyTable::kExcludable) {
        known.excluded |= std::uint32_t{1} << target;
    }
    Remember(region, marks, known);
    return is;
}

template <class Layout>
int GrundySolver<Layout>::Wins(const Position& position) {
    const int zero = ValueIs(position.playable(), position.marks(), 0);
    return zero == kStopped ? kStopped : !zero;
}

template <class Layout>
typename GrundySolver<Layout>::Moves GrundySolver<Layout>::MovesOf(const Position& position) {
    Moves moves;
    const auto regions = Regions<Layout>(position.playable(), position.marks());
    // With one region, a move wins when it leaves a zero; with more, when it leaves the exclusive or of the
    // regions' values at zero.
    std::vector<int> values(regions.size(), 0);
    int total = 0;
    if (regions.size() > 1) {
        for (std::size_t i = 0; i < regions.size(); ++i) {
            values[i] = RegionValue(regions[i].cells, regions[i].marks);
            if (values[i] == kStopped) return moves;
            total ^= values[i];
        }
    }
    for (std::size_t i = 0; i < regions.size(); ++i) {
        for (Board cells = regions[i].cells; cells.Any(); cells = cells.WithoutLowest()) {
            const int bit = cells.Lowest();
            moves.push_back({bit, After(regions[i].cells, regions[i].marks, bit),
                             regions[i].marks | Board::Cell(bit), total ^ values[i]});
        }
    }
    // As in a search, the moves that take the most cells out of play first.
    std::stable_sort(moves.begin(), moves.end(),
                     [](const Move& a, const Move& b) { return a.cells.Count() < b.cells.Count(); });
    return moves;
}

template <class Layout>
int GrundySolver<Layout>::WinningMoves(const Position& position, int most) {
    const Moves moves = MovesOf(position);
    if (stopped_) return kStopped;
    int winning = 0;
    for (const Move& move : moves) {
        const int wins = ValueIs(move.cells, move.marks, move.target);
        if (wins == kStopped) return kStopped;
        winning += wins;
        if (winning > most) break;
    }
    return winning;
}

template <class Layout>
bool GrundySolver<Layout>::Analyse(const Position& position, ExactAnalysis& analysis,
                                   ExactAnalysis::Detail detail, unsigned first) {
    analysis = ExactAnalysis{};
    const bool decision = detail == ExactAnalysis::Detail::kDecision;
    const Moves moves = MovesOf(position);
    if (stopped_) return false;
    const std::size_t count = moves.size();
    // The moves in their search order, started at the first-th among those that leave as many cells, so
    // that a decision may vary between equal moves.
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    const std::size_t start = count == 0 ? 0 : first % count;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int left = moves[a].cells.Count(), right = moves[b].cells.Count();
        return left < right || (left == right && (a + count - start) % count < (b + count - start) % count);
    });
    std::vector<int> replies(count, ExactAnalysis::kUnsearched);
    int best = -1;
    bool settled = false;
    // What is known so far goes into the analysis, in the order of the cells, also when the search stops.
    auto report = [&](bool complete) {
        const Geometry& geometry = position.geometry();
        analysis.count = static_cast<int>(count);
        analysis.settled = settled;
        analysis.complete = complete;
        analysis.wins = settled && best >= 0 && replies[static_cast<std::size_t>(best)] == 0;
        const int bestCell = best < 0 ? kNoCell : geometry.IndexOf(moves[static_cast<std::size_t>(best)].bit);
        for (std::size_t i = 0; i < count; ++i)
            analysis.moves[i] = {geometry.IndexOf(moves[i].bit), replies[i]};
        std::sort(analysis.moves.begin(), analysis.moves.begin() + analysis.count,
                  [](const ExactAnalysis::Move& a, const ExactAnalysis::Move& b) { return a.cell < b.cell; });
        for (int i = 0; i < analysis.count; ++i) {
            if (analysis.moves[static_cast<std::size_t>(i)].cell == bestCell) analysis.best = i;
        }
        return complete;
    };
    for (std::size_t i : order) {
        if (decision && best >= 0) break;
        const int wins = ValueIs(moves[i].cells, moves[i].marks, moves[i].target);
        if (wins == kStopped) return report(false);
        replies[i] = wins ? 0 : ExactAnalysis::kLosing;
        if (wins && best < 0) {
            best = static_cast<int>(i);
            settled = true;
        }
    }
    settled = true;
    // In a lost position every move has a winning reply. A decision counts them up to one, then two, and so
    // on, until some move has no more: those are the moves with the fewest, and every other move has more.
    const int unbounded = std::numeric_limits<int>::max() - 1;
    const bool won = best >= 0;
    for (int most = decision ? 1 : unbounded; !won && count > 0 && (best < 0 || !decision); ++most) {
        for (std::size_t i : order) {
            if (replies[i] >= 0) continue;
            const int winning = WinningMoves(position.After(moves[i].bit), most);
            if (winning == kStopped) return report(false);
            if (winning > most) continue;
            replies[i] = winning;
            if (best < 0 || winning < replies[static_cast<std::size_t>(best)]) best = static_cast<int>(i);
        }
        if (!decision) break;
    }
    return report(true);
}

template class GrundySolver<NarrowLayout>;
template class GrundySolver<WideLayout>;
