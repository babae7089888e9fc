#pragma once
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// The upkeep of the record's file on a thread of its own, with a connection of its own, so that neither
// the start nor a move waits for it: first the integrity check of the whole file (its time grows with the
// games recorded), then, when asked after a game's end, copying the write-ahead log back into the file
// with its flushes to the disk. The last connection to close takes what is left of the log.
class RecordUpkeep {
  public:
    explicit RecordUpkeep(std::string path);
    ~RecordUpkeep();
    RecordUpkeep(const RecordUpkeep&) = delete;
    RecordUpkeep& operator=(const RecordUpkeep&) = delete;

    // What the integrity check found wrong, nothing when the file is whole (or could not be checked);
    // waits for the check to end.
    std::optional<std::string> CheckResult();
    // Asks for a checkpoint as soon as the thread is free; returns at once.
    void RequestCheckpoint();

  private:
    void Run();

    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool checked_ = false;
    std::optional<std::string> problem_;
    bool requested_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
