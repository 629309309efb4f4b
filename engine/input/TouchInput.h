#pragma once
// The touch controls as the game reads them, and as the console and tests drive them. Reads go to the current
// engine's InputSystem: axes hold their value until changed and read 0 while their control is hidden; a press
// is seen by GetButtonDown in exactly the frame after it was made.
#include <string_view>

namespace engine {

class TouchInput {
public:
    static float GetAxis(std::string_view axis);
    static bool GetButtonDown(std::string_view button);
    static bool GetButton(std::string_view button);
    static bool GetButtonUp(std::string_view button);

    // Driver side. Both return false (and log a warning) when no shown control owns the name.
    static bool PressButton(std::string_view button);
    static bool SetAxis(std::string_view axis, float value);
};

}  // namespace engine
