#include "backends/sdl/HouseAdLoader.h"

#include <algorithm>
#include <chrono>
#include <system_error>

// The browser build has no threads: there the browser's timer serves each load.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define NOTAKTO_BROWSER_TIMERS 1
#include <emscripten/eventloop.h>
#endif

HouseAdLoader::HouseAdLoader(SteadyClock::Source clock) : clock_(SteadyClock::Or(std::move(clock))) {}

HouseAdLoader::~HouseAdLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    served_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void HouseAdLoader::Start(const std::shared_ptr<Load>& load, Micros delay) {
#ifdef NOTAKTO_BROWSER_TIMERS
    // The timer holds the load weakly, as the worker does: a load released before it is due is dropped.
    auto* waiting = new std::weak_ptr<Load>(load);
    auto serve = [](void* data) {
        auto* weak = static_cast<std::weak_ptr<Load>*>(data);
        if (std::shared_ptr<Load> due = weak->lock()) due->ready.store(true, std::memory_order_release);
        delete weak;
    };
    emscripten_set_timeout(serve, static_cast<double>(delay) / 1000, waiting);
    return;
#endif
    if (!worker_.joinable()) {
        // A system that cannot give the loader its thread serves no advert: the load never becomes ready.
        try {
            worker_ = std::thread([this] { Work(); });
        } catch (const std::system_error&) {
            return;
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({load, clock_() + delay});
    }
    wake_.notify_all();
}

std::size_t HouseAdLoader::pending() {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(jobs_.begin(), jobs_.end(), [](const Job& job) { return !job.load.expired(); }));
}

void HouseAdLoader::ServeDue() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!worker_.joinable()) return;
    // A pass that begins after this point reads the clock after it was moved.
    const unsigned long asked = passes_;
    wake_.notify_all();
    served_.wait(lock, [&] { return stopping_ || passes_ != asked; });
}

void HouseAdLoader::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        const Micros now = clock_();
        // Serve what is due; forget what nobody waits for any more.
        auto done = [now](const Job& job) {
            std::shared_ptr<Load> load = job.load.lock();
            if (!load) return true;
            if (job.due > now) return false;
            load->ready.store(true, std::memory_order_release);
            return true;
        };
        jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(), done), jobs_.end());
        ++passes_;
        served_.notify_all();
        if (jobs_.empty()) {
            wake_.wait(lock);
            continue;
        }
        // The wait takes the time left by value: a Start() meanwhile may move the queue.
        const Micros next = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
                                return a.due < b.due;
                            })->due;
        wake_.wait_for(lock, std::chrono::microseconds(next - now));
    }
}
