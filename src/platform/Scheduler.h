#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/Time.h"

class Component;
class Scheduler;

// One started routine and what it waits for. The owner is held by weak handle: a routine whose component
// is gone never resumes, and a new component at the old one's address is never taken for it.
struct RoutineEntry {
    Routine::Handle handle;
    std::weak_ptr<Component> owner;
    std::string name;
    Scheduler* scheduler = nullptr;
    bool waitsForTime = false;
    long long suspendFrame = 0;
    Micros due = 0;
    bool stopped = false;
    bool running = false;
};

// Keeps every pending routine of the engine and resumes the due ones, oldest first.
class Scheduler {
  public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void SetClock(long long frame, Micros now) {
        frame_ = frame;
        now_ = now;
    }
    long long frame() const { return frame_; }
    Micros now() const { return now_; }

    void Start(std::weak_ptr<Component> owner, Routine routine, std::string name);
    void Stop(const Component* owner, const std::string& name);
    void DestroyOwnedBy(const Component* owner);
    // Step 4 of a frame: resumes every routine that was suspended in an earlier frame and is due.
    void ResumeDue();

    std::size_t PendingCount() const;
    std::size_t PendingCount(const Component* owner, const std::string& name) const;
    // The earliest time a pending routine waits for; a frame wait counts as "now".
    std::optional<Micros> NextWake() const;

  private:
    static void Run(RoutineEntry& entry);
    static bool OwnedBy(const RoutineEntry& entry, const Component* owner);
    void Sweep();

    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    long long frame_ = 0;
    Micros now_ = 0;
    bool resuming_ = false;
};
