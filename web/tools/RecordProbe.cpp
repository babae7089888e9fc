// The player's record alone in the page, with the page's own shell and storage script, for the browser
// tests: the record opens in the data folder the page keeps in IndexedDB, each change is saved there as
// the game will save it, and the test plays a few moves and reads what a later visit finds.
#include <emscripten.h>

#include <memory>
#include <string>

#include "record/PlayerRecord.h"

namespace {

std::unique_ptr<PlayerRecord> record;
std::string answer;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

extern "C" {

// A finished Solitaire game of 3 x 3, then a Notakto game between users on 4 x 4 left after three marks
// with the numbering shown, and the level setting.
EMSCRIPTEN_KEEPALIVE void notakto_record_play() {
    record->StartGame({"Solitare", 3, "machine", "classic", "First"});
    for (const int cell : {0, 1, 3, 5, 7, 8}) record->Mark(cell, "");
    record->FinishGame("");
    record->StartGame({"NoTak", 4, "users", "classic", "Second"});
    record->Mark(5, "Second");
    record->Mark(10, "First");
    record->Mark(0, "Second");
    record->SetNumbering(true);
    record->SetSetting("level", "expert");
}

// What the record holds, as JSON.
EMSCRIPTEN_KEEPALIVE const char* notakto_record_report() {
    const std::optional<UnfinishedGame> left = record->Unfinished();
    answer = "{\"kept\":" + std::string(record->kept() ? "true" : "false") + ",\"unfinished\":";
    answer += left ? "{\"game\":" + Quoted(left->settings.game) +
                         ",\"size\":" + std::to_string(left->settings.size) +
                         ",\"moves\":" + std::to_string(left->moves.size()) +
                         ",\"numbering\":" + (left->numbering ? "true" : "false") + "}"
                   : "null";
    answer += ",\"finished\":[";
    const std::vector<GameSummary> games = record->FinishedGames();
    for (std::size_t i = 0; i < games.size(); ++i) {
        answer += (i ? "," : "") + std::string("{\"game\":") + Quoted(games[i].settings.game) +
                  ",\"moves\":" + std::to_string(games[i].moveCount) +
                  ",\"result\":" + Quoted(games[i].result) + "}";
    }
    answer += "],\"level\":" + Quoted(record->Setting("level").value_or("")) + "}";
    return answer.c_str();
}
}

// The page passes --data-dir FOLDER first, as it does to the game.
int main(int argc, char** argv) {
    const std::string folder = argc > 2 ? argv[2] : "/notakto";
    record = std::make_unique<PlayerRecord>(
        folder, PlayerRecord::Hooks{
                    [](const std::string& line) { emscripten_log(EM_LOG_CONSOLE, "%s", line.c_str()); },
                    [] {
                        EM_ASM({
                            if (Module['notaktoSave']) Module['notaktoSave']();
                        });
                    },
                    {}});
    return 0;
}
