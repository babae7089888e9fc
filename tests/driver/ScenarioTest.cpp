#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A flow played through the real app: tests/scenarios/NAME.script run with the flags must print exactly
// tests/scenarios/NAME.expected and end with the status.
struct Scenario {
    const char* name;
    const char* flags;
    int status;
};

void PrintTo(const Scenario& scenario, std::ostream* os) {
    *os << scenario.name;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Scenarios : public ::testing::TestWithParam<Scenario> {};

TEST_P(Scenarios, PrintTheExpectedOutput) {
    const Scenario& scenario = GetParam();
    const std::filesystem::path data = std::filesystem::path(NOTAKTO_TEST_DATA) / "scenarios";
    const std::filesystem::path work = std::filesystem::temp_directory_path() /
                                       ("notakto-scenario-" + std::to_string(getpid()) + "-" + scenario.name);
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    // Run inside a fresh folder with a relative data folder, so that capture paths read the same anywhere.
    const std::string command = "cd '" + work.string() + "' && '" + NOTAKTO_BINARY +
                                "' --headless --seed 7 --data-dir data " + scenario.flags + " --script '" +
                                (data / (std::string(scenario.name) + ".script")).string() + "' </dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int status = pclose(pipe);

    EXPECT_EQ(out, ReadFile(data / (std::string(scenario.name) + ".expected")));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == scenario.status) << status;
    if (out.find("capture: data/captured.png\n") != std::string::npos) {
        EXPECT_EQ(ReadFile(work / "data" / "captured.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
    }
    std::filesystem::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(
    Flows, Scenarios,
    ::testing::Values(Scenario{"menu_to_game_and_back", "", 0},
                      Scenario{"game_screen_controls", "--game NoTak --size 4", 0},
                      Scenario{"solitaire_quick_start", "--game Solitare --size 6", 0},
                      Scenario{"quit_ends_the_run", "", 0}, Scenario{"refused_commands", "--size 3", 1},
                      Scenario{"notakto_two_users", "--size 3 --mode users", 0},
                      Scenario{"notakto_machine_replies", "--size 4", 0},
                      Scenario{"notakto_machine_moves_first", "--size 3 --first Second", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
