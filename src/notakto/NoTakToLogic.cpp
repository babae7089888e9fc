#include "notakto/NoTakToLogic.h"

#include "match/AudioManager.h"
#include "match/FlowManager.h"
#include "match/GsmeController.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/SoundSource.h"
#include "platform/ValueFormat.h"
#include "sharing/ScreenShotTaker.h"
#include "sharing/SocialRedirects.h"
#include "solitaire/SolitaireLogic.h"

int NoTakToLogic::row = 0;
int NoTakToLogic::col = 0;

namespace {

bool Playable(const Element* cell) {
    return cell->tag != "Selected" && cell->tag != "Blocked";
}

std::vector<Element*> Flatten(const std::vector<std::vector<Element*>>& grid) {
    std::vector<Element*> cells;
    for (const auto& line : grid) cells.insert(cells.end(), line.begin(), line.end());
    return cells;
}

std::vector<Element*> SlotList(const NoTakToLogic::Slots& slots) {
    return {slots[0], slots[1]};
}

}  // namespace

void NoTakToLogic::Start() {
    StartRoutine(StartSequence());
}

bool NoTakToLogic::HasBoard() const {
    return GamePanel && row > 0 && row == col &&
           GamePanel->childCount() >= static_cast<std::size_t>(row * col);
}

Routine NoTakToLogic::StartSequence() {
    if (FlowManager::GameName == "Solitare") {
        StartIsClear = true;
        co_return;
    }
    // No board panel was handed over (an unknown board size): the game stays inert.
    if (!HasBoard()) co_return;
    if (solitaire && solitaire->NumberText) solitaire->NumberText->active = false;
    for (int i = 0; i < row * col; ++i)
        GamePanel->child(static_cast<std::size_t>(i))->picture = unSelectedSprite;
    co_await WaitSeconds{0.2};

    FirstUserTurn = GsmeController::FristPlayerName == "First";
    Height = row;
    width = col;
    GridMatrix.assign(static_cast<std::size_t>(Height),
                      std::vector<Element*>(static_cast<std::size_t>(width)));
    AvailableCellHolder.assign(static_cast<std::size_t>(row * col), nullptr);
    for (int r = 0; r < Height; ++r) {
        for (int c = 0; c < width; ++c) {
            GridMatrix[r][c] = GamePanel->child(static_cast<std::size_t>(k));
            ++k;
        }
    }
    TotalAvailableCell = Height * width;
    ShowCount();
    co_await WaitSeconds{0.2};

    if (GsmeController::SinglePlayer && GsmeController::FristPlayerName == "Second") {
        ComputerHasNotGiven = true;
        ComputerIsGivingFirst = true;
        PossibilityCheckForMachine();
        FasterCheck();
    }
    StartIsClear = true;
}

void NoTakToLogic::Reset() {
    engine().LoadScene("GamePlay");
}

void NoTakToLogic::ShowCount() {
    if (AvailableCellCount)
        AvailableCellCount->text = "Available Cell: " + std::to_string(TotalAvailableCell);
}

bool NoTakToLogic::InGrid(const Element* cell) const {
    if (!cell) return false;
    for (const auto& line : GridMatrix) {
        for (const Element* entry : line) {
            if (entry == cell) return true;
        }
    }
    return false;
}

void NoTakToLogic::FindAdjacent(Element* Selected) {
    GridMirror(GridMatrix, Height).Scan(Selected, GridMirror::FieldsOf(*this));
}

void NoTakToLogic::SuperAI(bool JustChecking, std::vector<Element*>* arrayList) {
    if (TotalAvailableCell < 1) return;
    MachineStillNotGiven = true;
    // The windows through the scanned mark, read from the direction arrays; the board's line rule says
    // which of their cells to block.
    const GridMirror grid(GridMatrix, Height);
    const GridMirror::Reading scanned = grid.Read(GridMirror::FieldsOf(*this));
    if (!JustChecking) {
        for (int cell : scanned.board.Blocks(scanned.windows)) MakeSlectionInBoard("Computer", grid.At(cell));
    } else if (arrayList) {
        for (int cell : scanned.board.Threats(scanned.windows)) arrayList->push_back(grid.At(cell));
    }
    MachineStillNotGiven = false;
    FlashOut();
    PossibilityCheckForMachine();
}

void NoTakToLogic::PossibilityCheckForMachine() {
    MainHolder = 0;
    for (int r = 0; r < Height; ++r) {
        for (int c = 0; c < width; ++c) {
            Element* cell = GridMatrix[r][c];
            if (Playable(cell)) AvailableCellHolder[static_cast<std::size_t>(MainHolder++)] = cell;
        }
    }
    TotalAvailableCell = MainHolder;
    ShowCount();
}

void NoTakToLogic::FlashOut() {
    GridMirror::Empty(GridMirror::FieldsOf(*this));
}

void NoTakToLogic::UserTurn(Element* gmObj) {
    if (ClickAud) ClickAud->Play();
    if (FlowManager::GameName == "Solitare") {
        if (solitaire) solitaire->UserTurn(gmObj);
        return;
    }
    if (!StartIsClear || !InGrid(gmObj)) return;
    if (gmObj->tag == "Selected" || gmObj->tag == "Blocked") return;
    if (MachineStillNotGiven || InputIsNotAllowed || ComputerHasNotGiven) return;
    if (GsmeController::SinglePlayer) {
        machineTurn = true;
        MakeSlectionInBoard("User", gmObj);
        ComputerHasNotGiven = true;
        PossibilityCheckForMachine();
    } else {
        MakeSlectionInBoard(FirstUserTurn ? "First" : "Second", gmObj);
        FirstUserTurn = !FirstUserTurn;
    }
    SuperAI(false, nullptr);
    CheckIfWinOrLoss();
    if (!GameOver && GsmeController::SinglePlayer) FasterCheck();
}

void NoTakToLogic::MakeSlectionInBoard(const std::string& member, Element* gmObj) {
    if (TotalAvailableCell < 1 || !gmObj) return;
    const bool mark = member == "User" || member == "Machine" || member == "First" || member == "Second";
    if (mark) {
        gmObj->picture = UserSprite;
        gmObj->tag = "Selected";
        if (member == "Machine") {
            machineTurn = false;
            ComputerHasNotGiven = false;
            Blink(*gmObj, true);
        }
    } else if (member == "Computer") {
        MachineStillNotGiven = false;
        gmObj->picture = MachineSprite;
        Blink(*gmObj, false);
        gmObj->tag = "Blocked";
    } else {
        // Not a placement member: nothing is placed, so nothing is counted either.
        return;
    }
    --TotalAvailableCell;
    ShowCount();
    if (mark) FindAdjacent(gmObj);
}

void NoTakToLogic::Blink(Element& cell, bool machine) {
    if (!blink) return;
    Element& copy = engine().Instantiate(*blink, cell);
    if (machine) copy.color = Color::Blue();
    copy.rect = {0, 0, cell.rect.w, cell.rect.h};
    copy.active = true;
    engine().Destroy(copy, 1.0);
}

void NoTakToLogic::CheckIfWinOrLoss() {
    GameOver = false;
    StartRoutine(GameOverWindow(), "GameOverWindow");
}

Routine NoTakToLogic::GameOverWindow() {
    std::string result;
    co_await WaitFrame{};
    if (TotalAvailableCell != 0 || GameOver) {
        FlashOut();
        co_return;
    }
    ScreenShotTaker::TakeScreenShotNow(engine(), engine().ScreenHeight(), engine().ScreenWidth());
    InputIsNotAllowed = true;
    GameOver = true;
    result = ShowOutcome();
    // The board stays visible under the outcome for a second before the game-over panel comes in.
    co_await WaitSeconds{1};
    if (GameOverPanel) {
        if (auto* slide = GameOverPanel->GetComponent<Animator>()) slide->SetBool("GameOver", true);
    }
    SocialRedirects::WriteShareLinks(result);
    FlashOut();
}

std::string NoTakToLogic::ShowOutcome() {
    static const std::string kWon = "I%20Won%20In%20NoTakTo,Can%20You?";
    static const std::string kLost = "I%20Lose%20In%20NoTakTo,but%20Can%20You%20Win?";
    auto show = [](Element* element) {
        if (element) element->active = true;
    };
    auto say = [](Element* label, const char* text) {
        if (label) label->text = text;
    };
    auto play = [](SoundSource* sound) {
        if (sound && GsmeController::SoundAllowed) sound->Play();
    };
    if (!GsmeController::SinglePlayer) {
        // The last mark wins: FirstUserTurn still true means user 2 made it.
        say(yourSelection, FirstUserTurn ? "User 1 loss" : "User 1 win");
        say(machineSelection, FirstUserTurn ? "User 2 win" : "User 2 lose");
        return FirstUserTurn ? kWon : kLost;
    }
    if (machineTurn) {
        if (gsmeController && gsmeController->GlowParticle) gsmeController->GlowParticle->Play();
        show(NotakToWin);
        play(audioManager ? audioManager->WinAud : nullptr);
        return kWon;
    }
    show(NoTakToLose);
    play(audioManager ? audioManager->LossAud : nullptr);
    return kLost;
}

void NoTakToLogic::DescribeFields(FieldTable& table) const {
    auto flag = [&table](const char* name, const bool& value) {
        table.Add(name, [&value] { return ValueFormat::Bool(value); });
    };
    auto number = [&table](const char* name, const int& value) {
        table.Add(name, [&value] { return ValueFormat::Int(value); });
    };
    auto ref = [&table](const char* name, Element* const& value) {
        table.Add(name, [&value] { return ValueFormat::Ref(value); });
    };
    auto picture = [&table](const char* name, const std::string& value) {
        table.Add(name, [&value] { return value; });
    };
    auto slots = [&table](const char* name, const Slots& value) {
        table.Add(name, [&value] { return ValueFormat::Refs(SlotList(value)); });
    };
    flag("machineTurn", machineTurn);
    flag("InputIsNotAllowed", InputIsNotAllowed);
    flag("MachineStillNotGiven", MachineStillNotGiven);
    table.Add("InstanceHoldList", [this] { return ValueFormat::Refs(InstanceHoldList); });
    flag("GameOver", GameOver);
    ref("AvailableCellCount", AvailableCellCount);
    picture("UserSprite", UserSprite);
    picture("MachineSprite", MachineSprite);
    picture("unSelectedSprite", unSelectedSprite);
    ref("ins", ins);
    ref("GamePanel", GamePanel);
    table.Add("solitaire", [this] { return ValueFormat::Ref(solitaire ? &solitaire->element() : nullptr); });
    ref("blink", blink);
    ref("GameOverPanel", GameOverPanel);
    table.Add("GridMatrix", [this] { return ValueFormat::Refs(Flatten(GridMatrix)); });
    table.Add("AvailableCellHolder", [this] { return ValueFormat::Refs(AvailableCellHolder); });
    number("MainHolder", MainHolder);
    slots("DiagonalTopLeft", DiagonalTopLeft);
    slots("DiagonalTopRight", DiagonalTopRight);
    slots("DiagonalBottomLeft", DiagonalBottomLeft);
    slots("DiagonalBottomRight", DiagonalBottomRight);
    slots("VerticalTop", VerticalTop);
    slots("VerticalBottom", VerticalBottom);
    slots("HorizontalLeft", HorizontalLeft);
    slots("HorizontalRight", HorizontalRight);
    number("Height", Height);
    number("width", width);
    number("k", k);
    number("TotalAvailableCell", TotalAvailableCell);
    number("posRow", posRow);
    number("posCol", posCol);
    flag("ComputerHasNotGiven", ComputerHasNotGiven);
    number("HoldInstanceRow", HoldInstanceRow);
    number("HoldInstanceCol", HoldInstanceCol);
    flag("FirstUserTurn", FirstUserTurn);
    flag("StartIsClear", StartIsClear);
    number("AiCheckingDoneForAll", AiCheckingDoneForAll);
    flag("ComputerIsGivingFirst", ComputerIsGivingFirst);
    table.Add("audioManager",
              [this] { return ValueFormat::Ref(audioManager ? &audioManager->element() : nullptr); });
    ref("NotakToWin", NotakToWin);
    ref("NoTakToLose", NoTakToLose);
    ref("yourSelection", yourSelection);
    ref("machineSelection", machineSelection);
    table.Add("ClickAud", [this] { return ValueFormat::Ref(ClickAud ? &ClickAud->element() : nullptr); });
    table.Add("gsmeController",
              [this] { return ValueFormat::Ref(gsmeController ? &gsmeController->element() : nullptr); });
}
