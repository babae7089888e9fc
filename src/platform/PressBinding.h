#pragma once
#include <functional>
#include <string>

// What a press on an element does: the operation it is bound to ("Class.Operation"), the optional
// argument it passes (a board-size text), and the handler the layout wired for it.
struct PressBinding {
    std::string operation;
    std::string argument;
    std::function<void()> handler;
};
