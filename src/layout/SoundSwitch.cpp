#include "layout/SoundSwitch.h"

#include "layout/LayoutKit.h"
#include "match/GsmeController.h"

void AddSoundSwitch(Element& parent, Rect rect, GsmeController& controller) {
    Element& tile = AddPanel(parent, "SoundButton", rect, "normal");
    controller.AudImage = &AddButton(tile, "AudImage", {0, 0, rect.w, rect.h}, controller.audOn,
                                     "GsmeController.soundOnOff", [&controller] { controller.soundOnOff(); });
    controller.AudImage->accessibleName = "Sound";
}
