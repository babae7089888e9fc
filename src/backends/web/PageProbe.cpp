#include "backends/web/PageProbe.h"

#include <emscripten.h>

#include <optional>
#include <string>

#include "backends/web/CssBox.h"
#include "platform/Engine.h"
#include "platform/SceneQuery.h"

namespace {

struct Game {
    Engine* engine = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};
Game game;
std::string answer;
float box[4];

// An answer handed to the page; it stays valid until the next question.
const char* Answer(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}

// The element's rectangle on the canvas in CSS pixels, or null when it is not shown.
const float* BoxOf(const Element* element) {
    if (!game.engine || !element || !element->ActiveInHierarchy()) return nullptr;
    const std::optional<CssBox> css = CssBox::Of(element->WorldRect(), game.window, game.renderer);
    if (!css) return nullptr;
    box[0] = css->x;
    box[1] = css->y;
    box[2] = css->w;
    box[3] = css->h;
    return box;
}

std::optional<SceneQuery> Query() {
    if (!game.engine) return std::nullopt;
    return SceneQuery(*game.engine);
}

}  // namespace

void PageProbe::Attach(Engine* engine, SDL_Window* window, SDL_Renderer* renderer) {
    game = Game{engine, window, renderer};
}

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* notakto_scene() {
    const Scene* scene = game.engine ? game.engine->activeScene() : nullptr;
    return Answer(scene ? scene->name() : "");
}

EMSCRIPTEN_KEEPALIVE const float* notakto_find(const char* name) {
    auto query = Query();
    return query && name ? BoxOf(query->FindElement(name)) : nullptr;
}

EMSCRIPTEN_KEEPALIVE const float* notakto_find_control(const char* operation, const char* argument) {
    auto query = Query();
    if (!query || !operation) return nullptr;
    const std::optional<std::string> wanted =
        argument && *argument ? std::optional<std::string>(argument) : std::nullopt;
    const Element* control = query->FindControl(operation, wanted);
    return control && control->interactable ? BoxOf(control) : nullptr;
}

EMSCRIPTEN_KEEPALIVE const float* notakto_find_cell(int row, int column) {
    auto query = Query();
    const Element* board = query ? query->VisibleBoard() : nullptr;
    return board ? BoxOf(SceneQuery::Cell(*board, row, column)) : nullptr;
}

EMSCRIPTEN_KEEPALIVE const char* notakto_text(const char* name) {
    auto query = Query();
    const Element* element = query && name ? query->FindElement(name) : nullptr;
    return element && element->text ? Answer(*element->text) : nullptr;
}

EMSCRIPTEN_KEEPALIVE const char* notakto_field(const char* className, const char* field) {
    auto query = Query();
    std::optional<std::string> value =
        query && className && field ? query->ReadField(className, field) : std::nullopt;
    return value ? Answer(*value) : nullptr;
}

// The name of the element with the keyboard focus, "" when the screen has none.
EMSCRIPTEN_KEEPALIVE const char* notakto_focus() {
    const Element* focused = game.engine ? game.engine->FocusedElement() : nullptr;
    return Answer(focused ? focused->name : "");
}

// The box of what the focus ring is drawn around, null while it is hidden.
EMSCRIPTEN_KEEPALIVE const float* notakto_focus_ring() {
    return game.engine ? BoxOf(game.engine->FocusRingElement()) : nullptr;
}

// The visible board, one line per row: X selected, # blocked, . free.
EMSCRIPTEN_KEEPALIVE const char* notakto_board() {
    auto query = Query();
    const Element* board = query ? query->VisibleBoard() : nullptr;
    if (!board) return Answer("");
    std::string lines;
    for (const std::string& row : SceneQuery::BoardRows(*board)) lines += row + '\n';
    return Answer(lines);
}
}
