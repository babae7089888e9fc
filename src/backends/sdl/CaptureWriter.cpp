#include "backends/sdl/CaptureWriter.h"

#include <algorithm>
#include <filesystem>

#include "render/PngWriter.h"

namespace {

// The browser build has no threads: there each capture is written at once, within its frame.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

bool WritePng(const std::string& path, const FrameGrab& frame, std::string* error) {
    return PngWriter::Write(path, frame.width, frame.height, frame.rgb, error);
}

bool SameFile(const std::string& a, const std::string& b) {
    return std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal();
}

}  // namespace

CaptureWriter::CaptureWriter(std::function<void()> failed, FileWrite write)
    : failed_(std::move(failed)), write_(write ? std::move(write) : FileWrite(WritePng)) {
    if (kThreads) worker_ = std::thread(&CaptureWriter::Work, this);
}

CaptureWriter::~CaptureWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) worker_.join();
}

void CaptureWriter::Enqueue(std::string path, FrameGrab frame) {
    std::unique_lock<std::mutex> lock(mutex_);
    jobs_.push_back({std::move(path), std::move(frame)});
    if (!kThreads) {
        while (!jobs_.empty()) WriteFirst(lock);
        return;
    }
    lock.unlock();
    wake_.notify_one();
}

void CaptureWriter::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty(); });
}

std::vector<std::string> CaptureWriter::TakeFailures() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> taken;
    taken.swap(failures_);
    return taken;
}

std::optional<FrameGrab> CaptureWriter::Unwritten(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto newest =
        std::find_if(jobs_.rbegin(), jobs_.rend(), [&](const Job& job) { return SameFile(job.path, path); });
    if (newest == jobs_.rend()) return std::nullopt;
    return newest->frame;
}

void CaptureWriter::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        WriteFirst(lock);
    }
}

void CaptureWriter::WriteFirst(std::unique_lock<std::mutex>& lock) {
    // Jobs queued meanwhile go to the back: the first one stays where it is, unchanged, until it is written.
    const Job& job = jobs_.front();
    lock.unlock();
    std::string error;
    const bool written = write_(job.path, job.frame, &error);
    lock.lock();
    jobs_.pop_front();
    if (!written) failures_.push_back(std::move(error));
    if (jobs_.empty()) idle_.notify_all();
    if (!written && failed_) {
        lock.unlock();
        failed_();
        lock.lock();
    }
}
