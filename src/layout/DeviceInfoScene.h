#pragma once

class Engine;
class Scene;

// The device-information screen "DeviceInfo": a title, the ten facts of the device as rows (labels
// Alldata0 ... Alldata9), a control that shows a test advert and a way back to the menu.
void BuildDeviceInfoScene(Engine& engine, Scene& scene);
