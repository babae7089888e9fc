#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "backends/headless/HeadlessApp.h"
#include "backends/sdl/SdlApp.h"
#include "layout/Scenes.h"
#include "platform/Engine.h"

namespace {

std::uint64_t EntropySeed() {
    std::random_device entropy;
    return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
}

// Registers the scenes and opens the first one: the game screen for a quick start, else the splash.
bool SetUp(Engine& engine, const AppOptions& options) {
    RegisterScenes(engine);
    if (!options.quickStart) return engine.OpenFirstScene("Splash");
    ApplyQuickStart(*options.quickStart);
    return engine.OpenFirstScene("GamePlay");
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.ok()) {
        std::cerr << "notakto: " << line.error() << '\n';
        return 2;
    }
    const AppOptions& options = line.options();
    if (options.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    const std::uint64_t seed = options.seed ? *options.seed : EntropySeed();
    const std::string dataDir = options.dataDir.empty() ? DataFolder::Default() : options.dataDir;
    auto setUp = [&options](Engine& engine) { return SetUp(engine, options); };

    if (!options.headless) return RunWindowed(LaunchOptions{seed, dataDir, ResetProcessValues, setUp});

    std::ifstream file;
    if (!options.scriptFile.empty()) {
        file.open(options.scriptFile);
        if (!file) {
            std::cerr << "notakto: cannot read the script " << options.scriptFile << '\n';
            return 2;
        }
    }
    std::istream& script = options.scriptFile.empty() ? std::cin : file;
    return RunHeadless(LaunchOptions{seed, dataDir, ResetProcessValues, setUp}, script, std::cout);
}
