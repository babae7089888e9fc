#include "platform/ValueFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Element.h"

namespace {

// A number in scientific notation ("-1.25e+03", as printf writes it) rewritten in plain decimal.
std::string PlainDecimal(const std::string& scientific) {
    const std::size_t e = scientific.find('e');
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (scientific[i] != '.') digits += scientific[i];
    }
    // Where the decimal point goes among the digits.
    const long point = std::strtol(scientific.c_str() + e + 1, nullptr, 10) + 1;
    const long count = static_cast<long>(digits.size());
    std::string plain;
    if (point <= 0) {
        plain = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= count) {
        plain = digits + std::string(static_cast<std::size_t>(point - count), '0');
    } else {
        plain = digits.substr(0, static_cast<std::size_t>(point)) + "." +
                digits.substr(static_cast<std::size_t>(point));
    }
    return negative ? "-" + plain : plain;
}

// The fewest significant digits that read back as the same value, in plain decimal. Infinities and
// "not a number" keep printf's spelling.
template <class Real, class Parse>
std::string Shortest(Real value, int mostDigits, Parse parse) {
    char buffer[40];
    if (!std::isfinite(value)) {
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
        return buffer;
    }
    for (int precision = 1; precision <= mostDigits; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
        if (parse(buffer) == value) break;
    }
    return PlainDecimal(buffer);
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

std::optional<double> Decimal(const std::string& text) {
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    auto digits = [](const std::string& part) {
        return part.find_first_not_of("0123456789") == std::string::npos;
    };
    if (whole.empty() || !digits(whole) || !digits(fraction) ||
        (point != std::string::npos && fraction.empty()))
        return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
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
