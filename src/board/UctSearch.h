#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/BitPosition.h"
#include "board/GrundySolver.h"
#include "board/SearchClock.h"
#include "board/SearchRandom.h"

// The bounded search of positions beyond the exact search's reach: a tree of moves grown by upper
// confidence bounds (UCT) over random playouts, whose nodes are proven won or lost where the game ends,
// where the odd boards' reflection rule applies, and where the exact search settles them once few cells
// are playable; proofs climb the tree (a node with a lost child is won, one whose children are all won is
// lost). It runs by the clock in as many calls as wanted, keeping its tree between them.
template <class Layout>
class UctSearch {
  public:
    using Board = BitBoard<Layout>;
    using Position = BitPosition<Layout>;

    struct Limits {
        // The exact search is tried on nodes with at most this many playable cells.
        int exactPlayable = 30;
        // The regions an exact try may search at first; each later try on the node may search twice more.
        std::int64_t exactWork = 200;
        // The tree's memory; once it is full, leaves are no longer expanded.
        std::size_t treeBytes = std::size_t{16} << 20;
        double exploration = 0.8;
    };
    // A node's proof, for the side to move there.
    static constexpr int kWon = 1, kOpen = 0, kLost = -1;

    UctSearch(GrundySolver<Layout>& exact, const Limits& limits);

    // A new tree for the root, with the random numbers seeded.
    void Start(const Position& root, std::uint64_t seed);
    // Grows the tree until the clock reads the deadline or the root is proven.
    void Run(const SearchClock& clock, std::int64_t deadline);

    int proof() const { return nodes_.empty() ? kOpen : nodes_[0].proof; }
    // The move to play (a bit), or -1 when the root has no move: a proven win, the loss that leaves the
    // fewest known winning replies, or else the move most searched.
    int BestMove() const;
    std::int64_t iterations() const { return iterations_; }
    std::size_t bytes() const { return nodes_.capacity() * sizeof(Node); }

  private:
    static constexpr std::uint32_t kNone = 0xffffffffu;
    struct Node {
        Board untried;
        std::uint32_t firstChild = kNone;
        std::uint32_t nextSibling = kNone;
        std::uint32_t visits = 0;
        // Playouts won by the side that moved into the node.
        float wins = 0;
        std::uint8_t move = 0;
        std::int8_t proof = kOpen;
        // Exact tries made on the node.
        std::uint8_t tries = 0;
    };

    void Iterate(const SearchClock& clock, std::int64_t deadline);
    // A new node for the position reached: proven where the game ends or a rule or the exact search
    // settles it.
    void Settle(Node& node, const Position& position, const SearchClock& clock, std::int64_t deadline);
    void TryExact(Node& node, const Position& position, const SearchClock& clock, std::int64_t deadline);
    std::uint32_t Select(const Node& node) const;
    // Whether the side to move wins a random playout from the position.
    bool Playout(Position position);
    // The node's proof from its children's: won with a lost child, lost when every move's child is won.
    int ProofFromChildren(const Node& node) const;
    int KnownWinningReplies(const Node& node) const;

    GrundySolver<Layout>& exact_;
    SearchRandom random_;
    Limits limits_;
    Position root_;
    std::vector<Node> nodes_;
    std::size_t maxNodes_;
    std::int64_t iterations_ = 0;
};
