#include "layout/SplashScene.h"

#include "layout/LayoutKit.h"
#include "match/SplashHandler.h"
#include "platform/Engine.h"

void BuildSplashScene(Engine&, Scene& scene) {
    Element& root = scene.root();
    AddPanel(root, "Background", kScreen, "Background");
    AddPanel(root, "Logo", {190, 300, 160, 160}, "UserSprite");
    AddDisplayLabel(root, "Title", {0, 500, 540, 70}, "Notakto & Solitaire", 48);
    Element& tagline = AddLabel(root, "Tagline", {0, 574, 540, 36}, "Never three in a row", 24);
    tagline.textColor = kSoftText;
    root.AddChild("SplashHandler").AddComponent<SplashHandler>();
}
