#include "app/ScriptInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "backends/headless/ScriptDriver.h"

ScriptInput::ScriptInput(const std::string& path) : path_(path) {
    if (path.empty()) {
        fd_ = STDIN_FILENO;
    } else {
        fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ownsFd_ = fd_ >= 0;
    }
    struct stat facts {};
    if (fd_ < 0 || fstat(fd_, &facts) != 0) {
        Refuse(path.empty() && errno == EBADF ? "standard input is closed" : std::strerror(errno));
    } else if (S_ISDIR(facts.st_mode)) {
        Refuse(path.empty() ? "standard input is a folder" : "it is a folder");
    }
}

ScriptInput::~ScriptInput() {
    if (ownsFd_) close(fd_);
}

void ScriptInput::Refuse(const std::string& reason) {
    error_ = path_.empty() ? "cannot read the script: " + reason
                           : "cannot read the script " + ScriptDriver::Excerpt(path_) + ": " + reason;
}

ScriptInput::int_type ScriptInput::underflow() {
    if (!error_.empty()) throw std::runtime_error(error_);
    ssize_t got = 0;
    do {
        got = read(fd_, buffer_, sizeof buffer_);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        Refuse(std::strerror(errno));
        throw std::runtime_error(error_);
    }
    if (got == 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + got);
    return traits_type::to_int_type(buffer_[0]);
}
