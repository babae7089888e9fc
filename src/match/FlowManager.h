#pragma once
#include <string>

#include "platform/Component.h"

class Animator;
class SoundSource;

// The menu controller: it carries the chosen game and board size to the game screen and starts it.
class FlowManager : public Component {
  public:
    ~FlowManager() override;

    const char* ClassName() const override { return "FlowManager"; }
    void Start() override;
    void DescribeFields(FieldTable& table) const override;

    // The chosen board size ("3/3" ... "10/10") and game ("NoTak" or "Solitare"); process-wide.
    static std::string BoardLevel;
    static std::string GameName;
    // The running menu controller; process-wide, absent while no menu is loaded.
    static FlowManager* flow;

    Animator* MainPanelAnim = nullptr;
    SoundSource* clickAud = nullptr;
    Element* NextBtton = nullptr;
    std::string State;

    void SolitareSelected();
    void GameDecided();
    void GetBoardDetails(const std::string& bName);

  private:
    static void PlayClick();
    void SetPanel(const std::string& parameter, bool value);
};
