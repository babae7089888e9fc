#pragma once
#include <sstream>
#include <string>

#include "backends/headless/HeadlessPlatform.h"
#include "backends/headless/ScriptDriver.h"
#include "layout/Scenes.h"
#include "notakto/NoTakToLogic.h"
#include "platform/Engine.h"

// The real app on the headless platform, opened on the game screen by a quick start and played through the
// script driver one command at a time. Captures are real PNG files in dataDir.
class HeadlessGame {
  public:
    HeadlessGame(const QuickStart& quickStart, const std::string& dataDir, std::uint64_t seed = 3)
        : platform_(out_, dataDir), engine_(platform_, seed, ResetProcessValues) {
        RegisterScenes(engine_);
        ApplyQuickStart(quickStart);
        engine_.OpenFirstScene("GamePlay");
    }

    // Runs the commands, one per line; returns everything printed since the last call.
    std::string Run(const std::string& commands) {
        std::istringstream lines(commands);
        for (std::string line; std::getline(lines, line);) driver_.Execute(line);
        std::string printed = out_.str();
        out_.str("");
        return printed;
    }

    Engine& engine() { return engine_; }
    NoTakToLogic& logic() { return *engine_.activeScene()->FindComponent<NoTakToLogic>(); }
    bool failed() const { return driver_.failed(); }

  private:
    std::ostringstream out_;
    HeadlessPlatform platform_;
    Engine engine_;
    ScriptDriver driver_{engine_, platform_};
};
