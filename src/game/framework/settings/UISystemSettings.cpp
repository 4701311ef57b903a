/*
 * Reads the dialog settings and finds a view's template by its path.
 */
#include "game/framework/settings/UISystemSettings.h"

#include "engine/scene/Resources.h"

namespace QuorvalDI {

void UISystemSettings::Describe(Fields& fields) {
    fields.Optional("viewsFolder", viewsFolder);
    fields.Optional("shroudPrefab", shroudPrefab);
    fields.Optional("uiLockerPrefab", uiLockerPrefab);
}

Asset<Template> UISystemSettings::getDialogPrefabForName(ViewName view) const {
    // The template's name must equal the view's text: with the default folder, a view named Shop
    // is sought at UI/Views/Shop.
    return Resources::Find<Template>(viewsFolder + '/' + std::string(ToString(view)));
}

}  // namespace QuorvalDI
