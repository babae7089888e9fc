#include "platform/ValueFormat.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Element.h"

namespace ValueFormat {

std::string Bool(bool value) {
    return value ? "true" : "false";
}

std::string Int(long long value) {
    return std::to_string(value);
}

std::string Number(double value) {
    char buffer[40];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

std::string Text(const std::optional<std::string>& value) {
    return value ? *value : "none";
}

std::string Ref(const Element* element) {
    return element ? element->name : "none";
}

std::string Refs(const std::vector<Element*>& elements) {
    std::string joined;
    for (const Element* element : elements) {
        if (!joined.empty()) joined += ' ';
        joined += Ref(element);
    }
    return joined;
}

}  // namespace ValueFormat
