#pragma once
#include <optional>
#include <string>

// The choices kept from one start of the app to the next, by key (the machine's level is kept as "level").
// The player's record keeps them (RecordSettings); a run without a record keeps none.
class KeptSettings {
  public:
    virtual ~KeptSettings() = default;
    virtual std::optional<std::string> Setting(const std::string& key) const = 0;
    virtual void SetSetting(const std::string& key, const std::string& value) = 0;
};
