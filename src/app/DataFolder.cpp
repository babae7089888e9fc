#include "app/DataFolder.h"

#include <cstdlib>

std::string DataFolder::Default() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/notakto";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/notakto";
    return "notakto-data";
}
