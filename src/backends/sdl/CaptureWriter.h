#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "render/FrameGrab.h"

// Encodes and writes captured frames as PNG files on a worker thread, so that a capture never stalls a
// frame. Files are replaced atomically; everything queued is written before the writer is destroyed. A
// file that cannot be written leaves its failure line for the main thread to collect.
class CaptureWriter {
  public:
    // failed runs on the worker thread after each failure, to wake the main thread; it may be empty.
    explicit CaptureWriter(std::function<void()> failed = {});
    ~CaptureWriter();
    CaptureWriter(const CaptureWriter&) = delete;
    CaptureWriter& operator=(const CaptureWriter&) = delete;

    void Enqueue(std::string path, FrameGrab frame);
    // Waits until everything queued so far is written (or has failed).
    void Flush();
    // The failure lines of the writes that failed since the last call, oldest first.
    std::vector<std::string> TakeFailures();

  private:
    struct Job {
        std::string path;
        FrameGrab frame;
    };
    void Work();

    std::function<void()> failed_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool writing_ = false;
    std::vector<std::string> failures_;
    bool stopping_ = false;
    std::thread worker_;
};
