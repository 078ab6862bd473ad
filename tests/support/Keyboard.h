// Keys pressed through the system's input queue, as a person's keyboard gives them: they reach
// whichever window has the keyboard focus when they are taken from the queue.
#pragma once
#include <windows.h>

#include <vector>

struct Key {
    WORD vk;
    bool bShift = false;  // pressed with Shift held
};

// Presses and releases each key in turn; false when the system took not all of them.
bool TypeKeys(const std::vector<Key>& keys);
