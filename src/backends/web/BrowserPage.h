#pragma once
// The game's side of the page script (web/pre.js): what the page is told as the game runs, and the
// browser's back gesture that the page hands in.
class BrowserPage {
  public:
    // Is there a page at all (and not node running the same build)?
    static bool Present();
    // The first frame is on the canvas: the loading cover goes.
    static void FirstFrameShown();
    // The game has ended: the page says so and offers a new start.
    static void Closed();
    // Was the back gesture made since the last call?
    static bool TakeBackGesture();
    // The back key of the last gesture has been played out; changed: did the screen change?
    static void BackGestureDone(bool changed);
    // The data folder changed: the page saves it to the browser's storage.
    static void SaveData();
};
