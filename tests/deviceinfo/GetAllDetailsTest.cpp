#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deviceinfo/GetAllDetails.h"
#include "platform/Engine.h"
#include "support/FakePlatform.h"

namespace {

// A screen whose GetAllDetails has the given number of labels, each starting with the layout's text.
class GetAllDetailsTest : public ::testing::Test {
  protected:
    void Open(int labels) {
        engine_.RegisterScene("DeviceInfo", [this, labels](Engine&, Scene& scene) {
            details_ = &scene.root().AddChild("Details").AddComponent<GetAllDetails>();
            for (int i = 0; i < labels; ++i) {
                Element& label = scene.root().AddChild("Alldata" + std::to_string(i));
                label.text = "layout " + std::to_string(i);
                details_->Alldata.push_back(&label);
            }
        });
        ASSERT_TRUE(engine_.OpenFirstScene("DeviceInfo"));
    }
    std::string Text(int i) const {
        return details_->Alldata[static_cast<std::size_t>(i)]->text.value_or("none");
    }

    FakePlatform platform_;
    Engine engine_{platform_, 1};
    GetAllDetails* details_ = nullptr;
};

TEST_F(GetAllDetailsTest, WritesTheTenFactsWithTheirCaptionsEveryFrame) {
    Open(10);
    EXPECT_EQ(Text(0), "layout 0");  // nothing happens when the screen starts
    FakeSystemInfo& info = platform_.system;
    info.processor = "ARM64 FP ASIMD AES";
    info.mhz = 2841;
    info.cores = 8;
    info.memoryMb = 123456;
    info.graphicsMb = 0;
    info.graphicsName = "Adreno (TM) 650";
    info.graphicsApi = "Vulkan";
    info.display = {1080, 2400, 120};
    info.model = "Veltrim Phone 7";
    info.shaderLevel = 50;
    engine_.Frame(16'667);
    const std::vector<std::string> expected = {
        "Processor: ARM64 FP ASIMD AES",
        "Processor frequency: 2841 MHZ",
        "Processor Cores: 8 cores",
        "Total RAM :123456 mb",
        "Total graphic :0 mb",
        "Graphics card :Adreno (TM) 650",
        "Graphics API :Vulkan",
        "Display resolution :1080 x 2400 @ 120Hz",
        "Veltrim Phone 7",
        "Shader model: 50",
    };
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Text(i), expected[static_cast<std::size_t>(i)]) << "label " << i;

    // A label changed by someone else is written over in the next frame.
    details_->Alldata[3]->text = "stale";
    engine_.Frame(16'667);
    EXPECT_EQ(Text(3), "Total RAM :123456 mb");
}

TEST_F(GetAllDetailsTest, AChangeOfDisplayModeShowsInTheNextFrame) {
    Open(10);
    engine_.Frame(16'667);
    EXPECT_EQ(Text(7), "Display resolution :1080 x 2340 @ 60Hz");
    platform_.system.display = {2340, 1080, 90};
    const int readings = platform_.system.displayReadings;
    engine_.Frame(16'667);
    EXPECT_EQ(platform_.system.displayReadings, readings + 1);
    EXPECT_EQ(Text(7), "Display resolution :2340 x 1080 @ 90Hz");
}

TEST_F(GetAllDetailsTest, LabelsBeyondTheTenthKeepTheLayoutsText) {
    Open(12);
    engine_.Frame(16'667);
    EXPECT_EQ(Text(0), "Processor: Test CPU");
    EXPECT_EQ(Text(9), "Shader model: 45");
    EXPECT_EQ(Text(10), "layout 10");
    EXPECT_EQ(Text(11), "layout 11");
}

TEST_F(GetAllDetailsTest, WithFewerLabelsItWritesThoseThereAreAndSkipsMissingOnes) {
    Open(3);
    details_->Alldata[1] = nullptr;
    engine_.Frame(16'667);
    EXPECT_EQ(Text(0), "Processor: Test CPU");
    EXPECT_EQ(Text(2), "Processor Cores: 8 cores");

    details_->Alldata.clear();
    engine_.Frame(16'667);
}

}  // namespace
