/*
 * Turns a list of keys into press and release events for the system's input queue. A key with
 * Shift becomes four events: Shift down, key down, key up, Shift up.
 */
#include "Keyboard.h"

namespace {
INPUT KeyInput(WORD vk, bool bUp) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = WORD(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = bUp ? KEYEVENTF_KEYUP : 0;
    return input;
}
}  // namespace

bool TypeKeys(const std::vector<Key>& keys) {
    std::vector<INPUT> inputs;
    for (const Key& key : keys) {
        if (key.bShift) inputs.push_back(KeyInput(VK_SHIFT, false));
        inputs.push_back(KeyInput(key.vk, false));
        inputs.push_back(KeyInput(key.vk, true));
        if (key.bShift) inputs.push_back(KeyInput(VK_SHIFT, true));
    }
    // One call for the whole list keeps other input from slipping in between.
    return SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
}
