/*
 * Holds the numbering flag's storage, off when the process starts.
 */
#include "layout/GameScreenMemory.h"

bool GameScreenMemory::numbering = false;
