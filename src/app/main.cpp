#include <algorithm>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/SceneSetUp.h"
#include "app/ScriptInput.h"
#include "backends/headless/HeadlessApp.h"
#include "backends/headless/ScriptDriver.h"
#include "backends/sdl/SdlApp.h"
#include "layout/Scenes.h"
#include "platform/Engine.h"
#ifdef __EMSCRIPTEN__
#include "backends/web/BrowserApp.h"
#endif

namespace {

// Reports output that could not be written (a full disk, a closed pipe); returns the exit status.
int OutputFailed(const std::string& what) {
    std::cerr << "notakto: cannot write " << what << " to standard output\n";
    return 1;
}

std::uint64_t EntropySeed() {
    std::random_device entropy;
    return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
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
        std::cout << CommandLine::Usage() << std::flush;
        return std::cout ? 0 : OutputFailed("the help");
    }
    // Opened before anything else, so that no other file can take the place of a closed standard input.
    std::optional<ScriptInput> input;
    if (options.headless) {
        input.emplace(options.scriptFile);
        if (!input->error().empty()) {
            std::cerr << "notakto: " << input->error() << '\n';
            return 2;
        }
    }
    const std::uint64_t seed = options.seed ? *options.seed : EntropySeed();
    const std::string dataDir = options.dataDir.empty() ? DataFolder::Default() : options.dataDir;
    auto setUp = [&options](Engine& engine) { return SetUpScenes(engine, options); };
    const LaunchOptions launch{seed, dataDir, ResetProcessValues, setUp, options.adFill};
#ifdef __EMSCRIPTEN__
    if (!input) return RunInBrowser(launch);
#else
    if (!input) return RunWindowed(launch);
#endif

    std::istream script(&*input);
    const int status = RunHeadless(launch, script, std::cout);
    if (status == ScriptDriver::kUnreadable) std::cerr << "notakto: " << input->error() << '\n';
    std::cout.flush();
    if (!std::cout) return std::max(status, OutputFailed("the run's output"));
    return status;
}
