#pragma once
#include <string>
#include <vector>

#include "app/AppOptions.h"

// Reads the app's flags. Every flag takes its value as the next word or after "=" (--size=5).
class CommandLine {
  public:
    // args are the words after the program name.
    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string Usage();

    bool ok() const { return error_.empty(); }
    // One line that says what is wrong; empty when the flags are fine.
    const std::string& error() const { return error_; }
    const AppOptions& options() const { return options_; }

  private:
    bool Apply(const std::string& flag, const std::string& value);

    AppOptions options_;
    std::string error_;
};
