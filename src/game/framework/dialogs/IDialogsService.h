#pragma once

#include "engine/scene/Object.h"
#include "game/framework/dialogs/DialogCreationOptions.h"
#include "game/framework/dialogs/IDialogController.h"

namespace QuorvalDI {

/// Creates, stacks and closes the views. Most code asks for that by notification; see Dialogs.h.
class IDialogsService {
public:
    /// The parent of ordinary views. Those that are open move there.
    virtual IDialogsService& setBottomDialogsRootTransform(Object& root) = 0;
    virtual Object* getBottomDialogsRootTransform() const = 0;
    /// The parent of alerts, the loading screen and whatever flies over the views.
    virtual IDialogsService& setTopDialogsRootTransform(Object& root) = 0;
    virtual Object* getTopDialogsRootTransform() const = 0;
    virtual IDialogsService& setLockerRootTransform(Object& root) = 0;

    /// A view made this way gets no `InitWithData` and is unknown to `DialogsRemover`. Throws when it has no template.
    virtual IDialogController& createDialog(ViewName view, DialogCreationOptions options) = 0;
    /// Throws when no open view has that id.
    virtual void closeDialog(const std::string& id) = 0;
    /// Closes the newest view of that name, preferring one that is not closing yet.
    virtual void closeDialogByName(ViewName view, bool instant) = 0;
    /// The newest of that name, or null.
    virtual IDialogController* GetOpenedDialogByName(ViewName view) const = 0;
    /// Instantiates a template among the ordinary views and keeps no account of it.
    virtual Object& addViewFromPrefab(const Asset<Template>& prefab) = 0;
    /// The newest open view, or null.
    virtual IDialogController* GetLastDialog() const = 0;
    /// The present size of the ordinary views' parent.
    virtual Vec2 DialogsRootSize() const = 0;

protected:
    ~IDialogsService() = default;
};

}  // namespace QuorvalDI
