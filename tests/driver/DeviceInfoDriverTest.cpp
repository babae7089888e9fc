#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/HeadlessApp.h"
#include "layout/Scenes.h"
#include "platform/Engine.h"
#include "support/ShellOutput.h"
#include "support/TempFolder.h"

namespace {

// Plays the script on the device-information screen, opened first, with the advert fill given.
std::string Play(const std::string& script, std::optional<Micros> fill = kMicrosPerSecond) {
    const TempFolder data;
    LaunchOptions options;
    options.seed = 1;
    options.dataDir = data.path().string();
    options.resetProcessValues = ResetProcessValues;
    options.setUp = [](Engine& engine) {
        RegisterScenes(engine);
        return engine.OpenFirstScene("DeviceInfo");
    };
    options.adFill = fill;
    std::istringstream in(script);
    std::ostringstream out;
    EXPECT_EQ(RunHeadless(options, in, out), 0) << out.str();
    return out.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const std::vector<std::string> kStart = {"scene: DeviceInfo", "log: About to load add", "ad: load",
                                         "log: Add loaded"};
const std::vector<std::string> kRequest = {"log: About to load add", "ad: load", "log: Add loaded"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(DeviceInfoScreen, ShowsThisMachinesReadingsInItsTenLabels) {
    std::string script = "frame\n";
    for (int i = 0; i < 10; ++i) script += "text Alldata" + std::to_string(i) + "\n";
    const std::vector<std::string> lines = Lines(Play(script));
    ASSERT_EQ(lines.size(), kStart.size() + 10);
    const std::vector<std::string> rows(lines.begin() + static_cast<long>(kStart.size()), lines.end());

    if (const std::string model = FirstProcessorModel(); !model.empty()) {
        EXPECT_EQ(rows[0], "Processor: " + model);
    }
    EXPECT_EQ(rows[0].rfind("Processor: ", 0), 0u);
    EXPECT_EQ(rows[2], "Processor Cores: " + ShellOutput("nproc") + " cores");
    EXPECT_EQ(rows[3], "Total RAM :" + MemTotalMb() + " mb");
    // Without cpufreq the frequency is the clock the first processor reports.
    if (ShellOutput("ls /sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq 2>/dev/null").empty()) {
        const std::string mhz = FirstProcessorMhz();
        if (!mhz.empty()) {
            EXPECT_EQ(rows[1], "Processor frequency: " + mhz + " MHZ");
        }
    }
    EXPECT_EQ(rows[4], "Total graphic :0 mb");
    EXPECT_EQ(rows[5], "Graphics card :SDL software renderer");
    EXPECT_EQ(rows[6], "Graphics API :Software");
    EXPECT_EQ(rows[7], "Display resolution :540 x 960 @ 60Hz");
    EXPECT_FALSE(rows[8].empty());
    EXPECT_EQ(rows[9], "Shader model: 0");
}

TEST(DeviceInfoScreen, ATestAdvertShownWhileLoadingShowsNothingAndRequestsAgain) {
    EXPECT_EQ(Lines(Play("wait 0.5\npress GoogleAdvertise.ShowAdd\n")), Join({kStart, kRequest}));
}

TEST(DeviceInfoScreen, ALoadedTestAdvertShowsAndTheNextLoadStartsAtOnce) {
    // The advert loads one second after the screen starts; the replacement a second after the show.
    const std::string script =
        "wait 1\npress GoogleAdvertise.ShowAdd\nwait 0.5\npress GoogleAdvertise.ShowAdd\n"
        "wait 1\npress GoogleAdvertise.ShowAdd\n";
    const std::vector<std::string> shown = {"ad: show", "log: About to show add"};
    EXPECT_EQ(Lines(Play(script)), Join({kStart, shown, kRequest, kRequest, shown, kRequest}));
}

TEST(DeviceInfoScreen, AdvertsLoadWhenTheFillSaysSo) {
    const std::string script =
        "frame\npress GoogleAdvertise.ShowAdd\nwait 5\npress GoogleAdvertise.ShowAdd\n";
    const std::vector<std::string> shown = {"ad: show", "log: About to show add"};
    EXPECT_EQ(Lines(Play(script, std::nullopt)), Join({kStart, kRequest, kRequest}));
    EXPECT_EQ(Lines(Play(script, 0)), Join({kStart, shown, kRequest, shown, kRequest}));
}

TEST(DeviceInfoScreen, TheBackControlAndTheBackKeyFadeToTheMenu) {
    for (const char* leave : {"press DemoScript.GoFade", "key escape"}) {
        const std::vector<std::string> lines = Lines(Play(std::string(leave) + "\nwait 1.1\n"));
        ASSERT_GE(lines.size(), kStart.size() + 1) << leave;
        EXPECT_EQ(lines[kStart.size()], "scene: StartScene") << leave;
    }
}

}  // namespace
