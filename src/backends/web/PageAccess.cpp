/*
 * Writes the active scene, or the advert over it, as one JSON text for the page, and turns the
 * page's replies into focus moves and finger taps. Elements are known on both sides by a key made
 * of names, not by pointers, so Find builds the screen afresh and compares keys as Describe wrote
 * them. Both look for the advert first, which hides the scene while it shows. The exported
 * functions reach the object through the current BrowserSession and follow a success with a turn.
 */
#include "backends/web/PageAccess.h"

#include <emscripten.h>

#include <cstdio>

#include "backends/sdl/SdlPlatform.h"
#include "backends/web/BrowserSession.h"
#include "backends/web/CssBox.h"
#include "platform/AccessibleScreen.h"
#include "platform/Engine.h"
#include "render/Letterbox.h"

namespace {

// These fixed keys take the place of KeyOf paths while the advert shows. Find accepts only the
// close key then, so the advert's text can be read but not activated.
constexpr const char* kAdvertText = "advert";
constexpr const char* kAdvertClose = "advert/close";
// A finger of its own, so that a real finger's press under way is never taken for it.
constexpr SDL_FingerID kReaderFinger = 0x5eade7;

// Names an element by the names on its way from the root, which stay the same across frames.
std::string KeyOf(const Element* element) {
    // The loop ends at the node without a parent, so the root's own name is left out: "ok" inside
    // "panel" under the root gives "panel/ok". A null element, such as no focus, gives an empty
    // key.
    std::string key;
    for (const Element* node = element; node && node->parent(); node = node->parent())
        key = node->name + (key.empty() ? "" : "/") + key;
    return key;
}

void AddText(std::string& json, const std::string& text) {
    json += '"';
    for (const unsigned char ch : text) {
        if (ch == '"' || ch == '\\') {
            json += '\\';
            json += static_cast<char>(ch);
        } else if (ch < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", ch);
            json += escaped;
        } else {
            json += static_cast<char>(ch);
        }
    }
    json += '"';
}

// "x,y,w,h" in CSS pixels to a tenth.
void AddBox(std::string& json, const std::optional<CssBox>& box) {
    // A missing box is written as four zeros, because the page reads the entry by position and the
    // fields after it must not shift.
    const CssBox shown = box.value_or(CssBox{});
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "%.1f,%.1f,%.1f,%.1f", shown.x, shown.y, shown.w, shown.h);
    json += numbers;
}

// Text leaves the switch for the final return, so a role outside the cases would also be sent as
// "t".
const char* RoleLetter(AccessibleScreen::Role role) {
    switch (role) {
        case AccessibleScreen::Role::Heading:
            return "h";
        case AccessibleScreen::Role::Button:
            return "b";
        case AccessibleScreen::Role::Board:
            return "g";
        case AccessibleScreen::Role::Text:
            break;
    }
    return "t";
}

}  // namespace

// Nothing here is owned. BrowserSession declares its PageAccess after the window, platform and
// engine, so it is destroyed before them.
PageAccess::PageAccess(Engine& engine, SdlPlatform& platform, SDL_Window* window, SDL_Renderer* renderer)
    : engine_(engine), platform_(platform), window_(window), renderer_(renderer) {}

void PageAccess::Follow() {
    std::string description = Describe();
    // The whole text is compared, so a moved box, a new label or a changed focus each counts as a
    // change, and a still screen costs no call into the page.
    if (description == told_) return;
    told_ = std::move(description);
    EM_ASM({ Module['notaktoScreen'](UTF8ToString($0)); }, told_.c_str());
}

// Unlike Follow, this passes on a line equal to the last one. UTF8ToString copies the text during
// the call, so the line need not outlive it.
void PageAccess::Say(const std::string& line) {
    EM_ASM({ Module['notaktoSay'](UTF8ToString($0)); }, line.c_str());
}

// {"f": focused key, "i": [[key, role, label, x, y, w, h, enabled], ...]}; a board's entry ends with its
// column count and its cells, each [key, label, x, y, w, h].
std::string PageAccess::Describe() const {
    if (platform_.Adverts().overlay().showing()) return DescribeAdvert();
    Scene* scene = engine_.activeScene();
    // Without a scene the page still gets both fields, so its list is emptied instead of keeping
    // the last screen.
    if (!scene) return "{\"f\":\"\",\"i\":[]}";
    const AccessibleScreen screen(scene->root(), engine_.Canvas(), engine_.catalogue());
    std::string json = "{\"f\":";
    AddText(json, KeyOf(engine_.FocusedElement()));
    json += ",\"i\":[";
    bool first = true;
    for (const AccessibleScreen::Item& item : screen.items()) {
        json += first ? "[" : ",[";
        first = false;
        AddText(json, KeyOf(item.element));
        json += ",\"";
        json += RoleLetter(item.role);
        json += "\",";
        AddText(json, item.label);
        json += ',';
        AddBox(json, CssBox::Of(item.world, window_, renderer_));
        json += item.enabled ? ",1" : ",0";
        if (item.role == AccessibleScreen::Role::Board) {
            json += ',' + std::to_string(item.columns) + ",[";
            for (std::size_t i = 0; i < item.cells.size(); ++i) {
                json += i == 0 ? "[" : ",[";
                AddText(json, KeyOf(item.cells[i].element));
                json += ',';
                AddText(json, item.cells[i].label);
                json += ',';
                AddBox(json, CssBox::Of(item.cells[i].world, window_, renderer_));
                json += ']';
            }
            json += ']';
        }
        json += ']';
    }
    return json + "]}";
}

std::string PageAccess::DescribeAdvert() const {
    const InterstitialOverlay& overlay = platform_.Adverts().overlay();
    // The card is dereferenced unchecked: call this only while the overlay shows, as Describe
    // does.
    const HouseAdCreative& card = *overlay.card();
    int outputW = 0, outputH = 0, windowW = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    SDL_GetWindowSize(window_, &windowW, nullptr);
    const Rect close = InterstitialOverlay::CloseButtonOn(outputW, outputH, windowW);
    // The text's box starts at the button's lower edge, so the two boxes do not overlap.
    const Rect below{0, close.y + close.h, Letterbox::kReferenceWidth, Letterbox::kReferenceHeight};
    std::string json = "{\"f\":";
    AddText(json, kAdvertClose);
    json += ",\"i\":[[";
    AddText(json, kAdvertText);
    json += ",\"t\",";
    AddText(json, "Advert: " + card.title + ". " + card.tagline + " " + card.pitch + " " + card.action);
    json += ',';
    AddBox(json, CssBox::Of(below, window_, renderer_, true));
    json += ",1],[";
    AddText(json, kAdvertClose);
    json += ",\"b\",";
    // The same count drives the label and the enabled flag: 2 gives "Close advert, in 2 seconds"
    // with 0, and 0 gives "Close advert" with 1. As the label changes with the count, Follow tells
    // the page again.
    const int left = overlay.SecondsLeft();
    AddText(json, left > 0 ? "Close advert, in " + std::to_string(left) + (left == 1 ? " second" : " seconds")
                           : "Close advert");
    json += ',';
    AddBox(json, CssBox::Of(close, window_, renderer_, true));
    json += left > 0 ? ",0]]}" : ",1]]}";
    return json;
}

std::optional<PageAccess::Target> PageAccess::Find(const std::string& key) const {
    if (platform_.Adverts().overlay().showing()) {
        if (key != kAdvertClose) return std::nullopt;
        int outputW = 0, outputH = 0, windowW = 0;
        SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
        SDL_GetWindowSize(window_, &windowW, nullptr);
        // The null element marks the advert's button: Focus refuses it, and Tap chooses the
        // advert's letterbox by it.
        return Target{nullptr, InterstitialOverlay::CloseButtonOn(outputW, outputH, windowW)};
    }
    Scene* scene = engine_.activeScene();
    if (!scene) return std::nullopt;
    const AccessibleScreen screen(scene->root(), engine_.Canvas(), engine_.catalogue());
    for (const AccessibleScreen::Item& item : screen.items()) {
        // Only buttons and cells are matched; headings and texts are described to the page but
        // cannot be targets. If two share a key, the first in reading order wins.
        if (item.role == AccessibleScreen::Role::Button && KeyOf(item.element) == key)
            return Target{item.element, item.world};
        for (const AccessibleScreen::Cell& cell : item.cells) {
            if (KeyOf(cell.element) == key) return Target{cell.element, cell.world};
        }
    }
    return std::nullopt;
}

bool PageAccess::Focus(const std::string& key) {
    const std::optional<Target> target = Find(key);
    if (!target || !target->element) return false;
    engine_.MoveFocusTo(*target->element);
    return true;
}

bool PageAccess::Tap(const std::string& key) {
    const std::optional<Target> target = Find(key);
    if (!target) return false;
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    if (outputW <= 0 || outputH <= 0) return false;
    // The tap must go through the same letterbox that placed the box on the page, or it would land
    // beside the control.
    const Letterbox letterbox = target->element ? Letterbox(outputW, outputH)
                                                : Letterbox(outputW, outputH, Letterbox::kReferenceWidth,
                                                            Letterbox::kReferenceHeight);
    // SDL gives finger positions as fractions of the window, so a middle at pixel 270 of a
    // 1080-wide output becomes 0.25.
    const float x = letterbox.ToOutputX(target->world.x + target->world.w / 2) / static_cast<float>(outputW);
    const float y = letterbox.ToOutputY(target->world.y + target->world.h / 2) / static_cast<float>(outputH);
    // Down and up are queued at the same point, in this order, to make a full press. Pushing them
    // also runs the session's event watch, which wakes a sleeping loop.
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event tap{};
        tap.type = type;
        tap.tfinger.fingerId = kReaderFinger;
        tap.tfinger.x = x;
        tap.tfinger.y = y;
        tap.tfinger.pressure = 1;
        SDL_PushEvent(&tap);
    }
    return true;
}

// Called by the page's screen-reader layer when its user focuses or activates a control or cell.
extern "C" EMSCRIPTEN_KEEPALIVE void notakto_access_focus(const char* key) {
    BrowserSession* session = BrowserSession::Current();
    // The null check comes before Focus, whose std::string parameter cannot be built from a null
    // pointer.
    if (!session || !key || !session->access().Focus(key)) return;
    session->Redraw();
    session->TurnNow();
}

extern "C" EMSCRIPTEN_KEEPALIVE void notakto_access_tap(const char* key) {
    BrowserSession* session = BrowserSession::Current();
    // The turn takes up the queued finger events within this call; if a turn is already running,
    // TurnNow returns without starting another.
    if (session && key && session->access().Tap(key)) session->TurnNow();
}
