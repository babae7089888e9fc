#include "record/WalCheckpointer.h"

#include <utility>

#include "record/SqliteConnection.h"

WalCheckpointer::WalCheckpointer(std::string path)
    : path_(std::move(path)), thread_(&WalCheckpointer::Run, this) {}

WalCheckpointer::~WalCheckpointer() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WalCheckpointer::Request() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

void WalCheckpointer::Run() {
    SqliteConnection db;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return requested_ || stopping_; });
            if (stopping_) return;
            requested_ = false;
        }
        if (!db.open() && db.Open(path_, false) != SQLITE_OK) continue;
        // A passive checkpoint never waits for the game's connection; what it cannot copy now stays in
        // the log for the next one.
        sqlite3_wal_checkpoint_v2(db.handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}
