#include "notakto/NoTakToLogic.h"

#include "match/AudioManager.h"
#include "match/FlowManager.h"
#include "match/GameRecorder.h"
#include "match/GsmeController.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/SoundSource.h"
#include "sharing/ScreenShotTaker.h"
#include "sharing/SocialRedirects.h"
#include "solitaire/SolitaireLogic.h"

int NoTakToLogic::row = 0;
int NoTakToLogic::col = 0;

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
    grid_ = GridMirror(GridMatrix, Height);
    board_ = LineBoard(Height);
    TotalAvailableCell = Height * width;
    ShowCount();
    const bool resumed = recorder && recorder->Replay(*this);
    co_await WaitSeconds{0.2};

    if (resumed) {
        // A resumed game goes on as it was left: with the machine's move when it was to move, and with its
        // end when the board was full.
        if (TotalAvailableCell == 0) {
            CheckIfWinOrLoss();
        } else if (ComputerHasNotGiven) {
            FasterCheck();
        }
    } else if (GsmeController::SinglePlayer && GsmeController::FristPlayerName == "Second") {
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

bool NoTakToLogic::IsPlayable(const Element* cell) const {
    const int index = grid_.Locate(cell);
    return index != kNoCell && board_.IsFree(index);
}

void NoTakToLogic::Restore(const LineBoard& board) {
    if (board.side() != grid_.side() || board.side() == 0) return;
    board_ = board;
    moves_.clear();
    for (int index = 0; index < board.cellCount(); ++index) {
        Element& cell = *grid_.At(index);
        if (board.IsMarked(index)) moves_.push_back(index);
        cell.tag = board.IsMarked(index) ? "Selected" : board.IsBlocked(index) ? "Blocked" : "Untagged";
        cell.picture = board.IsMarked(index)    ? UserSprite
                       : board.IsBlocked(index) ? MachineSprite
                                                : unSelectedSprite;
    }
}

void NoTakToLogic::FindAdjacent(Element* Selected) {
    grid_.Scan(Selected, GridMirror::FieldsOf(*this));
}

void NoTakToLogic::SuperAI(bool JustChecking, std::vector<Element*>* arrayList) {
    if (TotalAvailableCell < 1) return;
    MachineStillNotGiven = true;
    // The windows through the scanned mark; the board's line rule says which of their cells to block.
    const LineWindows& windows = grid_.ScannedWindows();
    if (!JustChecking) {
        for (int cell : board_.Blocks(windows)) MakeSlectionInBoard("Computer", grid_.At(cell));
    } else if (arrayList) {
        for (int cell : board_.Threats(windows)) arrayList->push_back(grid_.At(cell));
    }
    MachineStillNotGiven = false;
    FlashOut();
    PossibilityCheckForMachine();
}

void NoTakToLogic::PossibilityCheckForMachine() {
    MainHolder = 0;
    for (int index = 0; index < board_.cellCount(); ++index) {
        if (board_.IsFree(index))
            AvailableCellHolder[static_cast<std::size_t>(MainHolder++)] = grid_.At(index);
    }
    TotalAvailableCell = MainHolder;
    ShowCount();
}

void NoTakToLogic::FlashOut() {
    grid_.Empty(GridMirror::FieldsOf(*this));
}

void NoTakToLogic::UserTurn(Element* gmObj) {
    if (ClickAud) ClickAud->Play();
    if (FlowManager::GameName == "Solitare") {
        if (solitaire) solitaire->UserTurn(gmObj);
        return;
    }
    if (!StartIsClear || !IsPlayable(gmObj)) return;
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
    const int index = grid_.Locate(gmObj);
    if (mark) {
        if (index != kNoCell && !board_.IsMarked(index)) {
            board_.Mark(index);
            moves_.push_back(index);
            if (recorder) recorder->Marked(index, member);
        }
        gmObj->picture = UserSprite;
        gmObj->tag = "Selected";
        if (member == "Machine") {
            machineTurn = false;
            ComputerHasNotGiven = false;
            Blink(*gmObj, true);
        }
    } else if (member == "Computer") {
        if (index != kNoCell) board_.Block(index);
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
    if (recorder) recorder->Ended();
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
    table.Add("machineTurn", machineTurn);
    table.Add("InputIsNotAllowed", InputIsNotAllowed);
    table.Add("MachineStillNotGiven", MachineStillNotGiven);
    table.Add("InstanceHoldList", InstanceHoldList);
    table.Add("GameOver", GameOver);
    table.Add("AvailableCellCount", AvailableCellCount);
    table.Add("UserSprite", UserSprite);
    table.Add("MachineSprite", MachineSprite);
    table.Add("unSelectedSprite", unSelectedSprite);
    table.Add("ins", ins);
    table.Add("GamePanel", GamePanel);
    table.Add("solitaire", solitaire);
    table.Add("blink", blink);
    table.Add("GameOverPanel", GameOverPanel);
    table.Add("GridMatrix", GridMatrix);
    table.Add("AvailableCellHolder", AvailableCellHolder);
    table.Add("MainHolder", MainHolder);
    GridMirror::DescribeScan(table, *this);
    table.Add("TotalAvailableCell", TotalAvailableCell);
    table.Add("ComputerHasNotGiven", ComputerHasNotGiven);
    table.Add("FirstUserTurn", FirstUserTurn);
    table.Add("StartIsClear", StartIsClear);
    table.Add("AiCheckingDoneForAll", AiCheckingDoneForAll);
    table.Add("ComputerIsGivingFirst", ComputerIsGivingFirst);
    table.Add("audioManager", audioManager);
    table.Add("NotakToWin", NotakToWin);
    table.Add("NoTakToLose", NoTakToLose);
    table.Add("yourSelection", yourSelection);
    table.Add("machineSelection", machineSelection);
    table.Add("ClickAud", ClickAud);
    table.Add("gsmeController", gsmeController);
}
