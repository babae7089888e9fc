#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ValueFormat.h"

class Element;

// Named read-outs of a component's fields or of process-wide values, already formatted for the driver.
class FieldTable {
  public:
    using Reader = std::function<std::string()>;

    void Add(const std::string& name, Reader reader) { readers_[name] = std::move(reader); }

    // Read-outs of fields that outlive the table.
    void AddFlag(const std::string& name, const bool& field) {
        Add(name, [&field] { return ValueFormat::Bool(field); });
    }
    void AddNumber(const std::string& name, const int& field) {
        Add(name, [&field] { return ValueFormat::Int(field); });
    }
    void AddText(const std::string& name, const std::string& field) {
        Add(name, [&field] { return field; });
    }
    void AddRef(const std::string& name, Element* const& field) {
        Add(name, [&field] { return ValueFormat::Ref(field); });
    }
    // A list or array of elements.
    template <class Elements>
    void AddRefs(const std::string& name, const Elements& field) {
        Add(name, [&field] { return ValueFormat::Refs(std::vector<Element*>(field.begin(), field.end())); });
    }
    // A component reads as the element it sits on.
    template <class Owned>
    void AddOwner(const std::string& name, Owned* const& field) {
        Add(name, [&field] { return ValueFormat::Ref(field ? &field->element() : nullptr); });
    }
    std::optional<std::string> Read(const std::string& name) const {
        auto found = readers_.find(name);
        if (found == readers_.end()) return std::nullopt;
        return found->second();
    }

  private:
    std::map<std::string, Reader> readers_;
};
