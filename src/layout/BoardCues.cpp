#include "layout/BoardCues.h"

#include <algorithm>
#include <cmath>

#include "board/LineGeometry.h"
#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Engine.h"

namespace {

constexpr double kShakeSeconds = 0.36;
constexpr float kShakeReach = 0.14f;  // of the cell's width
constexpr float kShakeSwings = 4;
constexpr double kFlashSeconds = 1;
constexpr float kRingOutset = 0.08f;  // of the cell's width, on each side
constexpr double kTurn = 6.283185307179586;

bool Marked(const Element& cell) {
    return cell.tag == "Selected";
}

Element* ShownBoard() {
    return GsmeController::GridSelected.lock().get();
}

}  // namespace

void BoardCues::Update() {
    Refresh();
    if (overlay && board) {
        overlay->rect = board->rect;
        overlay->scale = board->scale;
    }
    ShowRing();
}

void BoardCues::Pressing(Element& cell) {
    pressed_ = &cell;
    pressedBlocked_ = cell.tag == "Blocked";
}

void BoardCues::Pressed(Element& cell) {
    Refresh();
    pressed_ = nullptr;
    ShowRing();
    if (pressedBlocked_ && cell.tag == "Blocked") Refuse(cell);
    pressedBlocked_ = false;
}

void BoardCues::Refresh() {
    Element* shown = ShownBoard();
    if (!shown) return;
    Element* machine = nullptr;
    bool player = false;
    int added = 0;
    for (const auto& cell : shown->children()) {
        if (!Marked(*cell) || std::find(known_.begin(), known_.end(), cell.get()) != known_.end()) continue;
        known_.push_back(cell.get());
        ++added;
        if (cell.get() == pressed_) {
            player = true;
        } else {
            machine = cell.get();
        }
    }
    // A whole board put back at once: the newest mark is ringed when it is the machine's, which it is when
    // the player is to move.
    if (added > 1 && !player && logic && !logic->moves().empty()) {
        machine = logic->ComputerHasNotGiven ? nullptr
                                             : shown->child(static_cast<std::size_t>(logic->moves().back()));
    }
    const bool againstMachine = GsmeController::SinglePlayer && FlowManager::GameName != "Solitare";
    if (!againstMachine) return;
    if (machine) {
        ringed_ = machine;
    } else if (player) {
        ringed_ = nullptr;
    }
}

void BoardCues::ShowRing() {
    if (!ring) return;
    ring->active = ringed_ != nullptr;
    if (!ringed_) return;
    const Rect cell = InOverlay(*ringed_);
    const float out = cell.w * kRingOutset;
    ring->rect = {cell.x - out, cell.y - out, cell.w + 2 * out, cell.h + 2 * out};
}

Rect BoardCues::InOverlay(const Element& cell) const {
    const Rect world = cell.WorldRect();
    if (!overlay) return world;
    const Rect origin = overlay->WorldRect();
    const float scale = overlay->WorldScale();
    if (scale <= 0) return world;
    return {(world.x - origin.x) / scale, (world.y - origin.y) / scale, world.w / scale, world.h / scale};
}

void BoardCues::Refuse(Element& cell) {
    Element* shown = ShownBoard();
    if (!shown || shown->gridColumns <= 0) return;
    const auto& cells = shown->children();
    const auto at =
        std::find_if(cells.begin(), cells.end(), [&cell](const auto& c) { return c.get() == &cell; });
    if (at == cells.end()) return;
    const int index = static_cast<int>(at - cells.begin());
    for (const LineWindow& window : LineGeometry::WindowsAt(shown->gridColumns, index)) {
        const Element* first = shown->child(static_cast<std::size_t>(window.first));
        const Element* second = shown->child(static_cast<std::size_t>(window.second));
        if (!first || !second || !Marked(*first) || !Marked(*second)) continue;
        Flash(*first);
        Flash(*second);
        break;
    }
    EndShake();
    StartRoutine(Shake(&cell), "Shake");
}

void BoardCues::Flash(const Element& mark) {
    if (!overlay) return;
    Element& flash = overlay->AddChild("RefusalFlash");
    flash.picture = "RefusalFlash";
    flash.rect = InOverlay(mark);
    flash.interactable = false;
    engine().Destroy(flash, kFlashSeconds);
}

void BoardCues::EndShake() {
    StopRoutines("Shake");
    if (shaking_) shaking_->rect = shakeHome_;
    shaking_ = nullptr;
}

Routine BoardCues::Shake(Element* cell) {
    shaking_ = cell;
    shakeHome_ = cell->rect;
    const Micros start = engine().now();
    for (;;) {
        const double t = MicrosToSeconds(engine().now() - start) / kShakeSeconds;
        if (t >= 1) break;
        const float swing = static_cast<float>(std::sin(t * kShakeSwings * kTurn) * (1 - t));
        cell->rect.x = shakeHome_.x + swing * kShakeReach * shakeHome_.w;
        co_await WaitFrame{};
    }
    cell->rect = shakeHome_;
    shaking_ = nullptr;
}
