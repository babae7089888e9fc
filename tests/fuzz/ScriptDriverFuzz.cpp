// Feeds arbitrary scripts to the driver over the real scenes. An input reads like a scenario script: a
// first line "# flags: ..." starts the run as those flags of the command line would (a quick start, a
// seed), else the run starts on the splash; the whole input is the script. The scenario scripts and
// tests/fuzz/seeds are its seeds. Lines are capped short, so that the fuzzer reaches the cap too.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SceneSetUp.h"
#include "backends/headless/HeadlessPlatform.h"
#include "backends/headless/ScriptDriver.h"
#include "layout/Scenes.h"
#include "platform/Engine.h"
#include "support/TempFolder.h"

namespace {

AppOptions StartOf(const std::string& input) {
    const std::string prefix = "# flags:";
    if (input.compare(0, prefix.size(), prefix) != 0) return {};
    std::istringstream flags(input.substr(prefix.size(), input.find('\n') - prefix.size()));
    const CommandLine line = CommandLine::Parse(std::vector<std::string>(
        std::istream_iterator<std::string>(flags), std::istream_iterator<std::string>()));
    return line.ok() ? line.options() : AppOptions{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TempFolder dataFolder;  // one for the whole fuzzing process
    const std::string input(reinterpret_cast<const char*>(data), size);
    const AppOptions options = StartOf(input);
    std::ostringstream out;
    HeadlessPlatform platform(out, dataFolder.path().string());
    platform.Adverts().SetFill(options.adFill);
    Engine engine(platform, options.seed.value_or(1), ResetProcessValues);
    if (!SetUpScenes(engine, options)) return 0;
    ScriptDriver driver(engine, platform, ScriptLimits{600, 10, 256});
    std::istringstream script(input);
    driver.Run(script);
    return 0;
}
