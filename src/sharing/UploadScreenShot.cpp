#include "sharing/UploadScreenShot.h"

#include "platform/Engine.h"
#include "platform/ValueFormat.h"
#include "sharing/ScreenShotTaker.h"

std::string UploadScreenShot::localImage;

void UploadScreenShot::OnEnable() {
    localImage = engine().platform().DataDir() + "/" + ScreenShotTaker::kFileName;
    engine().Log(localImage);
}

void UploadScreenShot::DescribeFields(FieldTable& table) const {
    table.Add("screenShot", [this] { return ValueFormat::Ref(screenShot); });
}
