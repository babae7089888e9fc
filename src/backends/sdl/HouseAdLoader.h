#pragma once
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "backends/sdl/SteadyClock.h"

// Fetches house adverts on a worker thread of its own, so that a load never holds up a frame: a load
// becomes ready once its delay has passed on the loader's clock. A load whose advert object was released is
// dropped unserved. The worker starts with the first load; the destructor stops it at once, whatever is
// still loading. The browser build, which has no threads, hands each load to the browser's timer instead.
class HouseAdLoader {
  public:
    // One load, shared by the advert object that asked for it and the worker.
    struct Load {
        std::atomic<bool> ready{false};
    };

    // clock: the time loads fall due by; the default is the system's steady clock.
    explicit HouseAdLoader(SteadyClock::Source clock = {});
    ~HouseAdLoader();
    HouseAdLoader(const HouseAdLoader&) = delete;
    HouseAdLoader& operator=(const HouseAdLoader&) = delete;

    // Queues the load; it becomes ready delay microseconds from now unless it is released first.
    void Start(const std::shared_ptr<Load>& load, Micros delay);
    // Loads queued and neither served nor dropped yet.
    std::size_t pending();
    // Wakes the worker and waits until it has served every load due by the clock's present time, so that
    // whoever moves the clock sees the loads that fell due at once.
    void ServeDue();

  private:
    struct Job {
        std::weak_ptr<Load> load;
        Micros due;
    };
    void Work();

    SteadyClock::Source clock_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable served_;
    std::vector<Job> jobs_;
    unsigned long passes_ = 0;  // how often the worker went through the queue
    bool stopping_ = false;
    std::thread worker_;
};
