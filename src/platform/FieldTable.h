#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ValueFormat.h"

class Element;

// Named read-outs of a component's fields or of process-wide values, already formatted for the driver.
// A field that references an element can also hand out the element itself, so that a reader can follow
// it to the element's own state or to the fields of the components on it.
class FieldTable {
  public:
    using Reader = std::function<std::string()>;
    using ElementReader = std::function<const Element*()>;

    void Add(const std::string& name, Reader reader) { readers_[name] = std::move(reader); }
    // A reference field: read as the element's name ("none" when it holds none).
    void AddElement(const std::string& name, ElementReader reader) {
        readers_[name] = [reader] { return ValueFormat::Ref(reader()); };
        elements_[name] = std::move(reader);
    }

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
        AddElement(name, [&field] { return field; });
    }
    // A list or array of elements.
    template <class Elements>
    void AddRefs(const std::string& name, const Elements& field) {
        Add(name, [&field] { return ValueFormat::Refs(std::vector<Element*>(field.begin(), field.end())); });
    }
    // A component reads as the element it sits on.
    template <class Owned>
    void AddOwner(const std::string& name, Owned* const& field) {
        AddElement(name, [&field]() -> const Element* { return field ? &field->element() : nullptr; });
    }

    std::optional<std::string> Read(const std::string& name) const {
        auto found = readers_.find(name);
        if (found == readers_.end()) return std::nullopt;
        return found->second();
    }
    // The element a reference field holds (null when it holds none); nothing for another kind of field.
    std::optional<const Element*> ReadElement(const std::string& name) const {
        auto found = elements_.find(name);
        if (found == elements_.end()) return std::nullopt;
        return found->second();
    }

  private:
    std::map<std::string, Reader> readers_;
    std::map<std::string, ElementReader> elements_;
};
