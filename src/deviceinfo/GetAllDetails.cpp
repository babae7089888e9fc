#include "deviceinfo/GetAllDetails.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/SystemInfo.h"

void GetAllDetails::Update() {
    const SystemInfo& info = engine().platform().System();
    const DisplayMode mode = info.CurrentResolution();
    const std::string texts[kRows] = {
        "Processor: " + info.ProcessorType(),
        "Processor frequency: " + std::to_string(info.ProcessorFrequency()) + " MHZ",
        "Processor Cores: " + std::to_string(info.ProcessorCount()) + " cores",
        "Total RAM :" + std::to_string(info.SystemMemorySize()) + " mb",
        "Total graphic :" + std::to_string(info.GraphicsMemorySize()) + " mb",
        "Graphics card :" + info.GraphicsDeviceName(),
        "Graphics API :" + info.GraphicsDeviceType(),
        "Display resolution :" + std::to_string(mode.width) + " x " + std::to_string(mode.height) + " @ " +
            std::to_string(mode.refreshRate) + "Hz",
        info.DeviceModel(),
        "Shader model: " + std::to_string(info.GraphicsShaderLevel()),
    };
    const std::size_t rows = std::min(Alldata.size(), kRows);
    for (std::size_t i = 0; i < rows; ++i) {
        if (Alldata[i]) Alldata[i]->text = texts[i];
    }
}

void GetAllDetails::DescribeFields(FieldTable& table) const {
    table.Add("Alldata", Alldata);
}
