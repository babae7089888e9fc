// notakto_strength: the Expert's strength on every board size, as a table. Seeded games through the real
// game screen: the Expert against the classic machine and against a uniformly random player (half of the
// games with the Expert first), and on 3 x 3 to 6 x 6, whose winner is known, the Expert against itself
// from the empty board and from decided positions. Run by hand; see the README.
//
//   notakto_strength [--games N] [--sizes A-B] [--jobs J] [--seed S]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ChildRuns.h"
#include "StrengthTask.h"

namespace {

using Opponent = StrengthTask::Opponent;

struct Settings {
    int games = 200;  // per size and opponent, half with the Expert first
    int smallest = 3;
    int largest = 10;
    int jobs = 4;
    std::uint64_t seed = 1;
};

bool ReadInt(const char* text, int low, int high, int& value) {
    char* end = nullptr;
    const long read = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || read < low || read > high) return false;
    value = static_cast<int>(read);
    return true;
}

bool ReadSettings(int argc, char** argv, Settings& settings) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        int number = 0;
        if (flag == "--games" && ReadInt(value, 2, 100000, number) && number % 2 == 0) {
            settings.games = number;
        } else if (flag == "--jobs" && ReadInt(value, 1, 64, number)) {
            settings.jobs = number;
        } else if (flag == "--seed" && ReadInt(value, 0, 1 << 30, number)) {
            settings.seed = static_cast<std::uint64_t>(number);
        } else if (flag == "--sizes") {
            const std::string range = value;
            const std::size_t dash = range.find('-');
            const std::string low = range.substr(0, dash);
            const std::string high = dash == std::string::npos ? low : range.substr(dash + 1);
            if (!ReadInt(low.c_str(), 3, 10, settings.smallest) ||
                !ReadInt(high.c_str(), 3, 10, settings.largest) || settings.smallest > settings.largest)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

struct Share {
    int wins = 0, games = 0, unfinished = 0;
    double seconds = 0;
    bool failed = false;
};

Share Parse(const std::string& result) {
    Share share;
    std::istringstream in(result);
    if (!(in >> share.wins >> share.games >> share.unfinished >> share.seconds)) share.failed = true;
    return share;
}

std::string Cell(const Share& share) {
    if (share.failed) return "failed";
    std::string text = std::to_string(share.wins) + "/" + std::to_string(share.games);
    if (share.unfinished > 0) text += " (" + std::to_string(share.unfinished) + " unfinished)";
    return text;
}

std::string SizeName(int side) {
    return std::to_string(side) + "x" + std::to_string(side);
}

const char* Name(Opponent opponent) {
    switch (opponent) {
        case Opponent::kClassic:
            return "Classic";
        case Opponent::kRandom:
            return "random";
        case Opponent::kSelf:
            return "empty board";
        case Opponent::kSelfFromPositions:
            return "decided positions";
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!ReadSettings(argc, argv, settings)) {
        std::fprintf(
            stderr,
            "usage: notakto_strength [--games N (even)] [--sizes A-B (3..10)] [--jobs J] [--seed S]\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    // The largest boards first: their games take longest.
    std::vector<StrengthTask> tasks;
    for (int side = settings.largest; side >= settings.smallest; --side) {
        for (Opponent opponent :
             {Opponent::kClassic, Opponent::kRandom, Opponent::kSelf, Opponent::kSelfFromPositions}) {
            const bool self = opponent == Opponent::kSelf || opponent == Opponent::kSelfFromPositions;
            if (self && !StrengthTask::WinnerKnown(side)) continue;
            for (bool expertFirst : {true, false})
                tasks.push_back(StrengthTask{side, opponent, expertFirst, settings.games / 2, settings.seed});
        }
    }
    std::vector<ChildRuns::Job> jobs;
    for (const StrengthTask& task : tasks) jobs.push_back([task] { return task.Run(); });
    const std::vector<std::string> results = ChildRuns(settings.jobs).Run(jobs);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf(
        "Expert strength: %d games per size and opponent, half with the Expert first; seed %llu, %d "
        "processes\n\n",
        settings.games, static_cast<unsigned long long>(settings.seed), settings.jobs);
    std::printf("%-6s %-9s %-14s %-14s %-9s %s\n", "size", "opponent", "Expert first", "Expert second",
                "total", "seconds");
    // Tasks come in pairs: the Expert first, then second.
    for (std::size_t i = 0; i + 1 < tasks.size(); i += 2) {
        if (tasks[i].opponent != Opponent::kClassic && tasks[i].opponent != Opponent::kRandom) continue;
        const Share first = Parse(results[i]), second = Parse(results[i + 1]);
        const Share total{first.wins + second.wins, first.games + second.games,
                          first.unfinished + second.unfinished, first.seconds + second.seconds,
                          first.failed || second.failed};
        std::printf("%-6s %-9s %-14s %-14s %-9s %.0f\n", SizeName(tasks[i].side).c_str(),
                    Name(tasks[i].opponent), Cell(first).c_str(), Cell(second).c_str(), Cell(total).c_str(),
                    total.seconds);
    }
    std::printf(
        "\nThe Expert against itself where the winner is known: games won by the side that can force the "
        "win\n\n");
    std::printf("%-6s %-18s %-34s %-30s %s\n", "size", "from", "user's side first / to move wins",
                "machine first / to move loses", "seconds");
    for (std::size_t i = 0; i + 1 < tasks.size(); i += 2) {
        if (tasks[i].opponent != Opponent::kSelf && tasks[i].opponent != Opponent::kSelfFromPositions)
            continue;
        const Share first = Parse(results[i]), second = Parse(results[i + 1]);
        std::printf("%-6s %-18s %-34s %-30s %.0f\n", SizeName(tasks[i].side).c_str(), Name(tasks[i].opponent),
                    Cell(first).c_str(), Cell(second).c_str(), first.seconds + second.seconds);
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (Parse(results[i]).failed) std::printf("task %zu: %s\n", i, results[i].c_str());
    }
    std::printf("\nrun time: %.0f s\n", seconds);
    return 0;
}
