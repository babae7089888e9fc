#pragma once
#include <string>
#include <utility>
#include <vector>

#include "notakto/PlayFixture.h"
#include "solitaire/SolitaireLogic.h"
#include "support/CaseName.h"

using Taps = std::vector<std::pair<int, int>>;

// A Solitaire match on the real game screen, with its start routine run: taps reach the Solitaire
// component through the Notakto component's press handler, as the layout binds every cell.
struct SolitairePlay : PlayFixture {
    explicit SolitairePlay(int size, std::uint64_t seed = 1) : PlayFixture(seed) {
        OpenAndStart({"Solitare", size, false, "First"});
    }

    SolitaireLogic& solitaire() const { return *scene().FindComponent<SolitaireLogic>(); }

    void TapCells(const Taps& taps) {
        for (const auto& [r, c] : taps) Press(r, c);
    }

    // The cells as "r,c", separated by blanks.
    std::string Where(const std::vector<Element*>& cells) const {
        std::string text;
        for (const Element* cell : cells) {
            for (int r = 0; r < Side(); ++r) {
                for (int c = 0; c < Side(); ++c) {
                    if (&Cell(r, c) != cell) continue;
                    if (!text.empty()) text += ' ';
                    text += std::to_string(r) + "," + std::to_string(c);
                }
            }
        }
        return text;
    }
    std::string BlockedCells() const { return Where(solitaire().blockedCell); }
    std::string Label() const { return solitaire().NumberText->text.value_or("none"); }
    // The blink copies lying on the cell.
    int Blinks(int r, int c) const {
        int blinks = 0;
        for (const auto& child : Cell(r, c).children()) blinks += child->name == "blink";
        return blinks;
    }
};
