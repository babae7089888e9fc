#include "match/DemoScript.h"

#include "platform/Engine.h"

void DemoScript::GoFade() {
    engine().FadeToScene(scene, loadToColor, 1);
}

void DemoScript::DescribeFields(FieldTable& table) const {
    table.Add("scene", scene);
    table.Add("loadToColor", loadToColor);
}
