#pragma once
#include <string>

#include "platform/Component.h"

class Animator;
class SoundSource;

// The menu controller: it shows and hides the menu's panels, lets the user choose a game and a board size,
// carries both to the game screen and starts it. The back key takes one step back.
class FlowManager : public Component {
  public:
    ~FlowManager() override;

    const char* ClassName() const override { return "FlowManager"; }
    void Start() override;
    void Update() override;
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
    bool study = false;
    bool contri = false;
    Element* gameSelectionFeild = nullptr;
    Element* Menufeild = nullptr;

    void OnPlaySelect();
    void OnBackSelect();
    void OnStudySelect();
    void OnStudyClose();
    void ContributionSelect();
    void ContributiondeSelect();
    void NotaktoeSelected();
    void SolitareSelected();
    void GameDecided();
    void GetBoardDetails(const std::string& bName);
    void WhereToBack();

  private:
    static void PlayClick();
    void SetPanel(const std::string& parameter, bool value);
    void SetNextButton(bool on);
};
