#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Color.h"

class Component;
class Element;

// What a field holds at the moment it is read: a flag, an integer, a number, a text as it stands, a text
// that may hold none, a reference to an element (a component stands for the element it sits on), or a list
// of references or of texts.
using FieldValue = std::variant<bool, long long, float, std::string, std::optional<std::string>,
                                const Element*, std::vector<const Element*>, std::vector<std::string>>;

// Named read-outs of a component's fields, or of process-wide values, for the driver. A field is described
// by handing it in: its type says how it reads, and a reference can be followed to the element it holds.
// Fields are read through references, so they must outlive the table; a temporary is refused.
class FieldTable {
  public:
    using Reader = std::function<FieldValue()>;

    void Add(const std::string& name, const bool& field);
    void Add(const std::string& name, const int& field);
    void Add(const std::string& name, const float& field);
    void Add(const std::string& name, const std::string& field);
    void Add(const std::string& name, const std::optional<std::string>& field);
    // The four channels as numbers.
    void Add(const std::string& name, const Color& field);
    void Add(const std::string& name, Element* const& field);
    void Add(const std::string& name, const std::weak_ptr<Element>& field);
    // A component reads as the element it sits on.
    template <class Owned>
    requires std::is_base_of_v<Component, Owned>
    void Add(const std::string& name, Owned* const& field) {
        AddComputed(name, [&field]() -> FieldValue {
            return static_cast<const Element*>(field ? &field->element() : nullptr);
        });
    }
    void Add(const std::string& name, const std::vector<Element*>& field);
    // A grid reads row by row.
    void Add(const std::string& name, const std::vector<std::vector<Element*>>& field);
    template <std::size_t N>
    void Add(const std::string& name, const std::array<Element*, N>& field) {
        AddComputed(name, [&field]() -> FieldValue {
            return std::vector<const Element*>(field.begin(), field.end());
        });
    }
    template <std::size_t N>
    void Add(const std::string& name, const std::array<std::string, N>& field) {
        AddComputed(
            name, [&field]() -> FieldValue { return std::vector<std::string>(field.begin(), field.end()); });
    }
    template <class Other>
    void Add(const std::string& name, const Other& field) = delete;
    template <class Other>
    void Add(const std::string& name, const Other&& field) = delete;

    // A value worked out each time it is read rather than held in a field.
    void AddComputed(const std::string& name, Reader reader);

    // The names in the order they were described.
    std::vector<std::string> Names() const;
    std::optional<FieldValue> Value(const std::string& name) const;
    // The value as the driver prints it.
    std::optional<std::string> Read(const std::string& name) const;
    // The element a reference field holds (null when it holds none); nothing for another kind of field.
    std::optional<const Element*> ReadElement(const std::string& name) const;

    // Booleans true/false, integers in decimal, numbers in their shortest form, a text as it stands or
    // "none", a reference as the element's name or "none", a list as its entries separated by spaces.
    static std::string Format(const FieldValue& value);

  private:
    const Reader* Find(const std::string& name) const;

    std::vector<std::pair<std::string, Reader>> fields_;
};
