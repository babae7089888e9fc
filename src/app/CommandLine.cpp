#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <set>

#include "app/DataFolder.h"
#include "backends/headless/ScriptDriver.h"
#include "platform/ValueFormat.h"

namespace {

// Flags that stand alone; every other flag takes a value.
const std::set<std::string> kSwitches = {"--help", "-h", "--headless"};
const std::set<std::string> kValued = {"--seed",  "--data-dir", "--game",   "--size",    "--mode",
                                       "--first", "--level",    "--script", "--ad-fill", "--record"};
// The longest advert load --ad-fill accepts, in seconds: an hour, as long as the driver's longest wait.
constexpr double kLongestAdFill = 3600;

// Seconds written as plain decimal digits with an optional fraction ("1", "0.5"), at most an hour.
std::optional<Micros> ParseAdFill(const std::string& value) {
    const std::optional<double> seconds = ValueFormat::Decimal(value);
    if (!seconds || *seconds > kLongestAdFill) return std::nullopt;
    return SecondsToMicros(*seconds);
}

// How an error line shows a word of the command line: escaped and cut as the script's words are, so that
// whatever a flag holds, the reason stays one short line.
std::string Shown(const std::string& word) {
    return ScriptDriver::Excerpt(word);
}

}  // namespace

std::string CommandLine::Usage() {
    return "usage: notakto [--headless] [--seed N] [--data-dir DIR]\n"
           "               [--game NoTak|Solitare] [--size 3..10] [--mode machine|users] [--first "
           "First|Second]\n"
           "               [--level classic|expert] [--ad-fill SECONDS|never] [--record file|memory]\n"
           "               [--script FILE] [--help]\n"
           "\n"
           "  --headless          run without a window or sound, driven by a script (see --script)\n"
           "  --seed N            fix the random generator's seed (0..18446744073709551615) for a "
           "reproducible run\n"
           "  --data-dir DIR      the persistent data folder for the screenshot\n"
           "                      (default $XDG_DATA_HOME/notakto or ~/.local/share/notakto)\n"
           "  --game NAME         quick start: open the game screen directly with this game (default NoTak)\n"
           "  --size N            quick start: board size N x N, 3..10 (default 3)\n"
           "  --mode MODE         quick start: Notakto against the machine or two users (default machine)\n"
           "  --first WHO         quick start: who moves first in Notakto, First or Second (default First)\n"
           "  --level LEVEL       quick start: the machine's level in Notakto, classic or expert\n"
           "                      (default classic)\n"
           "  --ad-fill SECONDS   an advert loads SECONDS (0..3600) after it is asked for (default 1);\n"
           "                      never: no advert ever loads\n"
           "  --record WHERE      the player's record in notakto.db in the data folder (file) or for this\n"
           "                      run alone (memory); default file, and memory for a headless run\n"
           "  --script FILE       headless: read the commands from FILE (default: standard input)\n"
           "                      one command a line, at most 65536 bytes a line\n"
           "  --help              show this text\n"
           "\n"
           "Without quick-start flags the app opens on the splash screen.\n"
           "Script commands: frame [N], wait S, press Class.Operation [ARG], tap NAME, cell R C,\n"
           "key escape|space, board, text NAME, active NAME, picture NAME, picture R C, anim NAME PARAM,\n"
           "volume NAME, get Class.field, get MachineLevel, hint, time; '#' starts a comment. Events: log:, "
           "sound:, link:,\n"
           "capture:, scene:, ad: load, ad: show, quit.\n"
           "\n"
           "Exit status: 0 when all went well; 1 when a script line failed (an \"error:\" line) or the\n"
           "output could not be written; 2 for a bad flag or a script that cannot be opened or read;\n"
           "3 when the window finds no display.\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine line;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size() && line.ok(); ++i) {
        std::string flag = args[i];
        std::string value;
        const bool inlineValue = flag.rfind("--", 0) == 0 && flag.find('=') != std::string::npos;
        if (inlineValue) {
            value = flag.substr(flag.find('=') + 1);
            flag = flag.substr(0, flag.find('='));
        }
        if (kSwitches.count(flag)) {
            if (inlineValue) line.error_ = flag + " takes no value";
        } else if (flag.rfind("-", 0) != 0) {
            line.error_ = "unexpected argument '" + Shown(flag) + "' (see --help)";
        } else if (!kValued.count(flag)) {
            line.error_ = "unknown flag " + Shown(flag) + " (see --help)";
        } else if (!inlineValue && i + 1 >= args.size()) {
            line.error_ = flag + " needs a value";
        } else if (!inlineValue) {
            value = args[++i];
        }
        if (!line.ok()) break;
        if (!seen.insert(flag == "-h" ? "--help" : flag).second) {
            line.error_ = flag + " is given twice";
            break;
        }
        line.Apply(flag, value);
    }
    if (line.ok() && !line.options_.scriptFile.empty() && !line.options_.headless) {
        line.error_ = "--script needs --headless";
    }
    return line;
}

bool CommandLine::Apply(const std::string& flag, const std::string& value) {
    auto fail = [this](const std::string& reason) {
        error_ = reason;
        return false;
    };
    auto quickStart = [this]() -> QuickStart& {
        if (!options_.quickStart) options_.quickStart = QuickStart{};
        return *options_.quickStart;
    };
    if (flag == "--help" || flag == "-h") {
        options_.help = true;
    } else if (flag == "--headless") {
        options_.headless = true;
    } else if (flag == "--seed") {
        std::uint64_t seed = 0;
        const char* end = value.data() + value.size();
        auto [stop, problem] = std::from_chars(value.data(), end, seed);
        if (value.empty() || problem != std::errc() || stop != end) {
            return fail("--seed needs a whole number from 0 to 18446744073709551615, not '" + Shown(value) +
                        "'");
        }
        options_.seed = seed;
    } else if (flag == "--data-dir") {
        if (value.empty()) return fail("--data-dir needs a folder");
        if (DataFolder::BlockedByAFile(value))
            return fail("--data-dir '" + Shown(value) + "' is not a folder");
        options_.dataDir = value;
    } else if (flag == "--ad-fill") {
        if (value == "never") {
            options_.adFill.reset();
        } else if (auto fill = ParseAdFill(value)) {
            options_.adFill = fill;
        } else {
            return fail("--ad-fill must be a number of seconds from 0 to 3600 or never, not '" +
                        Shown(value) + "'");
        }
    } else if (flag == "--record") {
        if (value != "file" && value != "memory")
            return fail("--record must be file or memory, not '" + Shown(value) + "'");
        options_.record = value == "file" ? RecordPlace::File : RecordPlace::Memory;
    } else if (flag == "--script") {
        if (value.empty()) return fail("--script needs a file");
        options_.scriptFile = value;
    } else if (flag == "--game") {
        if (value != "NoTak" && value != "Solitare")
            return fail("--game must be NoTak or Solitare, not '" + Shown(value) + "'");
        quickStart().game = value;
    } else if (flag == "--size") {
        int size = 0;
        const char* end = value.data() + value.size();
        auto [stop, problem] = std::from_chars(value.data(), end, size);
        if (value.empty() || problem != std::errc() || stop != end || size < 3 || size > 10) {
            return fail("--size must be a whole number from 3 to 10, not '" + Shown(value) + "'");
        }
        quickStart().size = size;
    } else if (flag == "--mode") {
        if (value != "machine" && value != "users")
            return fail("--mode must be machine or users, not '" + Shown(value) + "'");
        quickStart().againstMachine = value == "machine";
    } else if (flag == "--first") {
        if (value != "First" && value != "Second")
            return fail("--first must be First or Second, not '" + Shown(value) + "'");
        quickStart().first = value;
    } else if (flag == "--level") {
        if (value != "classic" && value != "expert")
            return fail("--level must be classic or expert, not '" + Shown(value) + "'");
        quickStart().level = value;
    }
    return true;
}
