#include "match/FlowManager.h"
#include "notakto/NoTakToLogic.h"
#include "notakto/WinStreak.h"
#include "platform/Engine.h"

namespace {

constexpr int kNoCell = MachineBoard::kNoCell;
constexpr int kFewestAnalysed = 2;
constexpr int kMostAnalysed = 10;
constexpr int kPlayoutsPerCandidate = 100;

bool Playable(const Element* cell) {
    return cell && cell->tag != "Selected" && cell->tag != "Blocked";
}

int Streak(const Element* cell) {
    const WinStreak* streak = cell ? cell->GetComponent<WinStreak>() : nullptr;
    return streak ? streak->Winstreak : 0;
}

}  // namespace

void NoTakToLogic::FasterCheck() {
    const int total = TotalAvailableCell;
    const bool analysed = total >= kFewestAnalysed && total <= kMostAnalysed;
    if (analysed && ComputerIsGivingFirst && Height == 3) {
        ComputerIsGivingFirst = false;
        if (GridMatrix.size() > 1 && GridMatrix[1].size() > 1) MachineMove(GridMatrix[1][1]);
        return;
    }
    if (analysed) {
        StartAnalysis();
        return;
    }
    const int index = engine().RandomRange(0, total);
    if (index < 0 || index >= static_cast<int>(AvailableCellHolder.size())) return;
    ins = AvailableCellHolder[index];
    if (!Playable(ins)) return;
    MachineMove(ins);
}

void NoTakToLogic::StartAnalysis() {
    InstanceHoldList.clear();
    AiCheckingDoneForAll = 0;
    StopRoutines("SpecialAiCheckForComputer");
    StopRoutines("HundredCheck");
    machineBoard_.Forget();
    for (int i = 0; i < TotalAvailableCell && i < static_cast<int>(AvailableCellHolder.size()); ++i) {
        Element* candidate = AvailableCellHolder[i];
        if (!Playable(candidate)) continue;
        InstanceHoldList.push_back(candidate);
        if (!candidate->GetComponent<WinStreak>()) candidate->AddComponent<WinStreak>();
        StartRoutine(SpecialAiCheckForComputer(candidate, InstanceHoldList), "SpecialAiCheckForComputer");
    }
}

Routine NoTakToLogic::SpecialAiCheckForComputer(Element* obj, std::vector<Element*>& ObjLst) {
    co_await WaitFrame{};
    for (int i = 0; i < kPlayoutsPerCandidate; ++i) StartRoutine(HundredCheck(obj, ObjLst), "HundredCheck");
}

Routine NoTakToLogic::HundredCheck(Element* obj, std::vector<Element*>& ObjLst) {
    co_await WaitFrame{};
    if (Playout(obj, ObjLst)) {
        if (WinStreak* streak = obj->GetComponent<WinStreak>()) ++streak->Winstreak;
    }
    ++AiCheckingDoneForAll;
}

void NoTakToLogic::Update() {
    if (AiCheckingDoneForAll < 10 * TotalAvailableCell) return;
    if (!StartIsClear) return;
    if (FlowManager::GameName != "NoTak") return;
    if (GameOver) return;
    AiCheckingDoneForAll = 0;
    StopRoutines("SelectSuitableCell");
    if (TotalAvailableCell >= 1) StartRoutine(SelectSuitableCell(), "SelectSuitableCell");
}

Routine NoTakToLogic::SelectSuitableCell() {
    co_await WaitFrame{};
    AiCheckingDoneForAll = 0;
    if (InstanceHoldList.empty() || !InstanceHoldList[0]) co_return;
    // Only a strictly higher count replaces the best, so ties go to the earliest candidate.
    Element* best = InstanceHoldList[0];
    for (std::size_t i = 1; i < InstanceHoldList.size(); ++i) {
        if (Streak(best) < Streak(InstanceHoldList[i])) best = InstanceHoldList[i];
    }
    MachineMove(best);
    for (Element* candidate : InstanceHoldList) {
        WinStreak* streak = candidate ? candidate->GetComponent<WinStreak>() : nullptr;
        if (streak) streak->Winstreak = 0;
    }
}

void NoTakToLogic::MachineMove(Element* cell) {
    MakeSlectionInBoard("Machine", cell);
    SuperAI(false, nullptr);
    CheckIfWinOrLoss();
}

void NoTakToLogic::TakeMachineBoard(const std::vector<Element*>& candidates) {
    machineBoard_.Take(GridMatrix, Height, candidates, TotalAvailableCell);
}

bool NoTakToLogic::Playout(Element* candidate, const std::vector<Element*>& candidates) {
    if (!machineBoard_.TakenFor(candidates, TotalAvailableCell)) TakeMachineBoard(candidates);
    const MachineBoard& board = machineBoard_;
    const int first = board.IndexOf(candidate);
    if (first == kNoCell || !board.candidates().Has(first)) return false;
    // The free cells, kept packed so that a draw takes one directly: only candidates ever enter the lists,
    // and after a recount the candidates are the playable cells, so their number is the playable count less
    // the playout's marks and blocks. Each free cell has the same chance, as with draws over the whole list
    // repeated until one hits a free cell.
    std::array<int, MachineBoard::kMaxCells> freeCells;
    std::array<int, MachineBoard::kMaxCells> slotOf;
    int freeCount = board.candidateCount();
    for (int rank = 0; rank < freeCount; ++rank) {
        freeCells[rank] = board.Candidate(rank);
        slotOf[freeCells[rank]] = rank;
    }
    const auto take = [&](int cell) {
        const int slot = slotOf[cell];
        freeCells[slot] = freeCells[--freeCount];
        slotOf[freeCells[slot]] = slot;
    };
    CellList OccupiedList;
    CellList blockedList;
    bool lastMark = false;
    for (int cell = first; cell != kNoCell;) {
        OccupiedList.Add(cell);
        take(cell);
        lastMark = !lastMark;
        // A scan whose lines cannot block anything, or after which the playout ends anyway, is skipped.
        if (freeCount >= 1 && board.CanBlock(cell)) {
            const int before = blockedList.Count();
            FindAdjacentForMachine(cell, OccupiedList, blockedList);
            for (int i = before; i < blockedList.Count(); ++i) take(blockedList[i]);
        }
        cell = freeCount == 0 ? kNoCell : freeCells[freeCount == 1 ? 0 : engine().RandomRange(0, freeCount)];
    }
    return lastMark;
}

void NoTakToLogic::FindAdjacentForMachine(int Selected, CellList& OccupiedList, CellList& blockedList) {
    const MachineBoard& board = machineBoard_;
    const int n = board.side();
    const int r = board.Contains(Selected) ? board.Row(Selected) : 0;
    const int c = board.Contains(Selected) ? board.Column(Selected) : 0;
    MachineSlots DiagonalTopLeft{kNoCell, kNoCell};
    MachineSlots DiagonalTopRight{kNoCell, kNoCell};
    MachineSlots DiagonalBottomLeft{kNoCell, kNoCell};
    MachineSlots DiagonalBottomRight{kNoCell, kNoCell};
    MachineSlots HorizontalRight{kNoCell, kNoCell};
    MachineSlots HorizontalLeft{kNoCell, kNoCell};
    MachineSlots VerticalTop{kNoCell, kNoCell};
    MachineSlots VerticalBottom{kNoCell, kNoCell};
    for (int k = 0; k < 2 && r - k >= 1 && c - k >= 1; ++k) {
        DiagonalTopLeft[k] = board.IndexAt(r - 1 - k, c - 1 - k);
    }
    for (int k = 0; k < 2 && r - k >= 1 && c + k < n - 1; ++k) {
        DiagonalTopRight[k] = board.IndexAt(r - 1 - k, c + 1 + k);
    }
    for (int k = 0; k < 2 && c - k >= 1 && r + k < n - 1; ++k) {
        DiagonalBottomLeft[k] = board.IndexAt(r + 1 + k, c - 1 - k);
    }
    for (int k = 0; k < 2 && r + k < n - 1 && c + k < n - 1; ++k) {
        DiagonalBottomRight[k] = board.IndexAt(r + 1 + k, c + 1 + k);
    }
    for (int k = 0; k < 2 && c + k < n - 1; ++k) HorizontalRight[k] = board.IndexAt(r, c + 1 + k);
    for (int k = 0; k < 2 && c - k >= 1; ++k) HorizontalLeft[k] = board.IndexAt(r, c - 1 - k);
    for (int k = 0; k < 2 && r - k >= 1; ++k) VerticalTop[k] = board.IndexAt(r - 1 - k, c);
    for (int k = 0; k < 2 && r + k < n - 1; ++k) VerticalBottom[k] = board.IndexAt(r + 1 + k, c);
    MachineAI(OccupiedList, blockedList, DiagonalTopLeft, DiagonalBottomLeft, DiagonalTopRight,
              DiagonalBottomRight, HorizontalRight, HorizontalLeft, VerticalTop, VerticalBottom);
}

void NoTakToLogic::MachineAI(const CellList& arrayList, CellList& blockedList,
                             const MachineSlots& DiagonalTopLeft, const MachineSlots& DiagonalBottomLeft,
                             const MachineSlots& DiagonalTopRight, const MachineSlots& DiagonalBottomRight,
                             const MachineSlots& HorizontalRight, const MachineSlots& HorizontalLeft,
                             const MachineSlots& VerticalTop, const MachineSlots& VerticalBottom) {
    // The two other cells of a line of three through the marked cell: an occupied one ("Selected" or in
    // arrayList) makes a free one (a candidate in neither list) unplayable. A cell appended here is no longer
    // free for the later windows.
    const CellSet occupied = arrayList.members().With(machineBoard_.selected());
    CellSet freeNow = machineBoard_.candidates().Without(arrayList.members()).Without(blockedList.members());
    const int windows[12][2] = {{DiagonalTopLeft[0], DiagonalTopLeft[1]},
                                {DiagonalBottomLeft[0], DiagonalBottomLeft[1]},
                                {DiagonalTopRight[0], DiagonalTopRight[1]},
                                {DiagonalBottomRight[0], DiagonalBottomRight[1]},
                                {HorizontalRight[0], HorizontalRight[1]},
                                {HorizontalLeft[0], HorizontalLeft[1]},
                                {VerticalTop[0], VerticalTop[1]},
                                {VerticalBottom[0], VerticalBottom[1]},
                                {VerticalTop[0], VerticalBottom[0]},
                                {HorizontalLeft[0], HorizontalRight[0]},
                                {DiagonalTopLeft[0], DiagonalBottomRight[0]},
                                {DiagonalTopRight[0], DiagonalBottomLeft[0]}};
    for (const auto& window : windows) {
        const int a = window[0];
        const int b = window[1];
        if (a == kNoCell || b == kNoCell) continue;
        // Exactly one of the two must be free, and the other occupied.
        const bool aFree = freeNow.Has(a);
        if (aFree == freeNow.Has(b)) continue;
        const int blocked = aFree ? a : b;
        if (!occupied.Has(aFree ? b : a)) continue;
        blockedList.Add(blocked);
        freeNow.Remove(blocked);
    }
}
