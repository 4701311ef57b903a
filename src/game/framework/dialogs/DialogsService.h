/*
 * Declares the implementation behind IDialogsService, which is driven both by calls to that
 * interface and by the notifications it observes. Both ways share the private building steps, the
 * stack and the count of blocking operations. Roots may be supplied late: the default bottom and
 * locker roots serve until then, and their children move over.
 */
#pragma once

#include "game/framework/core/Service.h"
#include "game/framework/dialogs/DialogNotifications.h"
#include "game/framework/dialogs/IDialogsService.h"

namespace Quorval {
class IOffersService;
struct OfferInfo;
}  // namespace Quorval

namespace QuorvalDI {

class AlertDialog;
class BaseDialogController;
class IUILocker;
class Shroud;
struct UISystemSettings;

/// Builds views from their templates, keeps them in a stack with their shrouds, and blocks input during long
/// operations.
class DialogsService : public Service, public IDialogsService {
public:
    using InjectionAlias = IDialogsService;

    IDialogsService& setBottomDialogsRootTransform(Object& root) override;
    // Null until a root has been set or the first view has made the default one; asking does not
    // create it.
    Object* getBottomDialogsRootTransform() const override { return _dialogsBottomRoot.Get(); }
    IDialogsService& setTopDialogsRootTransform(Object& root) override;
    // Null until it is set, as no default is made for it.
    Object* getTopDialogsRootTransform() const override { return _dialogsTopRoot.Get(); }
    IDialogsService& setLockerRootTransform(Object& root) override;

    IDialogController& createDialog(ViewName view, DialogCreationOptions options) override;
    void closeDialog(const std::string& id) override;
    void closeDialogByName(ViewName view, bool instant) override;
    IDialogController* GetOpenedDialogByName(ViewName view) const override;
    Object& addViewFromPrefab(const Asset<Template>& prefab) override;
    IDialogController* GetLastDialog() const override;
    Vec2 DialogsRootSize() const override;

private:
    std::vector<NotificationType> observedNotifications() const override;
    void onNotification(NotificationType notificationType, const Payload& notificationParams) override;

    void ShowDialog(const ShowDialogNotificationParams& request);
    AlertDialog& ShowAlert(ViewName view, const ShowAlertNotificationParams& alert);
    Asset<Template> TemplateOf(ViewName view) const;
    Asset<Template> TemplateOf(const Quorval::OfferInfo& offer) const;

    BaseDialogController& CreateFrom(const Asset<Template>& source, ViewName view, DialogCreationOptions options);
    BaseDialogController& Build(const Asset<Template>& source, ViewName view);
    Shroud& AddShroud(BaseDialogController& dialog);
    void Watch(BaseDialogController& dialog, Ref<Shroud> shroud);
    // Creates the default root if there is none, which is why this and ParentOf are not const.
    Object& BottomRoot();
    Object* ParentOf(ViewName view);

    // Defined in the source file, which works because its callers are there too.
    template <class Match>
    BaseDialogController* FindNewest(Match match) const;

    void incBlockingOperationsCount(const std::string& description);
    void decBlockingOperationsCount(const std::string& description);
    void SetRootsActive(bool active);
    void SetRootsAlpha(float alpha);

    Inject<UISystemSettings> _uiSystemSettings{this};
    Inject<Quorval::IOffersService> _offersService{this};

    /// Oldest first.
    std::vector<Ref<BaseDialogController>> dialogStack;
    // Operations begun and not yet ended. The locker is created when this leaves zero and
    // destroyed when it returns there.
    unsigned _blockingOperationsCount = 0;
    Ref<Object> _dialogsBottomRoot;
    Ref<Object> _dialogsTopRoot;
    Ref<Object> _lockerRoot;
    Ref<IUILocker> _uiLocker;
    // The id of the next view. Closing a view does not free its number, so an old id does not come
    // to mean a newer view.
    int _viewIdsCounter = 0;
};

}  // namespace QuorvalDI
