#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "render/FrameGrab.h"

// Encodes and writes captured frames as PNG files on a worker thread, so that a capture never stalls a
// frame. Files are replaced atomically; everything queued is written before the writer is destroyed. A
// file that cannot be written leaves its failure line for the main thread to collect. The browser build has
// no threads and writes each capture at once instead.
class CaptureWriter {
  public:
    // Writes one frame to its file; false, with error holding one line, when that fails.
    using FileWrite =
        std::function<bool(const std::string& path, const FrameGrab& frame, std::string* error)>;

    // failed runs on the worker thread after each failure, to wake the main thread; it may be empty.
    // write: how a frame is written (by default PngWriter::Write); it runs on the worker thread.
    explicit CaptureWriter(std::function<void()> failed = {}, FileWrite write = {});
    ~CaptureWriter();
    CaptureWriter(const CaptureWriter&) = delete;
    CaptureWriter& operator=(const CaptureWriter&) = delete;

    void Enqueue(std::string path, FrameGrab frame);
    // Waits until everything queued so far is written (or has failed).
    void Flush();
    // The failure lines of the writes that failed since the last call, oldest first.
    std::vector<std::string> TakeFailures();
    // The newest frame queued for path whose writing has not ended yet: until then the file still holds
    // an older picture, or none.
    std::optional<FrameGrab> Unwritten(const std::string& path);

  private:
    struct Job {
        std::string path;
        FrameGrab frame;
    };
    void Work();
    // Writes the oldest job, with the lock (held on entry and on return) released meanwhile. The job stays
    // first in the queue until it is written.
    void WriteFirst(std::unique_lock<std::mutex>& lock);

    std::function<void()> failed_;
    FileWrite write_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<std::string> failures_;
    bool stopping_ = false;
    std::thread worker_;
};
