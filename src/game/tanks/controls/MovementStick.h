#pragma once

namespace Quorval {

/// What the controls hub needs of the on-screen joystick.
class MovementStick {
public:
    /// From -1 to 1; right and forward are positive.
    float horizontalInput = 0;
    float verticalInput = 0;
    // A lesson can close a direction, to the keys as well.
    bool disableLeft = false;
    bool disableRight = false;
    bool disableForward = false;
    bool disableBackward = false;

protected:
    virtual ~MovementStick() = default;
};

}  // namespace Quorval
