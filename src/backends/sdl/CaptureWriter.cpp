#include "backends/sdl/CaptureWriter.h"

#include "render/PngWriter.h"

CaptureWriter::CaptureWriter() : worker_(&CaptureWriter::Work, this) {}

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

void CaptureWriter::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        PngWriter::Write(job.path, job.frame.width, job.frame.height, job.frame.rgb);
        lock.lock();
    }
}
