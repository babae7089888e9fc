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
        if (WinStreak* streak = candidate ? candidate->GetComponent<WinStreak>() : nullptr)
            streak->Winstreak = 0;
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
    if (!machineBoard_.Holds(candidates, TotalAvailableCell)) TakeMachineBoard(candidates);
    const int first = machineBoard_.IndexOf(candidate);
    if (first == kNoCell) return false;
    CellList OccupiedList;
    CellList blockedList;
    OccupiedList.Add(first);
    FindAdjacentForMachine(first, OccupiedList, blockedList);
    // Free cells: the candidates in neither list. The candidate list holds every playable cell, so this
    // is the real playable count minus the playout's marks and blocks. Drawing among them directly gives
    // each free cell the same chance, as repeating draws that miss would.
    CellSet free = machineBoard_.candidates().Without(OccupiedList.members(), blockedList.members());
    int freeCount = free.Count();
    bool lastMark = true;
    while (freeCount > 0) {
        const int cell = free.Nth(engine().RandomRange(0, freeCount));
        OccupiedList.Add(cell);
        --freeCount;
        if (freeCount >= 1) {
            FindAdjacentForMachine(cell, OccupiedList, blockedList);
            free = machineBoard_.candidates().Without(OccupiedList.members(), blockedList.members());
            freeCount = free.Count();
        }
        lastMark = !lastMark;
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
    for (int k = 0; k < 2 && r - k >= 1 && c - k >= 1; ++k)
        DiagonalTopLeft[k] = board.IndexAt(r - 1 - k, c - 1 - k);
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

bool NoTakToLogic::MachineOccupied(const CellList& OccupiedList, int cell) const {
    return OccupiedList.Has(cell) || machineBoard_.selected().Has(cell);
}

bool NoTakToLogic::MachineFree(const CellList& OccupiedList, const CellList& blockedList, int cell) const {
    return machineBoard_.playable().Has(cell) && !OccupiedList.Has(cell) && !blockedList.Has(cell);
}

void NoTakToLogic::MachineAI(const CellList& arrayList, CellList& blockedList,
                             const MachineSlots& DiagonalTopLeft, const MachineSlots& DiagonalBottomLeft,
                             const MachineSlots& DiagonalTopRight, const MachineSlots& DiagonalBottomRight,
                             const MachineSlots& HorizontalRight, const MachineSlots& HorizontalLeft,
                             const MachineSlots& VerticalTop, const MachineSlots& VerticalBottom) {
    // The two other cells of a line of three through the marked cell: an occupied one makes a free one
    // unplayable. Statuses are read at the test, so a cell appended here is not free for later windows.
    auto window = [&](int a, int b) {
        if (a == kNoCell || b == kNoCell) return;
        if (MachineOccupied(arrayList, a) && MachineFree(arrayList, blockedList, b)) {
            blockedList.Add(b);
        } else if (MachineOccupied(arrayList, b) && MachineFree(arrayList, blockedList, a)) {
            blockedList.Add(a);
        }
    };
    window(DiagonalTopLeft[0], DiagonalTopLeft[1]);
    window(DiagonalBottomLeft[0], DiagonalBottomLeft[1]);
    window(DiagonalTopRight[0], DiagonalTopRight[1]);
    window(DiagonalBottomRight[0], DiagonalBottomRight[1]);
    window(HorizontalRight[0], HorizontalRight[1]);
    window(HorizontalLeft[0], HorizontalLeft[1]);
    window(VerticalTop[0], VerticalTop[1]);
    window(VerticalBottom[0], VerticalBottom[1]);
    window(VerticalTop[0], VerticalBottom[0]);
    window(HorizontalLeft[0], HorizontalRight[0]);
    window(DiagonalTopLeft[0], DiagonalBottomRight[0]);
    window(DiagonalTopRight[0], DiagonalBottomLeft[0]);
}
