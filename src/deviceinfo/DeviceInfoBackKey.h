#pragma once
#include "platform/Component.h"

class DemoScript;

// The back key of the device-information screen: it does what the screen's back control does.
class DeviceInfoBackKey : public Component {
  public:
    const char* ClassName() const override { return "DeviceInfoBackKey"; }
    void Update() override;
    void DescribeFields(FieldTable& table) const override;

    DemoScript* back = nullptr;
};
