#pragma once
#include <cstddef>
#include <vector>

#include "platform/Rect.h"

// The order a reader takes boxes on a screen in: in rows from the top (a box whose centre lies beside the
// first box of a row joins that row), each row from the left.
class ReadingOrder {
  public:
    // The indices of the boxes in reading order.
    static std::vector<std::size_t> Of(const std::vector<Rect>& boxes);
};
