#include <gtest/gtest.h>

#include "backends/sdl/HitTest.h"
#include "platform/Element.h"

namespace {

Element& Button(Element& parent, const std::string& name, Rect rect) {
    Element& button = parent.AddChild(name);
    button.rect = rect;
    button.press = PressBinding{"Test.Press", "", [] {}};
    return button;
}

}  // namespace

TEST(HitTest, PressesGoToTheTopmostButtonUnlessSomethingIsDrawnOverIt) {
    auto root = std::make_shared<Element>("Root");
    root->rect = {0, 0, 540, 960};
    Element& panel = root->AddChild("Panel");
    panel.rect = {100, 200, 300, 300};
    Button(panel, "Under", {0, 0, 100, 100});
    Button(panel, "Over", {50, 50, 100, 100});
    Button(panel, "Disabled", {0, 150, 100, 100}).interactable = false;
    panel.AddChild("Plain").rect = {150, 0, 100, 100};  // no press binding
    Button(panel, "Bottom", {0, 250, 300, 50});
    Element& hidden = panel.AddChild("Hidden");
    hidden.rect = {0, 0, 300, 300};
    hidden.active = false;
    Button(hidden, "InHidden", {200, 200, 50, 50});
    Button(*root, "Banner", {100, 480, 300, 60});  // drawn after the panel, so over its bottom button
    panel.child(0)->AddChild("Icon").rect = {10, 10, 20, 20};
    panel.child(0)->child(0)->picture = "icon";
    Element& cover = root->AddChild("Cover");  // a card drawn over the right part of the banner
    cover.rect = {300, 470, 200, 100};
    cover.picture = "card";
    Element& glass = root->AddChild("Glass");  // a picture drawn fully transparent
    glass.rect = {100, 440, 50, 100};
    glass.picture = "card";
    glass.color.a = 0;

    struct Case {
        float x, y;
        std::string expected;
    };
    const Case cases[] = {
        {110, 210, "Under"},       // only the lower button covers this point
        {160, 260, "Over"},        // both cover it: the later one is on top
        {110, 360, "none"},        // the disabled button
        {260, 210, "none"},        // an element without a press binding
        {310, 410, "none"},        // a button under an inactive parent
        {250, 300, "none"},        // the right and bottom edges of "Over" lie outside it
        {249.5f, 299.5f, "Over"},  // just inside them
        {110, 460, "Bottom"},      // the panel's child, world position from the parent's offset
        {110, 490, "Banner"},      // a later branch of the tree lies on top, through a transparent picture
        {350, 500, "none"},        // the card over the banner keeps the press from it
        {115, 215, "Under"},       // the icon on a button passes the press to the button
        {5, 5, "none"},
    };
    for (const Case& c : cases) {
        Element* hit = HitTest::Find(*root, c.x, c.y);
        EXPECT_EQ(hit ? hit->name : "none", c.expected) << c.x << "," << c.y;
    }
}

// A press on a board that misses every tile, in a gap or in the margin around the tiles, goes to the
// nearest cell, so that each cell takes its whole pitch; a ring laid over a cell lets the press through,
// and a card over the board still keeps it.
TEST(HitTest, EachCellOfABoardTakesItsWholePitch) {
    auto root = std::make_shared<Element>("Root");
    root->rect = {0, 0, 540, 960};
    Element& frame = root->AddChild("Frame");
    frame.rect = {20, 236, 500, 500};
    frame.picture = "frame";
    Element& board = frame.AddChild("Board");
    board.rect = {0, 0, 500, 500};
    board.gridColumns = 2;
    for (int i = 0; i < 4; ++i) {
        // Tiles of 200 with gaps of 20 around and between them: pitches of 250.
        Button(board, "Cell" + std::to_string(i),
               {20 + float(i % 2) * 240, 20 + float(i / 2) * 240, 200, 200});
    }
    Element& ring = root->AddChild("Ring");  // a decoration over cell 3
    ring.rect = {270, 496, 220, 220};
    ring.picture = "ring";
    ring.interactable = false;

    struct Case {
        float x, y;
        std::string expected;
    };
    const Case cases[] = {
        {140, 356, "Cell0"},  // on the tile
        {25, 241, "Cell0"},   // the board's margin, top left
        {255, 300, "Cell0"},  // the gap between cells 0 and 1, nearer 0
        {265, 300, "Cell1"},  // nearer 1
        {515, 731, "Cell3"},  // the margin, bottom right
        {380, 600, "Cell3"},  // under the ring
        {10, 300, "none"},    // beside the board
    };
    for (const Case& c : cases) {
        Element* hit = HitTest::Find(*root, c.x, c.y);
        EXPECT_EQ(hit ? hit->name : "none", c.expected) << c.x << "," << c.y;
    }
    Element& card = root->AddChild("Card");
    card.rect = {0, 500, 540, 460};
    card.picture = "card";
    EXPECT_EQ(HitTest::Find(*root, 380, 600), nullptr) << "the card over the board";
    EXPECT_EQ(HitTest::Find(*root, 255, 300)->name, "Cell0") << "above the card";
}
