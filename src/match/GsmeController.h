#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/Component.h"

class Animator;
class AudioManager;
class ParticleEffect;
class PlayerRecord;

// The game screen controller, present on the menu and on the game screen. On the game screen it sets up
// the board of the chosen size for the active game; on both it serves the mode and first-mover buttons,
// the rules panel, the sound switch, the way home and the back key.
class GsmeController : public Component {
  public:
    const char* ClassName() const override { return "GsmeController"; }
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void DescribeFields(FieldTable& table) const override;

    // The match settings; process-wide.
    static bool SinglePlayer;
    static std::optional<std::string> FristPlayerName;
    static int MaxKnown;
    // The shown board panel; reads as absent once its scene is gone.
    static std::weak_ptr<Element> GridSelected;
    static bool SoundAllowed;
    // The machine's level in Notakto, "classic" (the default) or "expert"; process-wide.
    static std::string MachineLevel;

    Element* GamePanel = nullptr;
    Element* Numbered = nullptr;
    Element* ScriptHandler = nullptr;
    AudioManager* audioManager = nullptr;
    std::array<Element*, 2> RulesText{};
    bool audIsOn = true;
    Element* GameText = nullptr;
    Element* MaxSelection = nullptr;
    bool allowed = true;
    Element* PlaywithUser = nullptr;
    Element* PlaywithComp = nullptr;
    Element* TurnUser = nullptr;
    Element* TurnOther = nullptr;
    std::string normal;
    std::string selected;
    Element* TurnStartWith = nullptr;
    Element* Header = nullptr;
    Animator* Rules = nullptr;
    Animator* GameOVR = nullptr;
    ParticleEffect* GlowParticle = nullptr;
    std::string audOn;
    std::string audOff;
    Element* AudImage = nullptr;
    bool RulesSelect = false;
    // The player's record, from the layout; null when none is kept.
    PlayerRecord* record = nullptr;

    void ChangeToSinglePlayer();
    void ChangeToMultiPlayer();
    void SelectFirstTurn();
    void SelectSecTurn();
    void ShowRules();
    void HideRules();
    void soundOnOff();
    void GoToHome();
    void QuitFromApp();
    void ShowGameOverAnim();

  private:
    void SetUpBoard();
    void PlayTap();
};
