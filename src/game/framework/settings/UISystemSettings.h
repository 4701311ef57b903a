#pragma once

#include "engine/scene/Behaviour.h"
#include "game/framework/dialogs/ViewName.h"
#include "game/framework/settings/ISettings.h"

namespace QuorvalDI {

/// The templates from which the dialog service builds what it shows.
struct UISystemSettings : ISettings {
    void Describe(Fields& fields);

    /// The template named after the view in the views folder, or null.
    Asset<Template> getDialogPrefabForName(ViewName view) const;

    std::string viewsFolder = "UI/Views";
    Asset<Template> shroudPrefab;
    Asset<Template> uiLockerPrefab;
};

}  // namespace QuorvalDI
