#include "platform/ValueFormat.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Element.h"

namespace {

// The fewest significant digits that read back as the same value.
template <class Real, class Parse>
std::string Shortest(Real value, int mostDigits, Parse parse) {
    char buffer[40];
    for (int precision = 1; precision <= mostDigits; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (parse(buffer) == value) break;
    }
    return buffer;
}

}  // namespace

namespace ValueFormat {

std::string Bool(bool value) {
    return value ? "true" : "false";
}

std::string Int(long long value) {
    return std::to_string(value);
}

std::string Number(double value) {
    return Shortest(value, 17, [](const char* text) { return std::strtod(text, nullptr); });
}

std::string Number(float value) {
    return Shortest(value, 9, [](const char* text) { return std::strtof(text, nullptr); });
}

std::string Text(const std::optional<std::string>& value) {
    return value ? *value : "none";
}

std::string Ref(const Element* element) {
    return element ? element->name : "none";
}

std::string Refs(const std::vector<const Element*>& elements) {
    std::string joined;
    for (const Element* element : elements) {
        if (!joined.empty()) joined += ' ';
        joined += Ref(element);
    }
    return joined;
}

}  // namespace ValueFormat
