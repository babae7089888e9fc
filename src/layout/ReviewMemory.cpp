/*
 * Holds the reviewed game's id, zero when the process starts.
 */
#include "layout/ReviewMemory.h"

std::int64_t ReviewMemory::gameId = 0;
