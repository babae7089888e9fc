/*
 * Grows a game tree from one root position by random playouts, with proofs mixed in so that
 * settled positions need no more sampling. Start resets the tree, Run iterates until the root is
 * proven or the deadline comes, and BestMove reads the tree as it stands. Each iteration walks
 * down from the root, adds at most one node, then carries the result and any proof back up. Proofs
 * are held for the side to move at a node, wins for the side that moved into it.
 */
#include "board/UctSearch.h"

#include <array>
#include <cmath>

#include "board/ReflectionRule.h"

namespace {

// The clock is read once in this many iterations.
constexpr int kClockPeriod = 8;
// Deeper than any game: a board has at most 100 cells.
constexpr int kMaxDepth = 128;

}  // namespace

template <class Layout>
UctSearch<Layout>::UctSearch(GrundySolver<Layout>& exact, const Limits& limits)
    : exact_(exact), random_(0), limits_(limits), maxNodes_(limits.treeBytes / sizeof(Node)) {
    // Taken whole at the start, so that no slice waits for the tree to move to more memory.
    nodes_.reserve(maxNodes_);
}

template <class Layout>
void UctSearch<Layout>::Start(const Position& root, std::uint64_t seed) {
    random_ = SearchRandom(seed);
    root_ = root;
    nodes_.clear();
    nodes_.push_back(Node{});
    nodes_[0].untried = root.playable();
    iterations_ = 0;
}

template <class Layout>
void UctSearch<Layout>::Run(const SearchClock& clock, std::int64_t deadline) {
    if (nodes_.empty()) return;
    Node& root = nodes_[0];
    // The root is settled by the rules only: the exact search proves its children, which name the move.
    if (root.proof == kOpen && root.visits == 0 &&
        (root_.playable().Empty() || ReflectionRule<Layout>::Mirrored(root_))) {
        root.proof = kLost;
    }
    while (proof() == kOpen) {
        if (iterations_ % kClockPeriod == 0 && clock.NowMicros() >= deadline) return;
        Iterate(clock, deadline);
        ++iterations_;
    }
}

template <class Layout>
void UctSearch<Layout>::Settle(Node& node, const Position& position, const SearchClock& clock,
                               std::int64_t deadline) {
    // With no cell left the side to move has lost, since the last mark wins. The rules come first
    // because they use none of the exact search's budget.
    if (position.playable().Empty() || ReflectionRule<Layout>::Mirrored(position)) {
        node.proof = kLost;
    } else if (ReflectionRule<Layout>::Reply(position) >= 0) {
        node.proof = kWon;
    } else {
        TryExact(node, position, clock, deadline);
    }
}

template <class Layout>
void UctSearch<Layout>::TryExact(Node& node, const Position& position, const SearchClock& clock,
                                 std::int64_t deadline) {
    if (position.playable().Count() > limits_.exactPlayable) return;
    // The work allowed doubles with each try counted; the cap of 20 below bounds this shift and
    // the one in Iterate.
    exact_.Limit(&clock, deadline, limits_.exactWork << node.tries);
    const int wins = exact_.Wins(position);
    if (node.tries < 20) ++node.tries;
    if (wins != GrundySolver<Layout>::kStopped) node.proof = wins ? kWon : kLost;
}

template <class Layout>
void UctSearch<Layout>::Iterate(const SearchClock& clock, std::int64_t deadline) {
    std::array<std::uint32_t, kMaxDepth> path;
    int depth = 0;
    path[0] = 0;
    Position position = root_;
    bool moverWins = false;  // for the side to move at the last node of the path
    for (;;) {
        const std::uint32_t at = path[static_cast<std::size_t>(depth)];
        Node& node = nodes_[at];
        if (node.proof != kOpen) {
            moverWins = node.proof == kWon;
            break;
        }
        // A node visited often enough gets another, longer exact try.
        if (node.tries > 0 && node.visits >= (4u << node.tries)) {
            TryExact(node, position, clock, deadline);
            if (node.proof != kOpen) {
                moverWins = node.proof == kWon;
                break;
            }
        }
        // A node's moves are all tried before Select chooses among them, as long as there is room.
        // The size check keeps push_back within the reserved memory, so node references stay
        // valid; once the tree is full, the walk goes on through existing children.
        if (node.untried.Any() && nodes_.size() < maxNodes_) {
            const int move = node.untried.Nth(
                static_cast<int>(random_.Below(static_cast<std::uint32_t>(node.untried.Count()))));
            node.untried &= ~Board::Cell(move);
            Node child;
            child.move = static_cast<std::uint8_t>(move);
            child.nextSibling = node.firstChild;
            const auto index = static_cast<std::uint32_t>(nodes_.size());
            nodes_[at].firstChild = index;
            position.Play(move);
            child.untried = position.playable();
            Settle(child, position, clock, deadline);
            nodes_.push_back(child);
            path[static_cast<std::size_t>(++depth)] = index;
            moverWins = child.proof == kOpen ? Playout(position) : child.proof == kWon;
            break;
        }
        const std::uint32_t next = Select(node);
        // There is no child to follow, either because none was made or because all are proven won
        // for the opponent, so the node itself is played out.
        if (next == kNone) {
            moverWins = Playout(position);
            break;
        }
        position.Play(nodes_[next].move);
        path[static_cast<std::size_t>(++depth)] = next;
    }
    // The result climbs the path, each node counting it for the side that moved into it; a proof climbs
    // while it settles the parent.
    bool proving = nodes_[path[static_cast<std::size_t>(depth)]].proof != kOpen;
    // The side to move changes at each level: if the last node is lost for its mover, that node
    // gains a win, its parent none and its grandparent one.
    for (int k = depth; k >= 0; --k) {
        Node& node = nodes_[path[static_cast<std::size_t>(k)]];
        if (proving && k < depth && node.proof == kOpen) {
            node.proof = static_cast<std::int8_t>(ProofFromChildren(node));
            proving = node.proof != kOpen;
        }
        ++node.visits;
        if (!moverWins) node.wins += 1;
        moverWins = !moverWins;
    }
}

template <class Layout>
std::uint32_t UctSearch<Layout>::Select(const Node& node) const {
    const float logVisits = std::log(static_cast<float>(node.visits) + 1);
    const auto exploration = static_cast<float>(limits_.exploration);
    std::uint32_t best = kNone;
    float bestScore = 0;
    for (std::uint32_t child = node.firstChild; child != kNone; child = nodes_[child].nextSibling) {
        const Node& option = nodes_[child];
        // A child won for the opponent is a losing move.
        if (option.proof == kWon) continue;
        const float visits = static_cast<float>(option.visits) + 1;
        // The wins already belong to the side choosing here. With 7 parent visits and a child at 2
        // wins in 3 visits, the score is 2/4 + exploration * sqrt(ln 8 / 4), about 0.5 + 0.72 *
        // exploration.
        const float score = option.wins / visits + exploration * std::sqrt(logVisits / visits);
        if (best == kNone || score > bestScore) {
            best = child;
            bestScore = score;
        }
    }
    return best;
}

template <class Layout>
int UctSearch<Layout>::ProofFromChildren(const Node& node) const {
    // One lost child wins the node, but a loss needs every move tried and every child won for the
    // opponent, so an untried move rules it out.
    bool allWon = node.untried.Empty();
    for (std::uint32_t child = node.firstChild; child != kNone; child = nodes_[child].nextSibling) {
        if (nodes_[child].proof == kLost) return kWon;
        if (nodes_[child].proof != kWon) allWon = false;
    }
    return allWon ? kLost : kOpen;
}

template <class Layout>
bool UctSearch<Layout>::Playout(Position position) {
    std::array<int, Board::kBits> cells;
    int count = 0;
    for (Board rest = position.playable(); rest.Any(); rest = rest.WithoutLowest())
        cells[count++] = rest.Lowest();
    // For the side to move in the position passed in: false if nothing is playable, true after one
    // mark, false after two.
    bool moverWins = false;
    for (;;) {
        int pick = -1;
        // Cells that can no longer be marked are dropped only when drawn, the last entry filling
        // the gap. This saves rebuilding the list after each move, and relies on no cell becoming
        // playable again.
        while (count > 0) {
            pick = static_cast<int>(random_.Below(static_cast<std::uint32_t>(count)));
            if (position.playable().Has(cells[pick])) break;
            cells[pick] = cells[--count];
        }
        if (count == 0) return moverWins;
        position.Play(cells[pick]);
        cells[pick] = cells[--count];
        // The side that just marked wins unless the other side can still mark.
        moverWins = !moverWins;
    }
}

template <class Layout>
int UctSearch<Layout>::KnownWinningReplies(const Node& node) const {
    int replies = 0;
    for (std::uint32_t child = node.firstChild; child != kNone; child = nodes_[child].nextSibling) {
        replies += nodes_[child].proof == kLost;
    }
    return replies;
}

template <class Layout>
int UctSearch<Layout>::BestMove() const {
    if (nodes_.empty()) return -1;
    const Node& root = nodes_[0];
    if (root.proof == kWon) {
        const int reply = ReflectionRule<Layout>::Reply(root_);
        if (reply >= 0) return reply;
    }
    std::uint32_t best = kNone;
    auto better = [&](const Node& a, const Node& b) {
        if (root.proof == kWon)
            return (a.proof == kLost) != (b.proof == kLost) ? a.proof == kLost : a.visits > b.visits;
        if (root.proof == kLost) {
            // In a lost position the move with the fewest known refutations is preferred: one with
            // 1 known winning reply beats one with 3, whatever their visits.
            const int ra = KnownWinningReplies(a), rb = KnownWinningReplies(b);
            return ra != rb ? ra < rb : a.visits > b.visits;
        }
        if ((a.proof == kWon) != (b.proof == kWon)) return b.proof == kWon;
        return a.visits > b.visits;
    };
    for (std::uint32_t child = root.firstChild; child != kNone; child = nodes_[child].nextSibling) {
        if (best == kNone || better(nodes_[child], nodes_[best])) best = child;
    }
    if (best != kNone) return nodes_[best].move;
    // Reached when the root has no children, as when Run settles it by rule before any iteration.
    return root_.playable().Any() ? root_.playable().Lowest() : -1;
}

template class UctSearch<NarrowLayout>;
template class UctSearch<WideLayout>;
