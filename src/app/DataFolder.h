#pragma once
#include <string>

// The persistent data folder of the app when the command line names none: $XDG_DATA_HOME/notakto, else
// ~/.local/share/notakto, else a "notakto-data" folder in the working directory.
class DataFolder {
  public:
    static std::string Default();
};
