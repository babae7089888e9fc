#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

struct Refused {
    std::vector<std::string> args;
    const char* reason;
};

void PrintTo(const Refused& c, std::ostream* os) {
    for (const auto& arg : c.args) *os << arg << ' ';
}

class RefusedFlags : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedFlags, GiveOneLineReason) {
    const CommandLine line = CommandLine::Parse(GetParam().args);
    EXPECT_FALSE(line.ok());
    EXPECT_EQ(line.error(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusedFlags,
    ::testing::Values(
        Refused{{"--size", "11"}, "--size must be a whole number from 3 to 10, not '11'"},
        Refused{{"--size", "2"}, "--size must be a whole number from 3 to 10, not '2'"},
        Refused{{"--size=5x"}, "--size must be a whole number from 3 to 10, not '5x'"},
        Refused{{"--size"}, "--size needs a value"},
        Refused{{"--game", "Solitaire"}, "--game must be NoTak or Solitare, not 'Solitaire'"},
        Refused{{"--mode", "Machine"}, "--mode must be machine or users, not 'Machine'"},
        Refused{{"--first", "first"}, "--first must be First or Second, not 'first'"},
        Refused{{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, not '-1'"},
        Refused{{"--seed", "18446744073709551616"},
                "--seed needs a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
        Refused{{"--data-dir="}, "--data-dir needs a folder"},
        Refused{{"--headless=yes"}, "--headless takes no value"},
        Refused{{"--fullscreen"}, "unknown flag --fullscreen (see --help)"},
        Refused{{"extra"}, "unexpected argument 'extra' (see --help)"},
        Refused{{"--size", "4", "--size", "5"}, "--size is given twice"},
        Refused{{"--script", "play.txt"}, "--script needs --headless"}));

TEST(CommandLine, ReadsEveryFlagAndStartsQuicklyWithDefaultsForTheRest) {
    const CommandLine line = CommandLine::Parse({"--headless", "--seed", "42", "--data-dir=/tmp/d", "--size",
                                                 "10", "--script", "s.txt", "--first=Second"});
    ASSERT_TRUE(line.ok()) << line.error();
    const AppOptions& options = line.options();
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.scriptFile, "s.txt");
    ASSERT_TRUE(options.quickStart);
    EXPECT_EQ(options.quickStart->game, "NoTak");
    EXPECT_EQ(options.quickStart->size, 10);
    EXPECT_TRUE(options.quickStart->againstMachine);
    EXPECT_EQ(options.quickStart->first, "Second");

    const CommandLine users = CommandLine::Parse({"--mode", "users", "--game", "Solitare"});
    ASSERT_TRUE(users.ok());
    EXPECT_FALSE(users.options().quickStart->againstMachine);
    EXPECT_EQ(users.options().quickStart->game, "Solitare");
    EXPECT_EQ(users.options().quickStart->size, 3);

    const CommandLine plain = CommandLine::Parse({});
    ASSERT_TRUE(plain.ok());
    EXPECT_FALSE(plain.options().quickStart);
    EXPECT_FALSE(plain.options().seed);
    EXPECT_FALSE(plain.options().headless);
}

struct Outcome {
    int status;
    std::string out;
};

Outcome RunBinary(const std::string& args) {
    Outcome outcome;
    FILE* pipe = popen((std::string(NOTAKTO_BINARY) + " " + args).c_str(), "r");
    if (!pipe) return {-1, ""};
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.out += buffer;
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// The binary refuses bad flags with status 2 and one line on standard error, before anything starts;
// with good ones a headless run reads its script from standard input when no file is named.
TEST(CommandLine, TheAppExitsWithStatusTwoOnABadFlagBeforeAnythingStartsElseReadsItsScript) {
    for (const char* args :
         {"--headless --size 11", "--headless --bogus", "--headless --script /nonexistent/x"}) {
        const Outcome refused = RunBinary(std::string(args) + " 2>&1 >/dev/null </dev/null");
        EXPECT_EQ(refused.status, 2) << args;
        EXPECT_EQ(std::count(refused.out.begin(), refused.out.end(), '\n'), 1) << refused.out;
        EXPECT_EQ(refused.out.rfind("notakto: ", 0), 0u) << refused.out;
        EXPECT_EQ(RunBinary(std::string(args) + " 2>/dev/null </dev/null").out, "") << args;
    }
    const Outcome piped =
        RunBinary("--headless --seed 1 --data-dir /tmp/notakto-unused <<'EOF'\nframe 3\ntime\nEOF");
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out, "scene: Splash\n3 0.05\n");
    const Outcome help = RunBinary("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--size 3..10"), std::string::npos);
}

}  // namespace
