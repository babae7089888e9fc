#include "layout/DeviceInfoScene.h"

#include <string>

#include "ads/GoogleAdvertise.h"
#include "deviceinfo/DeviceInfoBackKey.h"
#include "deviceinfo/GetAllDetails.h"
#include "layout/LayoutKit.h"
#include "layout/ScreenFit.h"
#include "platform/Engine.h"

namespace {

constexpr Rect kDetails{20, 150, 500, 620};
constexpr float kRowHeight = 58;

// The ten rows of facts on a card; GetAllDetails fills their labels every frame.
void AddDetails(Element& root) {
    Element& card = AddPanel(root, "DetailsPanel", kDetails, "Card");
    GetAllDetails& details = card.AddComponent<GetAllDetails>();
    for (std::size_t i = 0; i < GetAllDetails::kRows; ++i) {
        const float top = 20 + static_cast<float>(i) * kRowHeight;
        Element& row = AddPanel(card, "Row" + std::to_string(i), {14, top, kDetails.w - 28, kRowHeight - 6},
                                i % 2 == 0 ? "InfoRow" : "");
        Element& label =
            AddLabel(row, "Alldata" + std::to_string(i), {14, 0, kDetails.w - 56, kRowHeight - 6}, "", 20);
        label.textAlign = TextAlign::Left;
        details.Alldata.push_back(&label);
    }
}

// Upright: the title at the top, the facts in the middle, the buttons at the bottom. Sideways: the title and
// the buttons on the left, the facts on the right.
void FitDeviceInfo(Element& root, ScreenFit& fit) {
    auto find = [&root](const char* name) -> Element& { return *root.Find(name); };
    fit.Fill(find("Background"));
    for (const char* name : {"Title", "Subtitle"}) fit.Place(find(name), kTop, {67, 156, 0.5f, 0.5f});
    fit.Place(find("DetailsPanel"), kMiddle, {675, -80, 0.5f, 0.5f});
    for (const char* name : {"ShowAdvertButton", "AdvertHint", "BackButton"})
        fit.Place(find(name), kBottom, {67, -290, 0.5f, 0.5f});
}

}  // namespace

void BuildDeviceInfoScene(Engine&, Scene& scene) {
    Element& root = scene.root();
    AddPanel(root, "Background", kScreen, "Background");
    ScreenFit& fit = root.AddChild("screenFit").AddComponent<ScreenFit>();
    AddDisplayLabel(root, "Title", {0, 44, 540, 60}, "Device info", 44);
    Element& subtitle = AddLabel(root, "Subtitle", {0, 104, 540, 32}, "What this device tells the game", 21);
    subtitle.textColor = kSoftText;

    AddDetails(root);

    GoogleAdvertise& advert = root.AddChild("Advert").AddComponent<GoogleAdvertise>();
    AddTextButton(
        root, "ShowAdvertButton", {236, 790, 284, 64}, "Button", "Show test advert",
        "GoogleAdvertise.ShowAdd", [&advert] { advert.ShowAdd(); }, 24);
    Element& hint = AddLabel(root, "AdvertHint", {236, 858, 284, 52},
                             "A test advert is ready a moment after this screen opens.", 16);
    hint.textColor = kSoftText;

    DemoScript& back = AddSceneButton(root, "BackButton", {20, 790, 200, 64}, "Back", "StartScene");
    root.AddChild("BackKey").AddComponent<DeviceInfoBackKey>().back = &back;
    FitDeviceInfo(root, fit);
}
