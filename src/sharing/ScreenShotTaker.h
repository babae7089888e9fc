#pragma once

class Engine;

// The screenshot at every game end: the whole screen as "captured.png" in the persistent data folder.
class ScreenShotTaker {
  public:
    static constexpr const char* kFileName = "captured.png";

    // Asks the platform for the capture and returns at once; the file is written later, replacing the
    // previous one whole. The capture covers the whole screen at its own resolution, whatever the height
    // and width passed.
    static void TakeScreenShotNow(Engine& engine, int height, int width);
};
