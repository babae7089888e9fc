#pragma once
#include <streambuf>
#include <string>

// The script of a headless run, read straight from its file or from standard input. A read that fails
// is not taken for the end of the script: it throws, which marks the reading stream bad, and error()
// says why.
class ScriptInput : public std::streambuf {
  public:
    // Opens the file at path, or standard input when path is empty. Refuses a folder and a closed
    // standard input; error() then says why.
    explicit ScriptInput(const std::string& path);
    ~ScriptInput() override;
    ScriptInput(const ScriptInput&) = delete;
    ScriptInput& operator=(const ScriptInput&) = delete;

    // Empty while the script can be read, else one line that says why it cannot.
    const std::string& error() const { return error_; }

  protected:
    int_type underflow() override;

  private:
    void Refuse(const std::string& reason);

    std::string path_;
    int fd_ = -1;
    bool ownsFd_ = false;
    std::string error_;
    char buffer_[64 * 1024];
};
