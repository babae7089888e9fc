#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    const std::filesystem::path work = std::filesystem::temp_directory_path() /
                                       ("notakto-scenario-" + std::to_string(getpid()) + "-" + scenario.name);
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    // Run inside a fresh folder with a relative data folder, so that capture paths read the same anywhere.
    const std::string command = "cd '" + work.string() + "' && '" + NOTAKTO_BINARY +
                                "' --headless --seed 7 --data-dir data " + scenario.flags + " --script '" +
                                (kFolder / (scenario.name + ".script")).string() + "' </dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int status = pclose(pipe);

    EXPECT_EQ(out, ReadFile(kFolder / (scenario.name + ".expected")));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == scenario.status) << status;
    if (out.find("capture: data/captured.png\n") != std::string::npos) {
        EXPECT_EQ(ReadFile(work / "data" / "captured.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
    }
    std::filesystem::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Flows, Scenarios, ::testing::ValuesIn(AllScenarios()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
