#pragma once
#include <string>
#include <vector>

#include "record/GameSettings.h"
#include "record/PlayerRecord.h"
#include "record/RecordedMove.h"

// Games played by a script, each of other settings so that a recorded game tells which script it played:
// short and long, both games, both modes, marks and withdrawals.
struct ScriptedGame {
    GameSettings settings;
    std::vector<RecordedMove> moves;  // without their times
    std::string winner;
    std::string result;
    int finalCount = 0;

    void Play(PlayerRecord& record, std::size_t move) const {
        const RecordedMove& next = moves[move];
        if (next.kind == MoveKind::Mark) {
            record.Mark(next.cell, next.side);
        } else {
            record.Withdraw(next.cell);
        }
    }
};

inline std::vector<ScriptedGame> ScriptedGames() {
    const auto alternate = [](GameSettings settings, int marks, const std::string& side,
                              const std::string& other) {
        ScriptedGame game{settings, {}, "", "", marks};
        const int cells = settings.size * settings.size;
        for (int i = 0; i < marks; ++i)
            game.moves.push_back(
                RecordedMove{MoveKind::Mark, (i * 37) % cells, i % 2 == 0 ? side : other, 0});
        game.winner = marks % 2 == 1 ? side : other;
        game.result = game.winner == "User" || game.winner == "First" ? "won" : "lost";
        return game;
    };
    std::vector<ScriptedGame> games = {
        alternate({"NoTak", 3, "machine", "classic", "First"}, 5, "User", "Machine"),
        alternate({"NoTak", 6, "users", "classic", "First"}, 20, "First", "Second"),
        alternate({"NoTak", 10, "machine", "expert", "Second"}, 40, "Machine", "User"),
    };
    // Solitaire on 10 x 10: 52 marks, every tenth move taking back the mark before it.
    ScriptedGame solitaire{{"Solitare", 10, "users", "classic", "Second"}, {}, "", "lost", 0};
    for (int i = 0, next = 0; i < 60; ++i) {
        if (i % 10 == 9) {
            solitaire.moves.push_back(RecordedMove{MoveKind::Withdrawal, solitaire.moves.back().cell, "", 0});
            --solitaire.finalCount;
        } else {
            solitaire.moves.push_back(RecordedMove{MoveKind::Mark, (next++ * 37) % 100, "", 0});
            ++solitaire.finalCount;
        }
    }
    games.push_back(solitaire);
    return games;
}
