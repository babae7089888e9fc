#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "layout/ArtCatalogue.h"
#include "platform/Catalogue.h"
#include "render/ShapeRaster.h"

namespace {

// A cell's picture in grey, each pixel's brightness less the picture's mean: what is left is its pattern,
// whatever its colours and however light or dark it is overall.
std::vector<double> GreyPattern(const Catalogue& art, const std::string& picture, int side) {
    const std::vector<std::uint32_t> pixels = ShapeRaster::Draw(*art.Picture(picture), side, side);
    std::vector<double> grey;
    double sum = 0;
    for (std::uint32_t pixel : pixels) {
        const double alpha = (pixel >> 24) / 255.0;
        const double value =
            alpha * (0.2126 * (pixel >> 16 & 0xff) + 0.7152 * (pixel >> 8 & 0xff) + 0.0722 * (pixel & 0xff)) /
            255;
        grey.push_back(value);
        sum += value;
    }
    for (double& value : grey) value -= sum / static_cast<double>(grey.size());
    return grey;
}

// The free, marked and blocked cells are told apart by shape as well as by colour: a raised plain tile, a
// bold X, a sunken tile crossed by diagonal hatching. In grey, with each picture's own brightness taken
// out, any two of them still differ plainly, at the size of a 10 x 10 board's cell on a small phone and at
// a 3 x 3 board's.
TEST(CellLooks, FreeMarkedAndBlockedStayDistinctInGrey) {
    Catalogue art;
    FillArtCatalogue(art);
    const char* looks[] = {"unSelectedSprite", "UserSprite", "MachineSprite"};
    for (int side : {28, 150}) {
        for (int a = 0; a < 3; ++a) {
            for (int b = a + 1; b < 3; ++b) {
                const std::vector<double> first = GreyPattern(art, looks[a], side);
                const std::vector<double> second = GreyPattern(art, looks[b], side);
                double apart = 0;
                for (std::size_t i = 0; i < first.size(); ++i) apart += std::fabs(first[i] - second[i]);
                apart /= static_cast<double>(first.size());
                EXPECT_GT(apart, 0.08) << looks[a] << " and " << looks[b] << " at " << side << " pixels";
            }
        }
    }
}

}  // namespace
