#include "layout/SplashScene.h"

#include "layout/LayoutKit.h"
#include "layout/ScreenFit.h"
#include "match/SplashHandler.h"
#include "platform/Engine.h"

void BuildSplashScene(Engine&, Scene& scene) {
    Element& root = scene.root();
    ScreenFit& fit = root.AddChild("screenFit").AddComponent<ScreenFit>();
    fit.Fill(AddPanel(root, "Background", kScreen, "Background"));
    // The logo and the title stay together in the middle of any screen.
    const Spot sideways{405, -75, 0.5f, 0.5f};
    fit.Place(AddPanel(root, "Logo", {190, 300, 160, 160}, "UserSprite"), kMiddle, sideways);
    fit.Place(AddDisplayLabel(root, "Title", {0, 500, 540, 70}, "Notakto & Solitaire", 48), kMiddle,
              sideways);
    Element& tagline = AddLabel(root, "Tagline", {0, 574, 540, 36}, "Never three in a row", 24);
    tagline.textColor = kSoftText;
    fit.Place(tagline, kMiddle, sideways);
    root.AddChild("SplashHandler").AddComponent<SplashHandler>();
}
