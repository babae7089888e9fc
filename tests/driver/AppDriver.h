#pragma once
#include <sstream>
#include <string>

#include "backends/headless/HeadlessPlatform.h"
#include "backends/headless/ScriptDriver.h"
#include "layout/Scenes.h"
#include "platform/Engine.h"
#include "support/TempFolder.h"

// The real app's scenes played by the script driver in this process, from a fresh process state. Each
// Run plays its script on where the last one left off and returns what that script alone printed.
class AppDriver {
  public:
    explicit AppDriver(const std::string& firstScene = "StartScene")
        : engine_(platform_, 1, ResetProcessValues) {
        RegisterScenes(engine_);
        engine_.OpenFirstScene(firstScene);
    }

    std::string Run(const std::string& script) {
        out_.str("");
        std::istringstream in(script);
        status_ = driver_.Run(in);
        return out_.str();
    }
    int status() const { return status_; }
    Engine& engine() { return engine_; }

  private:
    std::ostringstream out_;
    TempFolder dataFolder_;
    HeadlessPlatform platform_{out_, dataFolder_.path().string()};
    Engine engine_;
    ScriptDriver driver_{engine_, platform_};
    int status_ = -1;
};
