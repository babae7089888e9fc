#pragma once
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "backends/headless/VirtualClock.h"
#include "platform/SceneQuery.h"

class Element;
class Engine;
class HeadlessPlatform;

// The longest run one command may ask for, so that no line can keep the driver busy for hours, and the
// longest line the driver reads, so that a line without an end cannot fill the memory.
struct ScriptLimits {
    long long maxFrames = 1'000'000;
    double maxWaitSeconds = 3600;
    std::size_t maxLineBytes = 64 * 1024;
};

// Plays a script of commands, one per line, against a headless engine: advances its virtual clock,
// taps controls and cells, presses keys and prints what it reads back. A command that cannot be carried
// out prints an "error: ..." line and changes nothing; the run goes on and ends with status 1. The
// platform's advert loads are timed by the engine's virtual clock.
class ScriptDriver {
  public:
    // The exit statuses of a run.
    static constexpr int kSucceeded = 0;
    static constexpr int kCommandFailed = 1;
    static constexpr int kUnreadable = 2;

    ScriptDriver(Engine& engine, HeadlessPlatform& platform, ScriptLimits limits = {});

    // Executes every line until the script ends or the app quits. A line longer than the limit is an
    // error and is skipped up to its end. Returns kUnreadable if the script could not be read to its end,
    // else kCommandFailed if a line failed, else kSucceeded.
    int Run(std::istream& script);
    // Executes one line (a comment or a blank line does nothing).
    void Execute(const std::string& line);
    bool failed() const { return failed_; }
    // The app asked to end: no further frame runs.
    bool finished() const;

    // How an error line shows a piece of the script: at most 64 characters, every byte outside printable
    // ASCII and the backslash escaped (\x07, \\), and "..." where it was cut.
    static std::string Excerpt(const std::string& text);

  private:
    using Args = std::vector<std::string>;
    // A command returns false when its arguments do not parse.
    using Command = bool (ScriptDriver::*)(const Args&);
    struct Entry {
        Command command;
        std::size_t minArgs;
        std::size_t maxArgs;
        const char* usage;
    };

    bool Frame(const Args& args);
    bool Wait(const Args& args);
    bool Press(const Args& args);
    bool Tap(const Args& args);
    bool CellCommand(const Args& args);
    bool KeyCommand(const Args& args);
    bool Focus(const Args& args);
    bool Board(const Args& args);
    bool Text(const Args& args);
    bool Active(const Args& args);
    bool Picture(const Args& args);
    bool Anim(const Args& args);
    bool Volume(const Args& args);
    bool Get(const Args& args);
    bool Hint(const Args& args);
    bool Time(const Args& args);
    bool Resume(const Args& args);
    bool Review(const Args& args);
    bool StepCommand(const Args& args);
    bool Stats(const Args& args);

    // Queues a press on a control found for the script and advances one frame, or explains why not.
    void TapElement(Element& element, const std::string& what);
    Element* CellAt(long long row, long long column);
    Element* ElementNamed(const std::string& name);
    // The component of type T on the element named name; prints the error when either is missing.
    template <class T>
    T* ComponentNamed(const std::string& name, const std::string& kind);
    void Step(long long frames);
    void Print(const std::string& value);
    void Fail(const std::string& reason);

    Engine& engine_;
    HeadlessPlatform& platform_;
    SceneQuery query_;
    VirtualClock clock_;
    ScriptLimits limits_;
    bool failed_ = false;
    static const std::map<std::string, Entry> kCommands;
};
