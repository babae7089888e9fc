#pragma once

// The keys the game reads: Escape or the phone's back button, the space bar, and the keys that move the
// keyboard focus (Tab, Shift+Tab and the arrows) and activate what it rests on (Enter).
enum class Key { Back, Space, Tab, BackTab, Up, Down, Left, Right, Enter };
