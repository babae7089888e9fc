#include "backends/headless/HeadlessApp.h"

#include "backends/headless/HeadlessPlatform.h"
#include "backends/headless/ScriptDriver.h"
#include "platform/Engine.h"

int RunHeadless(const LaunchOptions& options, std::istream& script, std::ostream& out) {
    HeadlessPlatform platform(out, options.dataDir);
    Engine engine(platform, options.seed, options.resetProcessValues);
    platform.Adverts().SetFill(options.adFill);
    ScriptDriver driver(engine, platform);
    if (options.setUp && !options.setUp(engine)) {
        platform.Echo("error: the first scene could not be opened");
        return 1;
    }
    return driver.Run(script);
}
