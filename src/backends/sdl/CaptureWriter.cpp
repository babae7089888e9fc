#include "backends/sdl/CaptureWriter.h"

#include "render/PngWriter.h"

CaptureWriter::CaptureWriter(std::function<void()> failed)
    : failed_(std::move(failed)), worker_(&CaptureWriter::Work, this) {}

CaptureWriter::~CaptureWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void CaptureWriter::Enqueue(std::string path, FrameGrab frame) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({std::move(path), std::move(frame)});
    }
    wake_.notify_one();
}

void CaptureWriter::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !writing_; });
}

std::vector<std::string> CaptureWriter::TakeFailures() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> taken;
    taken.swap(failures_);
    return taken;
}

void CaptureWriter::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        writing_ = true;
        lock.unlock();
        std::string error;
        const bool written =
            PngWriter::Write(job.path, job.frame.width, job.frame.height, job.frame.rgb, &error);
        lock.lock();
        writing_ = false;
        if (!written) failures_.push_back(std::move(error));
        if (jobs_.empty()) idle_.notify_all();
        if (!written && failed_) {
            lock.unlock();
            failed_();
            lock.lock();
        }
    }
}
