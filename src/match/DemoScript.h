#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

// A control that fades to the scene named in its settings, in its colour, at speed 1 (a second each way).
class DemoScript : public Component {
  public:
    const char* ClassName() const override { return "DemoScript"; }
    void DescribeFields(FieldTable& table) const override;

    std::string scene;
    Color loadToColor = Color::White();

    void GoFade();
};
