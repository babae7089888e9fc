#include "app/DataFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

std::string DataFolder::Default() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/notakto";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/notakto";
    return "notakto-data";
}

bool DataFolder::BlockedByAFile(const std::string& path) {
    struct stat facts {};
    if (stat(path.c_str(), &facts) == 0) return !S_ISDIR(facts.st_mode);
    return errno == ENOTDIR;
}
