#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Copies the write-ahead log back into the database file on a thread of its own, with a connection of its
// own, so that no move waits for the copy and its flushes to the disk. Asked after a game ends; the last
// connection to close takes what is left.
class WalCheckpointer {
  public:
    explicit WalCheckpointer(std::string path);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint as soon as the thread is free; returns at once.
    void Request();

  private:
    void Run();

    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
