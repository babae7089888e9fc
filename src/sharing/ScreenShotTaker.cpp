#include "sharing/ScreenShotTaker.h"

#include "platform/Engine.h"

void ScreenShotTaker::TakeScreenShotNow(Engine& engine, int, int) {
    engine.platform().CaptureScreen(kFileName);
}
