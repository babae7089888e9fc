#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes 8-bit RGB images as PNG files (encoded by PngCodec), so that a file is only ever whole.
class PngWriter {
  public:
    // rgb holds height rows of width * 3 bytes, top row first. Writes the image to a temporary file beside
    // path, syncs it to the disk, then renames it over path (and syncs the folder), so that neither a reader
    // nor a crash or power loss ever finds a partial file. Creates the folder when it is missing. False when
    // anything fails; error, when given, then holds one line that names the file and the reason.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
                      std::string* error = nullptr);
    // The line that reports a picture that could not be written to path, and why.
    static std::string FailureLine(const std::string& path, const std::string& reason);
    // Removes from folder the temporary files that writers which never finished (a process killed while
    // writing) left there: only files named like this writer's temporaries of a .png file, of processes no
    // longer running.
    static void RemoveStaleTemporaries(const std::string& folder);
};
