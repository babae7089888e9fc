// Builds the opening table the Expert plays from on 6 x 6 (data/OpeningTable6x6.bin), by exact search.
// Run by hand after a change to the exact search or to the Expert's choice of move; see the README.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "board/OpeningTable.h"
#include "openings/OpeningTableBuilder.h"

namespace {

constexpr int kSide = 6;
constexpr int kMarksBelow = 6;
constexpr std::size_t kDefaultTableMegabytes = 2048;

void Progress(std::size_t entries, std::size_t tableBytes) {
    std::fprintf(stderr, "openings: %zu entries, table %zu MB\n", entries, tableBytes >> 20);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || std::string(argv[1]) == "--help") {
        std::fprintf(
            stderr, "usage: notakto_openings OUTPUT [TABLE_MB]  (the exact search's table, default %zu MB)\n",
            kDefaultTableMegabytes);
        return 2;
    }
    const std::size_t megabytes = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : kDefaultTableMegabytes;
    const auto started = std::chrono::steady_clock::now();
    OpeningTableBuilder builder(kSide, kMarksBelow, megabytes << 20);
    const auto records = builder.Build(Progress);
    const auto bytes = OpeningTable::Encode(kSide, kMarksBelow, records);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "openings: cannot write %s\n", argv[1]);
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "openings: %zu entries, %zu bytes in %s, %.0f s\n", records.size(), bytes.size(),
                 argv[1], seconds);
    return 0;
}
