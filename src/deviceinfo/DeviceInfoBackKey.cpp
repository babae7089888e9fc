#include "deviceinfo/DeviceInfoBackKey.h"

#include "match/DemoScript.h"
#include "platform/Engine.h"

void DeviceInfoBackKey::Update() {
    if (back && engine().KeyWentDown(Key::Back)) back->GoFade();
}

void DeviceInfoBackKey::DescribeFields(FieldTable& table) const {
    table.Add("back", back);
}
