#pragma once
#include <cctype>
#include <string>

// A readable name for a parameterised case from its description (the case's field what): letters and
// digits kept, anything else an underscore.
template <class Info>
std::string CaseName(const Info& info) {
    std::string name = info.param.what;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
}
