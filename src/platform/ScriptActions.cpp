#include "platform/ScriptActions.h"

const ScriptActions::Action* ScriptActions::Find(const std::string& name) const {
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : &found->second;
}
