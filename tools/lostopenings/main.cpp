// Writes src/board/LostOpeningsData.h: every position of FEWEST to MOST marks on SIDE x SIDE that is lost
// for the side to move, by exact search, each once for its eight images (its least image). Run by hand after
// a change to the exact search; see the README.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "board/BitPosition.h"
#include "board/BoardSymmetry.h"
#include "board/GrundySolver.h"

namespace {

using Solver = GrundySolver<NarrowLayout>;

// Every position reached by placing marks on free cells in increasing order, from first on.
void Visit(const LineBoard& board, int first, int marksLeft, std::uint64_t marks, Solver& solver,
           std::set<std::uint64_t>& seen, std::vector<std::uint64_t>& lost) {
    if (marksLeft == 0) {
        const std::uint64_t least = BoardSymmetry::Least(board.side(), marks).marks;
        if (!seen.insert(least).second) return;
        if (solver.Wins(BitPosition<NarrowLayout>::FromBoard(board)) == 0) lost.push_back(least);
        return;
    }
    for (int cell = first; cell < board.cellCount(); ++cell) {
        if (!board.IsFree(cell)) continue;
        LineBoard next = board;
        next.Place(cell);
        Visit(next, cell + 1, marksLeft - 1, marks | std::uint64_t{1} << cell, solver, seen, lost);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int side = argc == 4 ? std::atoi(argv[1]) : 0;
    const int fewest = argc == 4 ? std::atoi(argv[2]) : 0, most = argc == 4 ? std::atoi(argv[3]) : 0;
    if (side < 3 || side > 6 || fewest < 1 || most < fewest || most > 4) {
        std::fprintf(stderr,
                     "usage: notakto_lost_openings SIDE FEWEST MOST > src/board/LostOpeningsData.h\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    GrundyTable table(std::size_t{256} << 20);
    Solver solver(table);
    std::set<std::uint64_t> seen;
    std::vector<std::uint64_t> lost;
    for (int marks = fewest; marks <= most; ++marks) Visit(LineBoard(side), 0, marks, 0, solver, seen, lost);
    const std::set<std::uint64_t> sorted(lost.begin(), lost.end());
    std::printf(
        "#pragma once\n#include <cstdint>\n\n"
        "// Written by tools/lostopenings (notakto_lost_openings %d %d %d): the least images of the\n"
        "// positions of %d to %d marks on %d x %d that are lost for the side to move.\n"
        "constexpr int kLostOpeningsSide = %d;\n"
        "constexpr int kLostOpeningsFewest = %d;\n"
        "constexpr int kLostOpeningsMost = %d;\n"
        "// clang-format off\n"
        "constexpr std::uint64_t kLostOpenings[] = {\n",
        side, fewest, most, fewest, most, side, side, side, fewest, most);
    for (std::uint64_t least : sorted)
        std::printf("    0x%llxull,\n", static_cast<unsigned long long>(least));
    std::printf("};\n// clang-format on\n");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "lost openings: %zu positions, %zu lost, %.0f s\n", seen.size(), sorted.size(),
                 seconds);
    return 0;
}
