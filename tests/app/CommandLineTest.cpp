#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "backends/headless/ScriptDriver.h"
#include "support/FileContents.h"
#include "support/ShellOutput.h"
#include "support/TempFolder.h"

namespace {

// A path as error lines show it: a checkout deep enough has it cut.
std::string Shown(const std::string& path) {
    return ScriptDriver::Excerpt(path);
}

struct Refused {
    std::vector<std::string> args;
    std::string reason;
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
        Refused{{"--level", "Expert"}, "--level must be classic or expert, not 'Expert'"},
        Refused{{"--level="}, "--level must be classic or expert, not ''"},
        Refused{{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, not '-1'"},
        Refused{{"--seed", "18446744073709551616"},
                "--seed needs a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
        Refused{{"--data-dir="}, "--data-dir needs a folder"},
        Refused{{"--data-dir", NOTAKTO_TEST_DATA "/golden/GamePlay5x5.png"},
                "--data-dir '" + Shown(NOTAKTO_TEST_DATA "/golden/GamePlay5x5.png") + "' is not a folder"},
        Refused{
            {"--data-dir=" NOTAKTO_TEST_DATA "/golden/GamePlay5x5.png/shots"},
            "--data-dir '" + Shown(NOTAKTO_TEST_DATA "/golden/GamePlay5x5.png/shots") + "' is not a folder"},
        Refused{{"--headless=yes"}, "--headless takes no value"},
        Refused{{"--record", "disk"}, "--record must be file or memory, not 'disk'"},
        Refused{{"--fullscreen"}, "unknown flag --fullscreen (see --help)"},
        Refused{{"extra"}, "unexpected argument 'extra' (see --help)"},
        Refused{{"--size", "4", "--size", "5"}, "--size is given twice"},
        Refused{{"--script", "play.txt"}, "--script needs --headless"},
        Refused{{"--ad-fill", "-1"},
                "--ad-fill must be a number of seconds from 0 to 3600 or never, not '-1'"},
        Refused{{"--ad-fill", "3600.5"},
                "--ad-fill must be a number of seconds from 0 to 3600 or never, not '3600.5'"},
        Refused{{"--ad-fill=1e3"},
                "--ad-fill must be a number of seconds from 0 to 3600 or never, not '1e3'"},
        Refused{{"--ad-fill=inf"},
                "--ad-fill must be a number of seconds from 0 to 3600 or never, not 'inf'"},
        Refused{{"--ad-fill=0x10"},
                "--ad-fill must be a number of seconds from 0 to 3600 or never, not '0x10'"},
        Refused{{"--ad-fill=.5"}, "--ad-fill must be a number of seconds from 0 to 3600 or never, not '.5'"},
        Refused{{"--ad-fill=2."}, "--ad-fill must be a number of seconds from 0 to 3600 or never, not '2.'"},
        Refused{{"--ad-fill="}, "--ad-fill must be a number of seconds from 0 to 3600 or never, not ''"},
        Refused{{"--ad-fill", "Never"},
                "--ad-fill must be a number of seconds from 0 to 3600 or never, not 'Never'"},
        // The words of the command line show as the script's do: escaped, and cut after 64 characters.
        Refused{{"--game", "a\nb"}, "--game must be NoTak or Solitare, not 'a\\x0ab'"},
        Refused{{"--mode=\x1b]0;title\x07"}, "--mode must be machine or users, not '\\x1b]0;title\\x07'"},
        Refused{{"--size", std::string(100'000, '9')},
                "--size must be a whole number from 3 to 10, not '" + std::string(64, '9') + "...'"},
        Refused{{"--first", "\xc3\xa9\\"}, "--first must be First or Second, not '\\xc3\\xa9\\\\'"},
        Refused{{"--ful\rlscreen"}, "unknown flag --ful\\x0dlscreen (see --help)"},
        Refused{{"ex\ntra"}, "unexpected argument 'ex\\x0atra' (see --help)"}));

TEST(CommandLine, AdFillTakesSecondsOrNeverAndIsOneSecondByDefault) {
    EXPECT_EQ(CommandLine::Parse({}).options().adFill, kMicrosPerSecond);
    EXPECT_EQ(CommandLine::Parse({"--ad-fill", "0"}).options().adFill, 0);
    EXPECT_EQ(CommandLine::Parse({"--ad-fill=2.25"}).options().adFill, 2'250'000);
    EXPECT_EQ(CommandLine::Parse({"--ad-fill", "3600"}).options().adFill, 3600 * kMicrosPerSecond);
    const CommandLine never = CommandLine::Parse({"--ad-fill", "never"});
    ASSERT_TRUE(never.ok()) << never.error();
    EXPECT_FALSE(never.options().adFill);
}

TEST(CommandLine, ReadsEveryFlagAndStartsQuicklyWithDefaultsForTheRest) {
    const CommandLine line =
        CommandLine::Parse({"--headless", "--seed", "42", "--data-dir=" NOTAKTO_TEST_DATA "/golden", "--size",
                            "10", "--script", "s.txt", "--first=Second"});
    ASSERT_TRUE(line.ok()) << line.error();
    const AppOptions& options = line.options();
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.dataDir, NOTAKTO_TEST_DATA "/golden");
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
    EXPECT_EQ(users.options().quickStart->level, "classic");

    const CommandLine expert = CommandLine::Parse({"--level", "expert"});
    ASSERT_TRUE(expert.ok());
    EXPECT_EQ(expert.options().quickStart->level, "expert");
    EXPECT_EQ(expert.options().quickStart->game, "NoTak");

    const CommandLine plain = CommandLine::Parse({});
    ASSERT_TRUE(plain.ok());
    EXPECT_FALSE(plain.options().quickStart);
    EXPECT_FALSE(plain.options().seed);
    EXPECT_FALSE(plain.options().headless);
}

// A run of the binary through the shell: the command names the binary "notakto"; standard output and
// standard error are compared as a whole, and so is the exit status.
struct Launch {
    const char* name;
    std::string command;
    int status;
    std::string out;
    std::string err;
};

void PrintTo(const Launch& run, std::ostream* os) {
    *os << run.name;
}

class Runs : public ::testing::TestWithParam<Launch> {};

TEST_P(Runs, EndWithTheExpectedStatusAndLines) {
    const Launch& run = GetParam();
    std::string command = run.command;
    command.replace(command.find("notakto"), 7, "'" NOTAKTO_BINARY "'");
    const TempFolder folder;
    const auto [out, status] = RunCommand("{ " + command + " ; } 2>'" + (folder / "err") + "'");
    ASSERT_NE(status, -1);
    EXPECT_EQ(out, run.out);
    EXPECT_EQ(FileContents(folder / "err"), run.err);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), run.status);
}

const std::string kFile = NOTAKTO_TEST_DATA "/golden/GamePlay5x5.png";
const std::string kFolder = NOTAKTO_TEST_DATA "/scenarios";
const std::string kSixteenNuls = [] {
    std::string shown;
    for (int i = 0; i < 16; ++i) shown += "\\x00";
    return shown;
}();

// Bad flags and a script that cannot be opened are refused with status 2 and one line on standard error,
// before anything starts; a script that fails while being read ends with status 2 as well. Status 1 tells
// that a line failed or the output could not be written.
INSTANTIATE_TEST_SUITE_P(
    Binary, Runs,
    ::testing::Values(
        Launch{"BadSize", "notakto --headless --size 11 </dev/null", 2, "",
               "notakto: --size must be a whole number from 3 to 10, not '11'\n"},
        Launch{"UnknownFlag", "notakto --headless --bogus </dev/null", 2, "",
               "notakto: unknown flag --bogus (see --help)\n"},
        Launch{"MissingScript", "notakto --headless --script /nonexistent/x", 2, "",
               "notakto: cannot read the script /nonexistent/x: No such file or directory\n"},
        Launch{"ScriptIsAFolder", "notakto --headless --script '" + kFolder + "'", 2, "",
               "notakto: cannot read the script " + Shown(kFolder) + ": it is a folder\n"},
        Launch{"InputClosed", "notakto --headless <&-", 2, "",
               "notakto: cannot read the script: standard input is closed\n"},
        Launch{"InputIsAFolder", "notakto --headless </", 2, "",
               "notakto: cannot read the script: standard input is a folder\n"},
        Launch{"ReadFailsMidway", "notakto --headless --script /proc/self/mem", 2,
               "scene: Splash\nerror: cannot read the script\n",
               "notakto: cannot read the script /proc/self/mem: Input/output error\n"},
        Launch{"DataDirIsAFile", "notakto --headless --data-dir '" + kFile + "' </dev/null", 2, "",
               "notakto: --data-dir '" + Shown(kFile) + "' is not a folder\n"},
        Launch{"DataDirUnderAFile", "notakto --data-dir='" + kFile + "/shots' </dev/null", 2, "",
               "notakto: --data-dir '" + Shown(kFile + "/shots") + "' is not a folder\n"},
        Launch{"DataDirNotWritable", "printf 'time\\n' | notakto --headless --data-dir /proc", 0,
               "scene: Splash\n0 0\n", ""},
        Launch{"ScriptFromStandardInput", "printf 'frame 3\\ntime\\n' | notakto --headless --seed 1", 0,
               "scene: Splash\n3 0.05\n", ""},
        Launch{"LineWithoutAnEnd", "{ head -c 200000 /dev/zero; printf '\\ntime\\n'; } | notakto --headless",
               1,
               "scene: Splash\nerror: line longer than 65536 bytes, skipped: " + kSixteenNuls + "...\n0 0\n",
               ""},
        Launch{"EndlessScript", "timeout 1 notakto --headless --script /dev/zero", 124,
               "scene: Splash\nerror: line longer than 65536 bytes, skipped: " + kSixteenNuls + "...\n", ""},
        Launch{"HelpIntoAFullDevice", "notakto --help >/dev/full", 1, "",
               "notakto: cannot write the help to standard output\n"},
        Launch{"OutputIntoAFullDevice", "printf 'time\\n' | notakto --headless >/dev/full", 1, "",
               "notakto: cannot write the run's output to standard output\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpListsTheFlagsAndTheExitStatuses) {
    const auto [out, status] = RunCommand("'" NOTAKTO_BINARY "' --help");
    ASSERT_NE(status, -1);
    EXPECT_EQ(status, 0);
    for (const char* part :
         {"--size 3..10", "--data-dir DIR", "--ad-fill SECONDS|never", "ad: load", "65536", "Exit status"})
        EXPECT_NE(out.find(part), std::string::npos) << part;
}

}  // namespace
