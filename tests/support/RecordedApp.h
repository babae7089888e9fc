#pragma once
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/SceneSetUp.h"
#include "backends/headless/HeadlessPlatform.h"
#include "backends/headless/ScriptDriver.h"
#include "layout/Scenes.h"
#include "platform/Engine.h"

// The real app on the headless platform, set up as a start of the app does with the player's record in the
// data folder, and played through the script driver. Restart() ends the run (the record closes with it)
// and starts the app again on the same folder, as the player's next start would.
class RecordedApp {
  public:
    explicit RecordedApp(std::string dataDir, std::optional<QuickStart> quickStart = std::nullopt)
        : dataDir_(std::move(dataDir)) {
        Start(quickStart);
    }

    void Restart(std::optional<QuickStart> quickStart = std::nullopt) {
        Stop();
        Start(quickStart);
    }
    void Stop() {
        driver_.reset();
        engine_.reset();
        platform_.reset();
    }

    // Runs the commands, one per line; returns everything printed since the last call.
    std::string Run(const std::string& commands) {
        std::istringstream lines(commands);
        for (std::string line; std::getline(lines, line);) driver_->Execute(line);
        std::string printed = out_.str();
        out_.str("");
        return printed;
    }
    Engine& engine() { return *engine_; }
    bool failed() const { return driver_->failed(); }

  private:
    void Start(const std::optional<QuickStart>& quickStart) {
        out_.str("");
        platform_ = std::make_unique<HeadlessPlatform>(out_, dataDir_);
        engine_ = std::make_unique<Engine>(*platform_, 5, ResetProcessValues);
        driver_ = std::make_unique<ScriptDriver>(*engine_, *platform_);
        AppOptions options;
        options.headless = true;
        options.record = RecordPlace::File;
        options.quickStart = quickStart;
        SetUpScenes(*engine_, options);
    }

    std::string dataDir_;
    std::ostringstream out_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<ScriptDriver> driver_;
};
