#pragma once
#include <vector>

#include "platform/Component.h"

class Element;

// Fills the device-information screen: every frame, the first ten labels of Alldata get the device's
// facts, read afresh from the platform's system information. Further labels are left alone; with fewer
// than ten, the labels there are get their texts and the rest are skipped.
class GetAllDetails : public Component {
  public:
    static constexpr std::size_t kRows = 10;

    const char* ClassName() const override { return "GetAllDetails"; }
    void Update() override;
    void DescribeFields(FieldTable& table) const override;

    std::vector<Element*> Alldata;
};
