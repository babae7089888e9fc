#pragma once
// A board header that reaches past the board and the standard library, for the layer check's own test.
#include <SDL.h>

#include <vector>

#include "board/CellSet.h"
#include "platform/Element.h"
