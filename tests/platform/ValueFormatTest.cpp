/*
 * Pins both directions of number text: Number turns a double or float into digits, and Decimal
 * turns text into an optional double, empty when it refuses the text.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "platform/ValueFormat.h"

namespace {

// Numbers print in their shortest exact form, in plain decimal whatever their size.
TEST(ValueFormat, NumbersPrintInPlainDecimal) {
    // 1e-7 and 1e21 would get an exponent in printf's %g; 0.1 + 0.2 is not the double 0.3, so all
    // 17 digits must show.
    const std::pair<double, const char*> doubles[] = {{0, "0"},
                                                      {1, "1"},
                                                      {10, "10"},
                                                      {1100, "1100"},
                                                      {2.5, "2.5"},
                                                      {0.033333, "0.033333"},
                                                      {-0.5, "-0.5"},
                                                      {1e-7, "0.0000001"},
                                                      {123456.789, "123456.789"},
                                                      {1e21, "1000000000000000000000"},
                                                      {0.1 + 0.2, "0.30000000000000004"}};
    for (const auto& [value, printed] : doubles) EXPECT_EQ(ValueFormat::Number(value), printed) << printed;
    // Digits must suit float precision: 0.1f widened to double would print 0.10000000149011612,
    // and 3e10f really holds 30000001024.
    const std::pair<float, const char*> floats[] = {
        {0.1f, "0.1"}, {1, "1"}, {20, "20"}, {3e10f, "30000000000"}, {1e-5f, "0.00001"}};
    for (const auto& [value, printed] : floats) EXPECT_EQ(ValueFormat::Number(value), printed) << printed;
    // Infinity has no digits and prints as a word, which Decimal refuses below.
    EXPECT_EQ(ValueFormat::Number(std::numeric_limits<double>::infinity()), "inf");
}

TEST(ValueFormat, DecimalReadsDigitsWithAnOptionalFractionOnly) {
    // An empty optional means refused, distinct from a parsed 0; strtod would accept "1e3", "0x10"
    // and " 1".
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"0", 0},    {"10", 10}, {"0.5", 0.5}, {"3600", 3600}, {"007.25", 7.25}, {"", {}},      {".5", {}},
        {"2.", {}},  {"-1", {}}, {"+1", {}},   {"1e3", {}},    {"0x10", {}},     {"0x1p4", {}}, {"inf", {}},
        {"nan", {}}, {" 1", {}}, {"1 ", {}},   {"1.2.3", {}},  {"1,5", {}}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ValueFormat::Decimal(text), value) << '"' << text << '"';
}

}  // namespace
