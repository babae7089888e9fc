#pragma once

// Whether a frame shows the keyboard focus ring: the screen does, a screenshot of it does not.
enum class FocusRing { Shown, LeftOut };
