#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

// Driver words whose work only the game can do (opening the review of a recorded game needs the player's
// record, which the driver does not know): the game describes each by name, the driver runs it with the
// command's argument.
class ScriptActions {
  public:
    // Carries the action out; the reason it could not, or none when it did.
    using Action = std::function<std::optional<std::string>(const std::string& argument)>;

    void Add(const std::string& name, Action action) { actions_[name] = std::move(action); }
    // The action of that name, null when the game described none.
    const Action* Find(const std::string& name) const;

  private:
    std::map<std::string, Action> actions_;
};
