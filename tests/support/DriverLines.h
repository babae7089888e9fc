#pragma once
#include <string>

// What a run of the script driver printed, split in two, each line with its line end: what the commands
// said, and the events told as they happened (sounds, log lines, scenes, adverts, captures, links).
struct DriverLines {
    std::string said;
    std::string events;

    explicit DriverLines(const std::string& printed) {
        for (std::size_t from = 0; from < printed.size();) {
            std::size_t end = printed.find('\n', from);
            end = end == std::string::npos ? printed.size() : end + 1;
            const std::string line = printed.substr(from, end - from);
            bool event = false;
            for (const char* prefix : {"sound: ", "log: ", "scene: ", "ad: ", "capture: ", "link: "})
                event = event || line.rfind(prefix, 0) == 0;
            (event ? events : said) += line;
            from = end;
        }
    }

    // The events whose line starts with the prefix.
    std::string EventsStartingWith(const std::string& prefix) const {
        std::string kept;
        for (std::size_t from = 0; from < events.size();) {
            const std::size_t end = events.find('\n', from) + 1;
            if (events.compare(from, prefix.size(), prefix) == 0) kept += events.substr(from, end - from);
            from = end;
        }
        return kept;
    }
};
