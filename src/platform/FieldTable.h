#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

// Named read-outs of a component's fields or of process-wide values, already formatted for the driver.
class FieldTable {
  public:
    using Reader = std::function<std::string()>;

    void Add(const std::string& name, Reader reader) { readers_[name] = std::move(reader); }
    std::optional<std::string> Read(const std::string& name) const {
        auto found = readers_.find(name);
        if (found == readers_.end()) return std::nullopt;
        return found->second();
    }

  private:
    std::map<std::string, Reader> readers_;
};
