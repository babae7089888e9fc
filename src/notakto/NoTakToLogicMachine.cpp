#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "notakto/WinStreak.h"
#include "platform/Engine.h"

namespace {

constexpr int kFewestAnalysed = 2;
constexpr int kMostAnalysed = 10;
constexpr int kPlayoutsPerCandidate = 100;

int Streak(const Element* cell) {
    const WinStreak* streak = cell ? cell->GetComponent<WinStreak>() : nullptr;
    return streak ? streak->Winstreak : 0;
}

}  // namespace

void NoTakToLogic::FasterCheck() {
    if (GsmeController::MachineLevel == "expert") {
        ExpertCheck();
        return;
    }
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
    if (!IsPlayable(ins)) return;
    MachineMove(ins);
}

void NoTakToLogic::StartAnalysis() {
    InstanceHoldList.clear();
    AiCheckingDoneForAll = 0;
    StopRoutines("SpecialAiCheckForComputer");
    StopRoutines("HundredCheck");
    for (int i = 0; i < TotalAvailableCell && i < static_cast<int>(AvailableCellHolder.size()); ++i) {
        Element* candidate = AvailableCellHolder[i];
        if (!IsPlayable(candidate)) continue;
        InstanceHoldList.push_back(candidate);
        if (!candidate->GetComponent<WinStreak>()) candidate->AddComponent<WinStreak>();
        StartRoutine(SpecialAiCheckForComputer(candidate, InstanceHoldList), "SpecialAiCheckForComputer");
    }
    PreparePlayouts(InstanceHoldList);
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

void NoTakToLogic::PreparePlayouts(const std::vector<Element*>& candidates) {
    playouts_.Prepare(grid_, board_, candidates);
}

bool NoTakToLogic::Playout(Element* candidate, const std::vector<Element*>& candidates) {
    if (!playouts_.PreparedFor(board_, candidates)) PreparePlayouts(candidates);
    const int rank = playouts_.RankOf(candidate);
    if (rank < 0) return false;
    Engine& engine = this->engine();
    return playouts_.playouts().Run(rank, [&engine](int count) { return engine.RandomRange(0, count); });
}

void NoTakToLogic::FindAdjacentForMachine(int Selected, CellList& OccupiedList, CellList& blockedList) {
    const Neighbourhood& around =
        LineGeometry::Around(board_.side(), board_.Contains(Selected) ? Selected : 0);
    MachineAI(OccupiedList, blockedList, around.slots[kDiagonalTopLeft], around.slots[kDiagonalBottomLeft],
              around.slots[kDiagonalTopRight], around.slots[kDiagonalBottomRight],
              around.slots[kHorizontalRight], around.slots[kHorizontalLeft], around.slots[kVerticalTop],
              around.slots[kVerticalBottom]);
}

void NoTakToLogic::MachineAI(const CellList& arrayList, CellList& blockedList,
                             const MachineSlots& DiagonalTopLeft, const MachineSlots& DiagonalBottomLeft,
                             const MachineSlots& DiagonalTopRight, const MachineSlots& DiagonalBottomRight,
                             const MachineSlots& HorizontalRight, const MachineSlots& HorizontalLeft,
                             const MachineSlots& VerticalTop, const MachineSlots& VerticalBottom) {
    // The playout's position: cells of arrayList count as marked, cells of blockedList as blocked.
    const LineBoard position(board_.side(), board_.marked().With(arrayList.members()),
                             board_.blocked().With(blockedList.members()));
    Neighbourhood around;
    around.slots[kDiagonalTopLeft] = DiagonalTopLeft;
    around.slots[kDiagonalTopRight] = DiagonalTopRight;
    around.slots[kDiagonalBottomLeft] = DiagonalBottomLeft;
    around.slots[kDiagonalBottomRight] = DiagonalBottomRight;
    around.slots[kVerticalTop] = VerticalTop;
    around.slots[kVerticalBottom] = VerticalBottom;
    around.slots[kHorizontalLeft] = HorizontalLeft;
    around.slots[kHorizontalRight] = HorizontalRight;
    for (int blocked : position.Blocks(LineGeometry::Windows(around))) blockedList.Add(blocked);
}
