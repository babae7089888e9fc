/*
 * Checks the stored opening tables against the exact solver, entry by entry on 5 x 5 and by sample
 * on 6 x 6, and checks their byte format. A record pairs a bit mask of marks with an entry:
 * whether the player to move wins, the cell to play, and counts of winning moves or replies.
 * BoardOf turns a mask back into a board, which the solver analyses afresh before and after the
 * stored move. One test goes through the move search, to see that a position just outside the
 * table is answered from the entries one mark further on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "TickingClock.h"
#include "board/BitPosition.h"
#include "board/GrundySolver.h"
#include "board/MoveSearch.h"
#include "board/OpeningTable.h"

namespace {

using Position = BitPosition<NarrowLayout>;

// Bit n of the mask stands for cell n. Only marks are needed, because Place blocks the completing
// cells itself: 0b11 on side 6 marks 0 and 1 and blocks 2.
LineBoard BoardOf(int side, std::uint64_t marks) {
    LineBoard board(side);
    for (int cell = 0; cell < side * side; ++cell) {
        if ((marks >> cell) & 1) board.Place(cell);
    }
    return board;
}

int MarkCount(std::uint64_t marks) {
    return __builtin_popcountll(marks);
}

TEST(OpeningTable, TheBuiltInTablesHoldTheExpertsOpenings) {
    EXPECT_TRUE(OpeningTable::Builtin(4).records().empty());
    EXPECT_TRUE(OpeningTable::Builtin(7).records().empty());
    const OpeningTable& table = OpeningTable::Builtin(6);
    ASSERT_EQ(table.side(), 6);
    EXPECT_EQ(table.marksBelow(), 6);
    EXPECT_GT(table.records().size(), 2500u);
    OpeningTable::Entry entry;
    ASSERT_TRUE(table.Find(LineBoard(6), entry));
    EXPECT_FALSE(entry.wins) << "6 x 6 is a second player's win";
    // Every first mark, as the second player meets it, is a win.
    for (int cell = 0; cell < 36; ++cell) {
        LineBoard first(6);
        first.Place(cell);
        ASSERT_TRUE(table.Find(first, entry)) << cell;
        EXPECT_TRUE(entry.wins);
        EXPECT_TRUE(first.IsFree(entry.cell));
    }
}

// The entry against the live exact search: the outcome, a winning move that wins, a loss's move with the
// fewest winning replies and its count, and (when asked) a won position's number of winning moves.
void ExpectTheLiveSearchAgrees(GrundySolver<NarrowLayout>& solver, int side,
                               const OpeningTable::Record& record, bool countWinningMoves) {
    const LineBoard board = BoardOf(side, record.marks);
    const Position position = Position::FromBoard(board);
    ExactAnalysis live;
    // A failed ASSERT leaves only this helper, not the calling test, so the caller goes on to its
    // next record.
    ASSERT_TRUE(solver.Analyse(position, live, ExactAnalysis::Detail::kDecision));
    const OpeningTable::Entry& entry = record.entry;
    ASSERT_EQ(entry.wins, live.wins);
    ASSERT_TRUE(board.IsFree(entry.cell));
    // The entry holds a board index, but After takes a bit of the position's layout, so the cell
    // is converted first.
    const Position after = position.After(position.geometry().BitOf(entry.cell));
    ExactAnalysis reply;
    ASSERT_TRUE(solver.Analyse(after, reply, ExactAnalysis::Detail::kEveryMove));
    if (entry.wins) {
        EXPECT_FALSE(reply.wins) << "the move wins";
        // The count needs a further analysis of the same position in every-move detail, so it is
        // made only when the caller asks.
        if (countWinningMoves) {
            ExactAnalysis every;
            ASSERT_TRUE(solver.Analyse(position, every, ExactAnalysis::Detail::kEveryMove));
            EXPECT_EQ(entry.winningMoves, every.WinningMoves());
        }
    } else {
        // In a lost position each move leaves the opponent some winning replies; the stored move
        // must leave exactly the stored number, and the solver's own best move must leave the same
        // number.
        EXPECT_EQ(entry.winningReplies, reply.WinningMoves());
        EXPECT_EQ(entry.winningReplies, live.moves[static_cast<std::size_t>(live.best)].winningReplies)
            << "no move leaves fewer";
    }
}

TEST(OpeningTable, EveryFiveByFiveEntryAgreesWithTheLiveSearch) {
    const OpeningTable& table = OpeningTable::Builtin(5);
    ASSERT_EQ(table.side(), 5);
    EXPECT_EQ(table.marksBelow(), 3);
    ASSERT_GT(table.records().size(), 10u);
    GrundyTable memory(std::size_t{4} << 20);
    GrundySolver<NarrowLayout> solver(memory);
    for (const OpeningTable::Record& record : table.records())
        ExpectTheLiveSearchAgrees(solver, 5, record, true);
}

TEST(OpeningTable, SampledSixBySixEntriesAgreeWithTheLiveSearch) {
    const OpeningTable& table = OpeningTable::Builtin(6);
    std::vector<OpeningTable::Record> deep;
    for (const OpeningTable::Record& record : table.records()) {
        if (MarkCount(record.marks) >= 4) deep.push_back(record);
    }
    ASSERT_FALSE(deep.empty());
    std::mt19937 random(6);
    GrundyTable memory(std::size_t{4} << 20);
    GrundySolver<NarrowLayout> solver(memory);
    for (int sample = 0; sample < 12; ++sample) {
        ExpectTheLiveSearchAgrees(solver, 6, deep[random() % deep.size()], sample < 2);
    }
}

TEST(OpeningTable, AnswersTheOpponentsTurnOneMoveBefore) {
    // The Expert moves first; after its table moves at 0 and 2 marks, the opponent's position is answered
    // from the entries one move on (a reply is taken that leads to a position not in the table itself).
    const OpeningTable& table = OpeningTable::Builtin(6);
    OpeningTable::Entry entry;
    ASSERT_TRUE(table.Find(LineBoard(6), entry));
    LineBoard opened(6);
    opened.Place(entry.cell);
    LineBoard board;
    // A default board has side 0, which serves as the sign that no position has been found yet and
    // ends the loop once one is assigned.
    for (int reply = 0; reply < 36 && board.side() == 0; ++reply) {
        if (!opened.IsFree(reply)) continue;
        LineBoard next = opened;
        next.Place(reply);
        ASSERT_TRUE(table.Find(next, entry));
        next.Place(entry.cell);
        // Here next has three marks: the table's opening, a reply and the table's answer.
        if (!table.Find(next, entry)) board = next;
    }
    ASSERT_EQ(board.side(), 6);
    TickingClock clock;
    MoveSearch::Options options;
    options.budgetMicros = 1000;
    const MoveAdvice advice = MoveSearch::Decide(board, clock, options);
    EXPECT_EQ(advice.source, MoveAdvice::Source::kOpeningTable);
    int fewest = 36;
    for (int cell = 0; cell < 36; ++cell) {
        if (!board.IsFree(cell)) continue;
        LineBoard next = board;
        next.Place(cell);
        ASSERT_TRUE(table.Find(next, entry));
        // Counts the opponent's winning moves after each candidate; a position the opponent loses
        // counts as 0, so a winning move always beats a losing one.
        fewest = std::min(fewest, entry.wins ? entry.winningMoves : 0);
    }
    LineBoard after = board;
    after.Place(advice.cell);
    ASSERT_TRUE(table.Find(after, entry));
    EXPECT_EQ(advice.verdict == MoveAdvice::Verdict::kWin, !entry.wins);
    EXPECT_EQ(entry.wins ? entry.winningMoves : 0, fewest);
    if (entry.wins) {
        EXPECT_EQ(advice.winningReplies, entry.winningMoves);
    }
}

TEST(OpeningTable, ReadsWhatItWritesAndNothingElse) {
    // The records go in with the larger mask first, so reading 0b1 back at index 0 shows that they
    // are put in order of their marks.
    const std::vector<OpeningTable::Record> records = {{0b11, {false, 5, 2, 0}}, {0b1, {true, 7, 0, 3}}};
    const std::vector<unsigned char> bytes = OpeningTable::Encode(6, 6, records);
    const OpeningTable table(bytes.data(), bytes.size());
    ASSERT_EQ(table.records().size(), 2u);
    EXPECT_EQ(table.records()[0].marks, 0b1u) << "kept in order";
    EXPECT_EQ(table.records()[0].entry.cell, 7);
    EXPECT_EQ(table.records()[0].entry.winningMoves, 3);
    EXPECT_EQ(table.records()[1].entry.winningReplies, 2);
    // Cut short, changed or empty bytes give an empty table.
    for (std::size_t size : {std::size_t{0}, std::size_t{11}, bytes.size() - 1}) {
        EXPECT_TRUE(OpeningTable(bytes.data(), size).records().empty()) << size;
    }
    std::vector<unsigned char> changed = bytes;
    changed[0] = 'X';
    EXPECT_TRUE(OpeningTable(changed.data(), changed.size()).records().empty());
    changed = bytes;
    changed[5] = 9;
    EXPECT_TRUE(OpeningTable(changed.data(), changed.size()).records().empty()) << "a side beyond 6";
    EXPECT_TRUE(OpeningTable(nullptr, 100).records().empty());
    // A board whose blocked cells do not follow from its marks is not looked up.
    CellSet marked, blocked;
    // No two marks account for this block. The empty 6 x 6 board is in the table, so the refusal
    // comes from the block alone.
    blocked.Add(20);
    OpeningTable::Entry entry;
    EXPECT_FALSE(OpeningTable::Builtin(6).Find(LineBoard(6, marked, blocked), entry));
}

}  // namespace
