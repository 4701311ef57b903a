#pragma once

#include <string>

#include "game/framework/dialogs/ViewName.h"
#include "game/framework/notifications/Payload.h"

namespace QuorvalDI {

/// A dialog or screen as others see it.
class IDialogController {
public:
    virtual ViewName DialogName() const = 0;
    virtual const std::string& DialogUID() const = 0;
    /// Whether the close button and the shroud may close it.
    virtual bool IsCloseEnable() const = 0;
    virtual void SetIsCloseEnable(bool value) = 0;
    /// From the moment that it begins to close.
    virtual bool IsClosing() const = 0;

    /// Receives the data of the `ShowDialog` notification, right after the view has been created.
    virtual void InitWithData(const Payload& data) = 0;
    virtual void OnShroudClicked() = 0;

    virtual void open(bool instant) = 0;
    /// Animates the view out and destroys it. Asking again changes nothing, except that `instant` cuts it short.
    virtual void close(bool instant) = 0;
    /// Destroys the view without an animation.
    virtual void Destroy() = 0;

    /// Null when its controller is of another class.
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }

protected:
    ~IDialogController() = default;
};

}  // namespace QuorvalDI
