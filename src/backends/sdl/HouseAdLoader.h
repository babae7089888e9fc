#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Fetches house adverts on a worker thread of its own, so that a load never holds up a frame: a load
// becomes ready once its delay has passed. A load whose advert object was released is dropped unserved.
// The worker starts with the first load; the destructor stops it at once, whatever is still loading. The
// browser build, which has no threads, hands each load to the browser's timer instead.
class HouseAdLoader {
  public:
    using Clock = std::chrono::steady_clock;

    // One load, shared by the advert object that asked for it and the worker.
    struct Load {
        std::atomic<bool> ready{false};
    };

    HouseAdLoader();
    ~HouseAdLoader();
    HouseAdLoader(const HouseAdLoader&) = delete;
    HouseAdLoader& operator=(const HouseAdLoader&) = delete;

    // Queues the load; it becomes ready delay from now unless it is released first.
    void Start(const std::shared_ptr<Load>& load, Clock::duration delay);
    // Loads queued and neither served nor dropped yet.
    std::size_t pending();

  private:
    struct Job {
        std::weak_ptr<Load> load;
        Clock::time_point due;
    };
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Job> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};
