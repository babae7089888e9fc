#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/FileContents.h"
#include "support/PngImage.h"
#include "support/ShellOutput.h"
#include "support/TempFolder.h"

namespace {

// A flow played through the real app. Every tests/scenarios/NAME.script is one case: run with the flags of
// its "# flags: ..." line, it must print exactly tests/scenarios/NAME.expected and end with the status of
// its "# exit: N" line (0 without one).
struct Scenario {
    std::string name;
    std::string flags;
    int status = 0;
};

void PrintTo(const Scenario& scenario, std::ostream* os) {
    *os << scenario.name;
}

const std::filesystem::path kFolder = std::filesystem::path(NOTAKTO_TEST_DATA) / "scenarios";

std::vector<Scenario> AllScenarios() {
    std::vector<Scenario> scenarios;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        if (entry.path().extension() != ".script") continue;
        Scenario scenario{entry.path().stem().string(), "", 0};
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("# flags:", 0) == 0) scenario.flags = line.substr(8);
            if (line.rfind("# exit:", 0) == 0) scenario.status = std::atoi(line.c_str() + 7);
        }
        scenarios.push_back(scenario);
    }
    std::sort(scenarios.begin(), scenarios.end(),
              [](const Scenario& a, const Scenario& b) { return a.name < b.name; });
    return scenarios;
}

class Scenarios : public ::testing::TestWithParam<Scenario> {};

TEST_P(Scenarios, PrintTheExpectedOutput) {
    const Scenario& scenario = GetParam();
    const TempFolder temp;
    const std::filesystem::path& work = temp.path();
    // Run inside a fresh folder with a relative data folder, so that capture paths read the same anywhere.
    const std::string command = "cd '" + work.string() + "' && '" + NOTAKTO_BINARY +
                                "' --headless --seed 7 --data-dir data " + scenario.flags + " --script '" +
                                (kFolder / (scenario.name + ".script")).string() + "' </dev/null";
    const auto [out, status] = RunCommand(command);
    ASSERT_NE(status, -1);

    EXPECT_EQ(out, FileContents(kFolder / (scenario.name + ".expected")));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == scenario.status) << status;
    // The run leaves in its data folder exactly the screenshots it announced, each a picture of the screen.
    std::set<std::string> announced, written;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("capture: ", 0) == 0) announced.insert(line.substr(9));
    }
    if (std::filesystem::exists(work / "data")) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(work / "data"))
            written.insert(std::filesystem::relative(entry.path(), work).string());
    }
    EXPECT_EQ(written, announced);
    for (const std::string& path : announced) {
        PngImage image;
        EXPECT_TRUE(PngImage::Load((work / path).string(), image)) << path;
        EXPECT_EQ(image.width, 540) << path;
        EXPECT_EQ(image.height, 960) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Flows, Scenarios, ::testing::ValuesIn(AllScenarios()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
