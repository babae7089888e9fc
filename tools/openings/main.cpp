// Builds an opening table the Expert plays from (data/OpeningTable5x5.bin, data/OpeningTable6x6.bin), by
// exact search. Run by hand after a change to the exact search or to the Expert's choice of move; see the
// README.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "board/OpeningTable.h"
#include "openings/OpeningTableBuilder.h"

namespace {

constexpr std::size_t kDefaultTableMegabytes = 256;

void Progress(std::size_t entries, std::size_t tableBytes) {
    std::fprintf(stderr, "openings: %zu entries, table %zu MB\n", entries, tableBytes >> 20);
}

}  // namespace

int main(int argc, char** argv) {
    const int side = argc >= 4 ? std::atoi(argv[1]) : 0, marksBelow = argc >= 4 ? std::atoi(argv[2]) : 0;
    if (argc < 4 || argc > 5 || side < 3 || side > 6 || marksBelow < 1 || marksBelow > side * side) {
        std::fprintf(
            stderr,
            "usage: notakto_openings SIDE MARKS OUTPUT [TABLE_MB]\n"
            "  the Expert's turns on SIDE x SIDE (3-6) before MARKS marks; the exact search's table\n"
            "  has TABLE_MB megabytes (default %zu)\n",
            kDefaultTableMegabytes);
        return 2;
    }
    const char* output = argv[3];
    const std::size_t megabytes = argc == 5 ? std::strtoull(argv[4], nullptr, 10) : kDefaultTableMegabytes;
    const auto started = std::chrono::steady_clock::now();
    OpeningTableBuilder builder(side, marksBelow, megabytes << 20);
    const auto records = builder.Build(Progress);
    const auto bytes = OpeningTable::Encode(side, marksBelow, records);
    std::ofstream out(output, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "openings: cannot write %s\n", output);
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "openings: %zu entries, %zu bytes in %s, %.0f s\n", records.size(), bytes.size(),
                 output, seconds);
    return 0;
}
