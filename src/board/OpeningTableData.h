#pragma once
#include <cstddef>

// The bytes of the 6 x 6 opening table, built into the app from its data file.
extern const unsigned char kOpeningTableBytes[];
extern const std::size_t kOpeningTableSize;
