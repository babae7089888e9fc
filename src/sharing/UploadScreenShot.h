#pragma once
#include <string>

#include "platform/Component.h"

class Element;

// Knows where the game-over screenshot is kept. When it wakes it notes the file's full path and logs it.
class UploadScreenShot : public Component {
  public:
    const char* ClassName() const override { return "UploadScreenShot"; }
    void OnEnable() override;
    void DescribeFields(FieldTable& table) const override;

    // The full path of the captured file; process-wide, empty until a component wakes.
    static std::string localImage;

    Element* screenShot = nullptr;
};
