#include "platform/ReadingOrder.h"

#include <algorithm>
#include <numeric>

std::vector<std::size_t> ReadingOrder::Of(const std::vector<Rect>& boxes) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    auto top = [&boxes](std::size_t a, std::size_t b) { return boxes[a].y < boxes[b].y; };
    auto left = [&boxes](std::size_t a, std::size_t b) { return boxes[a].x < boxes[b].x; };
    std::stable_sort(order.begin(), order.end(), top);
    for (auto row = order.begin(); row != order.end();) {
        const float bottom = boxes[*row].y + boxes[*row].h;
        auto beside = [&boxes, bottom](std::size_t box) { return boxes[box].y + boxes[box].h / 2 < bottom; };
        const auto end = std::find_if_not(row + 1, order.end(), beside);
        std::stable_sort(row, end, left);
        row = end;
    }
    return order;
}
