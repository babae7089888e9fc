#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "render/FrameGrab.h"

// Encodes and writes captured frames as PNG files on a worker thread, so that a capture never stalls a
// frame. Files are replaced atomically; everything queued is written before the writer is destroyed.
class CaptureWriter {
  public:
    CaptureWriter();
    ~CaptureWriter();
    CaptureWriter(const CaptureWriter&) = delete;
    CaptureWriter& operator=(const CaptureWriter&) = delete;

    void Enqueue(std::string path, FrameGrab frame);

  private:
    struct Job {
        std::string path;
        FrameGrab frame;
    };
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};
