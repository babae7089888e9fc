#pragma once
#include <string>

#include "platform/Component.h"

class KeptSettings;
class SoundSource;

// The menu's choice of the machine's level in Notakto, "classic" or "expert". Its row shows on the board
// sizes reached through the Notakto options while the opponent is the machine. The choice goes to the
// match setting MachineLevel, for every game that follows, and to the kept settings, for the next start of
// the app.
class LevelChoice : public Component {
  public:
    static constexpr const char* kKey = "level";

    const char* ClassName() const override { return "LevelChoice"; }
    void Update() override;
    void DescribeFields(FieldTable& table) const override;

    Element* row = nullptr;
    Element* classic = nullptr;
    Element* expert = nullptr;
    std::string normal;
    std::string selected;
    SoundSource* tap = nullptr;
    KeptSettings* kept = nullptr;

    // The level buttons: "classic" or "expert"; any other text changes nothing.
    void Choose(const std::string& level);

    static bool Known(const std::string& level) { return level == "classic" || level == "expert"; }
    // MachineLevel from the kept settings, when they hold a level the app knows.
    static void TakeKept(const KeptSettings& kept);
};
