#include "platform/Component.h"

#include "platform/Engine.h"

Engine& Component::engine() const {
    return *engine_;
}

void Component::StartRoutine(Routine routine, std::string name) {
    engine_->scheduler().Start(handle(), std::move(routine), std::move(name));
}

void Component::StopRoutines(const std::string& name) {
    engine_->scheduler().Stop(this, name);
}

void Component::DestroyRoutines() {
    if (engine_) engine_->scheduler().DestroyOwnedBy(this);
}
