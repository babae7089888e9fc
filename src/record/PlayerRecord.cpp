#include "record/PlayerRecord.h"

#include <chrono>
#include <utility>

#include "record/RecordFile.h"

namespace {

constexpr std::size_t kLongestKey = 64;
constexpr std::size_t kLongestValue = 4096;
// How many left games wait for the file at most; older ones are given up.
constexpr std::size_t kMostLeftGames = 64;

}  // namespace

PlayerRecord::PlayerRecord(const std::string& folder, Hooks hooks)
    : hooks_(std::move(hooks)), folder_(folder) {
    if (!hooks_.log) hooks_.log = [](const std::string&) {};
    // Where there is a thread for it, the whole file is checked there, so that the start does not wait.
    db_ = RecordFile::Open(folder, hooks_.log, Now(), !RecordFile::WriteAheadLog());
    if (!db_.open()) return;
    TakeUp();
    if (RecordFile::WriteAheadLog()) {
        upkeep_ = std::make_unique<RecordUpkeep>(RecordFile::PathIn(folder));
        checkAwaited_ = true;
        upkeep_->RequestCheckpoint();
    }
}

PlayerRecord::PlayerRecord(Hooks hooks) : hooks_(std::move(hooks)) {
    if (!hooks_.log) hooks_.log = [](const std::string&) {};
    db_ = RecordFile::OpenInMemory();
    if (db_.open()) TakeUp();
}

void PlayerRecord::TakeUp() {
    writer_ = std::make_unique<RecordWriter>(db_);
    reader_ = std::make_unique<RecordReader>(db_);
    settings_ = reader_->Settings();
    RestoreResume();
}

PlayerRecord::~PlayerRecord() = default;

void PlayerRecord::TakeCheckResult() {
    if (!checkAwaited_) return;
    checkAwaited_ = false;
    const std::optional<std::string> problem = upkeep_->CheckResult();
    if (!problem) return;
    upkeep_.reset();
    writer_.reset();
    reader_.reset();
    db_.Close();
    db_ = RecordFile::Replace(folder_, *problem, hooks_.log, Now());
    storedResume_.reset();
    unsavedSettings_ = settings_;
    if (game_) game_->ForgetStorage();
    for (CurrentGame& left : leftGames_) left.ForgetStorage();
    if (!db_.open()) return;
    writer_ = std::make_unique<RecordWriter>(db_);
    reader_ = std::make_unique<RecordReader>(db_);
    upkeep_ = std::make_unique<RecordUpkeep>(RecordFile::PathIn(folder_));
}

void PlayerRecord::RestoreResume() {
    const std::optional<RecordReader::ResumeSlot> slot = reader_->Resume();
    if (!slot) return;
    storedResume_ = ResumeState{slot->gameId, slot->numbering};
    if (!slot->settings.Valid()) return;
    CurrentGame game(slot->settings, slot->startedAt);
    // A slot whose moves do not replay is not offered; the next change clears it.
    if (game.Restore(slot->gameId, reader_->Moves(slot->gameId), slot->numbering, slot->everEnded,
                     slot->bestCount))
        game_ = std::move(game);
}

void PlayerRecord::StartGame(const GameSettings& settings) {
    if (game_) {
        game_->Leave(Now());
        if (writer_ && game_->Unsaved()) leftGames_.push_back(std::move(*game_));
        if (leftGames_.size() > kMostLeftGames) leftGames_.erase(leftGames_.begin());
    }
    game_.reset();
    if (settings.Valid()) game_.emplace(settings, Now());
    Flush();
}

void PlayerRecord::Mark(int cell, const std::string& side) {
    if (game_ && game_->Mark(cell, side, Now())) Flush();
}

void PlayerRecord::Withdraw(int cell) {
    if (game_ && game_->Withdraw(cell, Now())) Flush();
}

void PlayerRecord::SetNumbering(bool shown) {
    if (game_ && game_->SetNumbering(shown)) Flush();
}

void PlayerRecord::FinishGame(const std::string& winner) {
    if (!game_ || !game_->Finish(winner, Now())) return;
    if (Flush() && upkeep_) upkeep_->RequestCheckpoint();
}

std::optional<UnfinishedGame> PlayerRecord::Unfinished() const {
    if (!game_ || !game_->InPlay()) return std::nullopt;
    return UnfinishedGame{game_->settings(), game_->moves(), game_->numbering(), game_->startedAt()};
}

std::optional<std::string> PlayerRecord::Setting(const std::string& key) const {
    const auto found = settings_.find(key);
    if (found == settings_.end()) return std::nullopt;
    return found->second;
}

void PlayerRecord::SetSetting(const std::string& key, const std::string& value) {
    if (key.empty() || key.size() > kLongestKey || value.size() > kLongestValue) return;
    const auto found = settings_.find(key);
    if (found != settings_.end() && found->second == value) return;
    settings_[key] = value;
    unsavedSettings_[key] = value;
    Flush();
}

std::vector<StatsLine> PlayerRecord::Statistics() {
    return reader_ ? reader_->Statistics() : std::vector<StatsLine>();
}

std::vector<GameSummary> PlayerRecord::FinishedGames(const GameListQuery& query) {
    return reader_ ? reader_->FinishedGames(query) : std::vector<GameSummary>();
}

std::optional<GameSummary> PlayerRecord::FinishedGame(std::int64_t id) {
    return reader_ ? reader_->FinishedGame(id) : std::nullopt;
}

std::vector<RecordedMove> PlayerRecord::Moves(std::int64_t gameId) {
    return reader_ ? reader_->Moves(gameId) : std::vector<RecordedMove>();
}

std::optional<PlayerRecord::ResumeState> PlayerRecord::WantedResume() const {
    if (!game_ || !game_->InPlay()) return std::nullopt;
    return ResumeState{game_->id, game_->numbering()};
}

bool PlayerRecord::Pending() const {
    if (!leftGames_.empty() || !unsavedSettings_.empty() || (game_ && game_->Unsaved())) return true;
    return WantedResume() != storedResume_;
}

std::int64_t PlayerRecord::WriteGame(const CurrentGame& game) {
    std::int64_t gameId = game.id;
    if (gameId == 0 && (gameId = writer_->InsertGame(game)) == 0) return 0;
    const std::vector<RecordedMove>& moves = game.moves();
    for (std::size_t i = game.storedMoves; i < moves.size(); ++i) {
        if (!writer_->InsertMove(gameId, i + 1, moves[i])) return 0;
    }
    if (!game.endStored && !writer_->StoreEnd(gameId, game)) return 0;
    return gameId;
}

bool PlayerRecord::Flush() {
    TakeCheckResult();
    if (!writer_ || !Pending()) return true;
    bool written = writer_->Begin();
    for (const CurrentGame& left : leftGames_) written = written && WriteGame(left) != 0;
    std::int64_t gameId = game_ ? game_->id : 0;
    if (written && game_ && game_->Unsaved()) written = (gameId = WriteGame(*game_)) != 0;
    std::optional<ResumeState> resume = WantedResume();
    if (resume) resume->gameId = gameId;
    if (written && resume != storedResume_)
        written = resume ? writer_->SetResume(resume->gameId, resume->numbering) : writer_->ClearResume();
    for (const auto& [key, value] : unsavedSettings_) written = written && writer_->SetSetting(key, value);
    written = written && writer_->Commit();
    if (!written) {
        Failed();
        writer_->Rollback();
        return false;
    }
    leftGames_.clear();
    unsavedSettings_.clear();
    if (game_) {
        game_->id = gameId;
        game_->storedMoves = game_->moves().size();
        game_->endStored = true;
    }
    storedResume_ = resume;
    if (hooks_.saved) hooks_.saved();
    return true;
}

void PlayerRecord::Failed() {
    // Once a run: on a full disk some changes still fit (into room the log already has) and others do not.
    if (failureTold_) return;
    failureTold_ = true;
    hooks_.log("record: the game could not be recorded (" + db_.ErrorText() +
               "); it goes on, and is recorded once the file takes changes again");
}

std::int64_t PlayerRecord::Now() const {
    if (hooks_.now) return hooks_.now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
