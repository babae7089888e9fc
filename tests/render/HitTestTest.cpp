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
