#pragma once
#include <string>

// The persistent data folder of the app when the command line names none: $XDG_DATA_HOME/notakto, else
// ~/.local/share/notakto, else a "notakto-data" folder in the working directory.
class DataFolder {
  public:
    static std::string Default();
    // True when path, or a folder on the way to it, is something other than a folder, so that the data
    // folder can never be there. A folder that merely cannot be written is not blocked.
    static bool BlockedByAFile(const std::string& path);
};
