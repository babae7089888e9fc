#pragma once
#include <string>

#include "platform/Component.h"

class Element;

// Knows where the game-over screenshot is kept and shows it. When it wakes it notes the file's full path
// and logs it; each time its picture element comes into view (the game-over panel slides in) it reads the
// file back through the platform and shows it there.
class UploadScreenShot : public Component {
  public:
    // The catalogue name under which the picture read back is shown.
    static constexpr const char* kPictureName = "capturedScreenShot";

    const char* ClassName() const override { return "UploadScreenShot"; }
    void OnEnable() override;
    void Update() override;
    void DescribeFields(FieldTable& table) const override;

    // The full path of the captured file; process-wide, empty until a component wakes.
    static std::string localImage;

    Element* screenShot = nullptr;

    // Requests the file at localImage, waits for it and shows it on screenShot; on failure logs so and
    // leaves screenShot empty.
    Routine LoadImageFromFile();

  private:
    bool inView_ = false;
};
