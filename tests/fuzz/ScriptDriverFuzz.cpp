// Feeds arbitrary scripts to the driver over the real scenes. The first byte picks where the run
// starts (the splash, or a quick start of either game on some board), the rest is the script.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "backends/headless/HeadlessPlatform.h"
#include "backends/headless/ScriptDriver.h"
#include "layout/Scenes.h"
#include "platform/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::ostringstream out;
    HeadlessPlatform platform(out, "/tmp/notakto-fuzz");
    Engine engine(platform, 1, ResetProcessValues);
    RegisterScenes(engine);
    const std::uint8_t start = data[0];
    if (start % 5 == 0) {
        engine.OpenFirstScene("Splash");
    } else {
        ApplyQuickStart(QuickStart{start % 2 ? "NoTak" : "Solitare", 3 + (start / 5) % 8, start % 3 != 0,
                                   start % 4 ? "First" : "Second"});
        engine.OpenFirstScene("GamePlay");
    }
    ScriptDriver driver(engine, platform, ScriptLimits{600, 10});
    std::istringstream script(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    driver.Run(script);
    return 0;
}
