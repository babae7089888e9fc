#pragma once
#include <optional>
#include <string>
#include <vector>

class Element;

// The driver's spelling of values: booleans true/false, integers in decimal, other numbers in their
// shortest exact form, a text with no value as "none", an element as its name, a list space-separated.
namespace ValueFormat {
std::string Bool(bool value);
std::string Int(long long value);
std::string Number(double value);
// A float in the shortest form that reads back as the same float: 0.1f prints as 0.1.
std::string Number(float value);
std::string Text(const std::optional<std::string>& value);
std::string Ref(const Element* element);
std::string Refs(const std::vector<const Element*>& elements);
}  // namespace ValueFormat
