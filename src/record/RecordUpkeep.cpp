/*
 * Runs one background thread that checks the database once, then waits for checkpoint requests or
 * the stop. The flags and the check's result pass between the threads under mutex_. One condition
 * variable serves both directions, hence notify_all and a predicate on each wait.
 */
#include "record/RecordUpkeep.h"

#include <utility>

#include "record/RecordFile.h"
#include "record/SqliteConnection.h"

// thread_ is declared last, so the members Run uses exist before it starts.
RecordUpkeep::RecordUpkeep(std::string path) : path_(std::move(path)), thread_(&RecordUpkeep::Run, this) {}

RecordUpkeep::~RecordUpkeep() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::optional<std::string> RecordUpkeep::CheckResult() {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait(lock, [this] { return checked_; });
    return problem_;
}

void RecordUpkeep::RequestCheckpoint() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        requested_ = true;
    }
    wake_.notify_all();
}

void RecordUpkeep::Run() {
    SqliteConnection db;
    const bool open = db.Open(path_, false) == SQLITE_OK;
    std::optional<std::string> problem = open ? RecordFile::IntegrityProblem(db) : std::nullopt;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Set even when the file did not open, or CheckResult would wait forever.
        checked_ = true;
        problem_ = std::move(problem);
    }
    wake_.notify_all();
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return requested_ || stopping_; });
            // A stop outranks a checkpoint still asked for.
            if (stopping_) return;
            requested_ = false;
        }
        // A passive checkpoint never waits for the game's connection; what it cannot copy now stays in
        // the log for the next one.
        if (open)
            sqlite3_wal_checkpoint_v2(db.handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}
