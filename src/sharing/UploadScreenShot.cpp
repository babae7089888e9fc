#include "sharing/UploadScreenShot.h"

#include "platform/Engine.h"
#include "sharing/ScreenShotTaker.h"

std::string UploadScreenShot::localImage;

void UploadScreenShot::OnEnable() {
    localImage = engine().platform().DataDir() + "/" + ScreenShotTaker::kFileName;
    engine().Log(localImage);
}

void UploadScreenShot::Update() {
    const bool inView = screenShot && screenShot->ActiveInHierarchy();
    if (inView && !inView_) StartRoutine(LoadImageFromFile(), "LoadImageFromFile");
    inView_ = inView;
}

Routine UploadScreenShot::LoadImageFromFile() {
    // The request is answered on a later frame, never inside the frame that asks.
    co_await WaitFrame{};
    std::optional<Bitmap> picture = engine().platform().LoadPicture(localImage);
    if (!picture) {
        engine().Log("Re bhai nuull aya");
        if (screenShot) screenShot->picture.clear();
        co_return;
    }
    engine().catalogue().AddBitmap(kPictureName, std::move(*picture));
    if (screenShot) screenShot->picture = kPictureName;
}

void UploadScreenShot::DescribeFields(FieldTable& table) const {
    table.Add("screenShot", screenShot);
}
