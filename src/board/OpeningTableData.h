#pragma once
#include <cstddef>

// The bytes of the opening tables, built into the app from their data files.
extern const unsigned char kOpeningTable5x5Bytes[];
extern const std::size_t kOpeningTable5x5Size;
extern const unsigned char kOpeningTable6x6Bytes[];
extern const std::size_t kOpeningTable6x6Size;
