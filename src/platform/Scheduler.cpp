#include "platform/Scheduler.h"

#include <algorithm>

void WaitFrame::await_suspend(Routine::Handle handle) const noexcept {
    RoutineEntry& entry = *handle.promise().entry;
    entry.waitsForTime = false;
    entry.suspendFrame = entry.scheduler->frame();
}

void WaitSeconds::await_suspend(Routine::Handle handle) const noexcept {
    RoutineEntry& entry = *handle.promise().entry;
    entry.waitsForTime = true;
    entry.suspendFrame = entry.scheduler->frame();
    entry.due = entry.scheduler->now() + SecondsToMicros(seconds);
}

Scheduler::~Scheduler() {
    for (auto& entry : entries_) {
        if (entry->handle) entry->handle.destroy();
    }
}

void Scheduler::Run(RoutineEntry& entry) {
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
}

bool Scheduler::OwnedBy(const RoutineEntry& entry, const Component* owner) {
    return owner && entry.owner.lock().get() == owner;
}

void Scheduler::Start(std::weak_ptr<Component> owner, Routine routine, std::string name) {
    auto entry = std::make_unique<RoutineEntry>();
    entry->handle = routine.Release();
    if (!entry->handle) return;
    entry->owner = std::move(owner);
    entry->name = std::move(name);
    entry->scheduler = this;
    entry->suspendFrame = frame_;
    entry->handle.promise().entry = entry.get();
    RoutineEntry& started = *entry;
    entries_.push_back(std::move(entry));
    Run(started);
    if (!resuming_) Sweep();
}

void Scheduler::Stop(const Component* owner, const std::string& name) {
    for (auto& entry : entries_) {
        if (entry->name == name && OwnedBy(*entry, owner)) entry->stopped = true;
    }
    if (!resuming_) Sweep();
}

void Scheduler::DestroyOwnedBy(const Component* owner) {
    for (auto& entry : entries_) {
        if (!OwnedBy(*entry, owner)) continue;
        entry->stopped = true;
        if (!entry->running && entry->handle) {
            entry->handle.destroy();
            entry->handle = nullptr;
        }
        entry->owner.reset();
    }
    if (!resuming_) Sweep();
}

void Scheduler::ResumeDue() {
    std::vector<RoutineEntry*> snapshot;
    snapshot.reserve(entries_.size());
    for (auto& entry : entries_) snapshot.push_back(entry.get());
    resuming_ = true;
    for (RoutineEntry* entry : snapshot) {
        if (entry->stopped || !entry->handle || entry->handle.done() || entry->owner.expired()) continue;
        if (entry->suspendFrame >= frame_) continue;
        if (entry->waitsForTime && now_ < entry->due) continue;
        Run(*entry);
    }
    resuming_ = false;
    Sweep();
}

void Scheduler::Sweep() {
    auto finished = [](const std::unique_ptr<RoutineEntry>& entry) {
        if (entry->running) return false;
        if (!entry->handle) return true;
        if (!entry->stopped && !entry->handle.done()) return false;
        entry->handle.destroy();
        return true;
    };
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), finished), entries_.end());
}

std::size_t Scheduler::PendingCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& entry) {
        return !entry->stopped && entry->handle && !entry->handle.done();
    }));
}

std::size_t Scheduler::PendingCount(const Component* owner, const std::string& name) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return entry->name == name && !entry->stopped && entry->handle && !entry->handle.done() &&
               OwnedBy(*entry, owner);
    }));
}

std::optional<Micros> Scheduler::NextWake() const {
    std::optional<Micros> earliest;
    for (const auto& entry : entries_) {
        if (entry->stopped || !entry->handle || entry->handle.done()) continue;
        Micros wake = entry->waitsForTime ? entry->due : now_;
        if (!earliest || wake < *earliest) earliest = wake;
    }
    return earliest;
}
