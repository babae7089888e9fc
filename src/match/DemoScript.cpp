#include "match/DemoScript.h"

#include "platform/Engine.h"
#include "platform/ValueFormat.h"

void DemoScript::GoFade() {
    engine().FadeToScene(scene, loadToColor, 1);
}

void DemoScript::DescribeFields(FieldTable& table) const {
    table.AddText("scene", scene);
    table.Add("loadToColor", [this] {
        const Color& c = loadToColor;
        return ValueFormat::Number(c.r) + " " + ValueFormat::Number(c.g) + " " + ValueFormat::Number(c.b) +
               " " + ValueFormat::Number(c.a);
    });
}
