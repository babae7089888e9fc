#pragma once
#include <optional>
#include <string>
#include <vector>

class Element;

// The driver's spelling of values: booleans true/false, integers in decimal, other numbers in their
// shortest exact form in plain decimal (never with an exponent), a text with no value as "none", an element
// as its name, a list space-separated.
namespace ValueFormat {
std::string Bool(bool value);
std::string Int(long long value);
// The fewest significant digits that read back as the same value, in plain decimal: 10 prints as 10, 0.5
// as 0.5, 1e-7 as 0.0000001.
std::string Number(double value);
// A float in the shortest form that reads back as the same float: 0.1f prints as 0.1.
std::string Number(float value);
// The value of a plain decimal number, digits with an optional fraction ("1", "0.5"); nothing for any other
// spelling (a sign, an exponent, hexadecimal, "inf", ".5", "2.").
std::optional<double> Decimal(const std::string& text);
std::string Text(const std::optional<std::string>& value);
std::string Ref(const Element* element);
std::string Refs(const std::vector<const Element*>& elements);
}  // namespace ValueFormat
