#pragma once
#include <memory>
#include <utility>

#include "match/KeptSettings.h"
#include "record/PlayerRecord.h"

// The kept settings in the player's record: its settings table.
class RecordSettings : public KeptSettings {
  public:
    explicit RecordSettings(std::shared_ptr<PlayerRecord> record) : record_(std::move(record)) {}
    std::optional<std::string> Setting(const std::string& key) const override {
        return record_->Setting(key);
    }
    void SetSetting(const std::string& key, const std::string& value) override {
        record_->SetSetting(key, value);
    }

  private:
    std::shared_ptr<PlayerRecord> record_;
};
