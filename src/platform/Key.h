#pragma once

// The keys the game reads: Escape or the phone's back button, and the space bar.
enum class Key { Back, Space };
