#pragma once
#include <memory>
#include <string>

class Engine;
class PlayerRecord;

// The match a quick start opens directly on the game screen.
struct QuickStart {
    std::string game = "NoTak";  // "NoTak" or "Solitare"
    int size = 3;                // 3..10
    bool againstMachine = true;
    std::string first = "First";  // "First" or "Second"
};

// Every process-wide value of the game back to its start value; the engine calls it at process start.
void ResetProcessValues();
// Registers the scene builders ("Splash", "StartScene", "GamePlay", "DeviceInfo", "GameReview"), the picture
// and sound catalogue, the process-wide values the script driver can read and its "review" action. The menu
// and the game screen keep the player's record, when one is given; it lives as long as the engine's scene
// builders.
void RegisterScenes(Engine& engine, std::shared_ptr<PlayerRecord> record = {});
// Writes the match settings of a quick start; the caller then opens "GamePlay".
void ApplyQuickStart(const QuickStart& quickStart);
