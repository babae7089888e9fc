#pragma once
#include <memory>
#include <string>

class Engine;
class KeptSettings;
class PlayerRecord;

// The match a quick start opens directly on the game screen.
struct QuickStart {
    std::string game = "NoTak";  // "NoTak" or "Solitare"
    int size = 3;                // 3..10
    bool againstMachine = true;
    std::string first = "First";    // "First" or "Second"
    std::string level = "classic";  // the machine's level in Notakto: "classic" or "expert"
};

// Every process-wide value of the game back to its start value; the engine calls it at process start.
void ResetProcessValues();
// Registers the scene builders ("Splash", "StartScene", "GamePlay", "DeviceInfo", "GameReview"), the picture
// and sound catalogue, the process-wide values the script driver can read and its "review" action. The
// machine's level starts as kept in kept, and the menu keeps the one chosen there, when there is one. The
// menu and the game screen keep the player's record, when one is given. Both live as long as the scene
// builders.
void RegisterScenes(Engine& engine, std::shared_ptr<KeptSettings> kept = {},
                    std::shared_ptr<PlayerRecord> record = {});
// Writes the match settings of a quick start; the caller then opens "GamePlay".
void ApplyQuickStart(const QuickStart& quickStart);
