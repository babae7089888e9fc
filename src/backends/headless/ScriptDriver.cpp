#include "backends/headless/ScriptDriver.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "backends/headless/HeadlessPlatform.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/SoundSource.h"
#include "platform/ValueFormat.h"

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    const std::string code = line.substr(0, line.find('#'));
    std::string word;
    for (char c : code) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// Reads the next line of the script, without its end, into line. Keeps at most limit bytes: tooLong tells
// that the line goes on, and the rest of it is left unread. False at the end of the script or when it
// cannot be read.
bool ReadLine(std::istream& script, std::size_t limit, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    char c = 0;
    while (script.get(c)) {
        if (c == '\n') return true;
        if (line.size() == limit) {
            tooLong = true;
            return true;
        }
        line += c;
    }
    return !line.empty() && !script.bad();
}

bool ParseCount(const std::string& text, long long& value) {
    const char* end = text.data() + text.size();
    auto [stop, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc() && stop == end;
}

}  // namespace

const std::map<std::string, ScriptDriver::Entry> ScriptDriver::kCommands = {
    {"frame", {&ScriptDriver::Frame, 0, 1, "frame [N]"}},
    {"wait", {&ScriptDriver::Wait, 1, 1, "wait SECONDS"}},
    {"press", {&ScriptDriver::Press, 1, 2, "press Class.Operation [ARG]"}},
    {"tap", {&ScriptDriver::Tap, 1, 1, "tap NAME"}},
    {"cell", {&ScriptDriver::CellCommand, 2, 2, "cell ROW COLUMN"}},
    {"key", {&ScriptDriver::KeyCommand, 1, 1, "key escape|space|enter|tab|shift+tab|up|down|left|right"}},
    {"focus", {&ScriptDriver::Focus, 0, 0, "focus"}},
    {"board", {&ScriptDriver::Board, 0, 0, "board"}},
    {"text", {&ScriptDriver::Text, 1, 1, "text NAME"}},
    {"active", {&ScriptDriver::Active, 1, 1, "active NAME"}},
    {"picture", {&ScriptDriver::Picture, 1, 2, "picture NAME | picture ROW COLUMN"}},
    {"anim", {&ScriptDriver::Anim, 2, 2, "anim NAME PARAM"}},
    {"volume", {&ScriptDriver::Volume, 1, 1, "volume NAME"}},
    {"get", {&ScriptDriver::Get, 1, 1, "get Class.field"}},
    {"hint", {&ScriptDriver::Hint, 0, 0, "hint"}},
    {"time", {&ScriptDriver::Time, 0, 0, "time"}},
    {"resume", {&ScriptDriver::Resume, 0, 0, "resume"}},
    {"review", {&ScriptDriver::Review, 0, 1, "review [ID|last]"}},
    {"step", {&ScriptDriver::StepCommand, 1, 1, "step first|back|forward|last"}},
    {"stats", {&ScriptDriver::Stats, 0, 0, "stats"}},
};

ScriptDriver::ScriptDriver(Engine& engine, HeadlessPlatform& platform, ScriptLimits limits)
    : engine_(engine), platform_(platform), query_(engine), limits_(limits) {
    // Advert loads take virtual time, as everything else in the run does.
    platform_.Adverts().SetClock([&engine] { return engine.now(); });
}

bool ScriptDriver::finished() const {
    return platform_.quitRequested();
}

int ScriptDriver::Run(std::istream& script) {
    std::string line;
    bool tooLong = false;
    while (!finished() && ReadLine(script, limits_.maxLineBytes, line, tooLong)) {
        if (!tooLong) {
            Execute(line);
            continue;
        }
        Fail("line longer than " + ValueFormat::Int(static_cast<long long>(limits_.maxLineBytes)) +
             " bytes, skipped: " + Excerpt(line));
        script.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    if (script.bad()) {
        Fail("cannot read the script");
        return kUnreadable;
    }
    return failed_ ? kCommandFailed : kSucceeded;
}

std::string ScriptDriver::Excerpt(const std::string& text) {
    constexpr std::size_t kLongest = 64;
    static const char kHex[] = "0123456789abcdef";
    std::string shown;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        std::string piece(1, ch);
        if (c == '\\') {
            piece.assign(2, '\\');
        } else if (c < 0x20 || c > 0x7e) {
            piece = {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
        }
        if (shown.size() + piece.size() > kLongest) return shown + "...";
        shown += piece;
    }
    return shown;
}

void ScriptDriver::Execute(const std::string& line) {
    const Args words = Words(line);
    if (words.empty()) return;
    auto found = kCommands.find(words[0]);
    if (found == kCommands.end()) return Fail("unknown command: " + Excerpt(words[0]));
    const Entry& entry = found->second;
    const Args args(words.begin() + 1, words.end());
    if (args.size() < entry.minArgs || args.size() > entry.maxArgs || !(this->*entry.command)(args)) {
        std::string given = words[0];
        for (const std::string& arg : args) given += " " + arg;
        Fail("malformed command: " + Excerpt(given) + " (usage: " + entry.usage + ")");
    }
}

void ScriptDriver::Step(long long frames) {
    for (long long i = 0; i < frames && !finished(); ++i) {
        engine_.Frame(clock_.NextFrame());
        platform_.Draw(engine_);
    }
}

void ScriptDriver::Print(const std::string& value) {
    platform_.Echo(value);
}

void ScriptDriver::Fail(const std::string& reason) {
    failed_ = true;
    platform_.Echo("error: " + reason);
}

bool ScriptDriver::Frame(const Args& args) {
    long long frames = 1;
    if (!args.empty() && !ParseCount(args[0], frames)) return false;
    if (frames < 0 || frames > limits_.maxFrames) return false;
    Step(frames);
    return true;
}

bool ScriptDriver::Wait(const Args& args) {
    const std::optional<double> seconds = ValueFormat::Decimal(args[0]);
    if (!seconds || *seconds > limits_.maxWaitSeconds) return false;
    const Micros until = engine_.now() + SecondsToMicros(*seconds);
    while (engine_.now() < until && !finished()) Step(1);
    return true;
}

bool ScriptDriver::Press(const Args& args) {
    const std::string& operation = args[0];
    std::optional<std::string> argument;
    if (args.size() > 1) argument = args[1];
    const std::string what = Excerpt(argument ? operation + " " + *argument : operation);
    Element* control = query_.FindControl(operation, argument);
    if (!control) {
        Fail("no such control: " + what);
        return true;
    }
    TapElement(*control, "control " + what);
    return true;
}

bool ScriptDriver::Tap(const Args& args) {
    if (Element* element = ElementNamed(args[0])) TapElement(*element, "element " + args[0]);
    return true;
}

bool ScriptDriver::CellCommand(const Args& args) {
    long long row = 0, column = 0;
    if (!ParseCount(args[0], row) || !ParseCount(args[1], column)) return false;
    if (Element* cell = CellAt(row, column))
        TapElement(*cell, "cell " + ValueFormat::Int(row) + " " + ValueFormat::Int(column));
    return true;
}

bool ScriptDriver::KeyCommand(const Args& args) {
    static const std::map<std::string, Key> kKeys = {
        {"escape", Key::Back}, {"space", Key::Space},       {"enter", Key::Enter},
        {"tab", Key::Tab},     {"shift+tab", Key::BackTab}, {"up", Key::Up},
        {"down", Key::Down},   {"left", Key::Left},         {"right", Key::Right}};
    const auto key = kKeys.find(args[0]);
    if (key == kKeys.end()) return false;
    engine_.QueueKey(key->second);
    Step(1);
    return true;
}

bool ScriptDriver::Focus(const Args&) {
    const Element* focused = engine_.FocusedElement();
    Print(focused ? focused->name : "none");
    return true;
}

bool ScriptDriver::Board(const Args&) {
    Element* board = query_.VisibleBoard();
    if (!board) {
        Fail("no visible board");
        return true;
    }
    for (const std::string& row : SceneQuery::BoardRows(*board)) Print(row);
    return true;
}

bool ScriptDriver::Text(const Args& args) {
    if (Element* element = ElementNamed(args[0])) Print(ValueFormat::Text(element->text));
    return true;
}

bool ScriptDriver::Active(const Args& args) {
    if (Element* element = ElementNamed(args[0])) Print(ValueFormat::Bool(element->ActiveInHierarchy()));
    return true;
}

bool ScriptDriver::Picture(const Args& args) {
    Element* element = nullptr;
    if (args.size() == 2) {
        long long row = 0, column = 0;
        if (!ParseCount(args[0], row) || !ParseCount(args[1], column)) return false;
        element = CellAt(row, column);
    } else {
        element = ElementNamed(args[0]);
    }
    if (element) Print(element->picture.empty() ? "none" : element->picture);
    return true;
}

template <class T>
T* ScriptDriver::ComponentNamed(const std::string& name, const std::string& kind) {
    Element* element = ElementNamed(name);
    if (!element) return nullptr;
    T* component = element->GetComponent<T>();
    if (!component) Fail("no " + kind + " on element: " + name);
    return component;
}

bool ScriptDriver::Anim(const Args& args) {
    auto* animator = ComponentNamed<Animator>(args[0], "animator");
    if (!animator) return true;
    if (!animator->HasParameter(args[1])) {
        Fail("no such parameter: " + Excerpt(args[0] + " " + args[1]));
        return true;
    }
    Print(ValueFormat::Bool(animator->GetBool(args[1])));
    return true;
}

bool ScriptDriver::Volume(const Args& args) {
    if (auto* source = ComponentNamed<SoundSource>(args[0], "sound source"))
        Print(ValueFormat::Number(source->volume));
    return true;
}

bool ScriptDriver::Get(const Args& args) {
    const std::string& name = args[0];
    const std::size_t dot = name.find('.');
    // A process-wide value of a name without a class (MachineLevel); any other word is no field's name.
    if (dot == std::string::npos) {
        const std::optional<std::string> value = engine_.processValues().Read(name);
        if (value) Print(*value);
        return value.has_value();
    }
    if (dot == 0 || dot + 1 == name.size()) return false;
    auto value = query_.ReadField(name.substr(0, dot), name.substr(dot + 1));
    if (!value) {
        Fail("no such field: " + Excerpt(name));
        return true;
    }
    Print(*value);
    return true;
}

bool ScriptDriver::Hint(const Args&) {
    // The game screen's hint component words it; reading it runs its search to the end.
    if (auto line = query_.ReadField("GameHint", "hint")) {
        Print(*line);
    } else {
        Fail("no hint on this screen");
    }
    return true;
}

bool ScriptDriver::Time(const Args&) {
    Print(ValueFormat::Int(engine_.frame()) + " " + ValueFormat::Number(MicrosToSeconds(engine_.now())));
    return true;
}

bool ScriptDriver::Resume(const Args&) {
    Element* control = query_.FindControl("GameResume.Resume", std::nullopt);
    if (!control) {
        Fail("nothing to resume");
        return true;
    }
    TapElement(*control, "control GameResume.Resume");
    return true;
}

bool ScriptDriver::Review(const Args& args) {
    if (args.empty()) {
        const std::optional<std::string> line = query_.ReadField("GameReview", "line");
        if (!line) {
            Fail("no review open");
            return true;
        }
        Print(*line);
        return true;
    }
    const ScriptActions::Action* open = engine_.scriptActions().Find("review");
    const std::optional<std::string> refused = open ? (*open)(args[0]) : "no record to review";
    if (refused) {
        Fail(*refused + ": " + Excerpt(args[0]));
        return true;
    }
    Step(1);
    return true;
}

bool ScriptDriver::StepCommand(const Args& args) {
    static const std::map<std::string, std::string> kSteps = {{"first", "GameReview.First"},
                                                              {"back", "GameReview.Back"},
                                                              {"forward", "GameReview.Forward"},
                                                              {"last", "GameReview.Last"}};
    const auto step = kSteps.find(args[0]);
    if (step == kSteps.end()) return false;
    Element* control = query_.FindControl(step->second, std::nullopt);
    if (!control) {
        Fail("no review open");
        return true;
    }
    TapElement(*control, "control " + step->second);
    return true;
}

bool ScriptDriver::Stats(const Args&) {
    const std::optional<std::vector<std::string>> lines = query_.ReadTexts("StatsPanel", "lines");
    if (!lines) {
        Fail("no Stats panel on this screen");
        return true;
    }
    for (const std::string& line : *lines) Print(line);
    return true;
}

void ScriptDriver::TapElement(Element& element, const std::string& what) {
    if (!element.ActiveInHierarchy()) return Fail(what + " is hidden");
    if (!element.press) return Fail(what + " is not a control");
    if (!element.interactable) return Fail(what + " is not interactable");
    engine_.QueuePress(element);
    Step(1);
}

Element* ScriptDriver::CellAt(long long row, long long column) {
    Element* board = query_.VisibleBoard();
    if (!board) {
        Fail("no visible board");
        return nullptr;
    }
    Element* cell = SceneQuery::Cell(*board, row, column);
    if (!cell)
        Fail("no cell " + ValueFormat::Int(row) + " " + ValueFormat::Int(column) + " on board " +
             board->name);
    return cell;
}

Element* ScriptDriver::ElementNamed(const std::string& name) {
    Element* element = query_.FindElement(name);
    if (!element) Fail("no such element: " + Excerpt(name));
    return element;
}
