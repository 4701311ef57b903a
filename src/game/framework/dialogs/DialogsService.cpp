/*
 * Turns dialog notifications and direct calls into views on the canvas. A request is resolved to a
 * template, which CreateFrom builds under the bottom or top root, backs with a shroud unless told
 * otherwise, opens and pushes onto dialogStack; the handlers connected in Watch take it off again
 * once it has closed. Lookups and closing by name or id go through FindNewest, so the latest match
 * wins. Apart from this, a count of blocking operations decides when the input locker exists.
 * Bottom and locker roots that have not been supplied are created on first use.
 */
#include "game/framework/dialogs/DialogsService.h"

#include <ranges>

#include "engine/canvas/Canvas.h"
#include "game/data/services/IOffersService.h"
#include "game/data/settings/OffersSettings.h"
#include "game/framework/alerts/AlertDialog.h"
#include "game/framework/dialogs/Shroud.h"
#include "game/framework/dialogs/UILocker.h"
#include "game/framework/settings/UISystemSettings.h"

namespace QuorvalDI {
namespace {

// NotEnoughCoinsDialog is not among these, so although ShowAlert builds it too, it is placed with
// the ordinary views.
bool CoversOtherViews(ViewName view) {
    return view == ViewName::Alert || view == ViewName::LoadingScreen;
}

/// The lobby's bars must stay in front of these.
bool IsLobbyTab(ViewName view) {
    using enum ViewName;
    return view == BattleScreen || view == HangarScreen || view == SkillTreeScreen || view == ShopScreen;
}

void MoveChildren(const Ref<Object>& from, Object& to) {
    // There is no former root on the first call, unless a default one was made in the meantime.
    if (!from) return;
    for (Object* child : from->Children()) child->SetParent(&to, false);
}

Group& GroupOf(Object& root) {
    Group* group = root.Get<Group>();
    return group ? *group : root.Add<Group>();
}

Object& CreateCanvas(std::string name, int order) {
    Object& root = Object::Create(std::move(name));
    root.Add<Canvas>().order = order;
    return root;
}

// Serves the log alone: an operation announced without parameters still counts and appears as
// UNKNOWN.
std::string DescriptionOf(const Payload& payload) {
    using Params = UIBlockingNotificationParams;
    return payload.Is<Params>() ? payload.Get<Params>().OperationDesctiption : "UNKNOWN";
}

}  // namespace

// A type handled in onNotification has to be listed here too; one that is listed without a case
// there ends in its default branch and does nothing.
std::vector<NotificationType> DialogsService::observedNotifications() const {
    using Type = NotificationType;
    return {Type::ShowDialog,
            Type::CloseDialog,
            Type::ShowAlert,
            Type::ShowNotEnoughCoins,
            Type::UIBlockingOperationStart,
            Type::UIBlockingOperationEnd,
            Type::TurnOffUI,
            Type::TurnOnUI,
            Type::ShowUI,
            Type::HideUI};
}

void DialogsService::onNotification(NotificationType notificationType, const Payload& notificationParams) {
    switch (notificationType) {
        case NotificationType::ShowDialog: return ShowDialog(notificationParams.Get<ShowDialogNotificationParams>());
        case NotificationType::CloseDialog: {
            const auto request = notificationParams.Get<CloseDialogNotificationParams>();
            return closeDialogByName(request.ViewName, request.Instant);
        }
        case NotificationType::ShowAlert: {
            const auto alert = notificationParams.Get<ShowAlertNotificationParams>();
            log("Show alert: {0}", alert.ToString());
            ShowAlert(ViewName::Alert, alert);
            return;
        }
        case NotificationType::ShowNotEnoughCoins: {
            const auto alert = notificationParams.Get<ShowAlertNotificationParams>();
            log("Show not Enough Coins: {0}", alert.ToString());
            // Unlike the plain alert, this dialog also gets InitWithData, with an empty payload
            // and after its texts have been set.
            return ShowAlert(ViewName::NotEnoughCoinsDialog, alert).InitWithData({});
        }
        case NotificationType::UIBlockingOperationStart:
            return incBlockingOperationsCount(DescriptionOf(notificationParams));
        case NotificationType::UIBlockingOperationEnd:
            return decBlockingOperationsCount(DescriptionOf(notificationParams));
        case NotificationType::TurnOffUI: return SetRootsActive(false);
        case NotificationType::TurnOnUI: return SetRootsActive(true);
        case NotificationType::ShowUI: return SetRootsAlpha(1);
        case NotificationType::HideUI: return SetRootsAlpha(0);
        default: return;
    }
}

IDialogsService& DialogsService::setBottomDialogsRootTransform(Object& root) {
    // The new root is stored first and the former one handed to MoveChildren, so views opened
    // under the default canvas move along. The former root itself is not destroyed.
    MoveChildren(std::exchange(_dialogsBottomRoot, root), root);
    return *this;
}

IDialogsService& DialogsService::setTopDialogsRootTransform(Object& root) {
    // Nothing is moved here, unlike for the other two roots: an alert opened before there was a
    // top root stays under the bottom one.
    _dialogsTopRoot = root;
    return *this;
}

IDialogsService& DialogsService::setLockerRootTransform(Object& root) {
    MoveChildren(std::exchange(_lockerRoot, root), root);
    return *this;
}

Object& DialogsService::BottomRoot() {
    if (!_dialogsBottomRoot) _dialogsBottomRoot = CreateCanvas("~Default Dialogs Root~", 0);
    return *_dialogsBottomRoot;
}

Object* DialogsService::ParentOf(ViewName view) {
    // Without a top root even an alert lands among the ordinary views.
    return CoversOtherViews(view) && _dialogsTopRoot ? _dialogsTopRoot.Get() : &BottomRoot();
}

Vec2 DialogsService::DialogsRootSize() const {
    // Measuring does not create the default root; before there is one the size is zero.
    return _dialogsBottomRoot ? Widget::Of(*_dialogsBottomRoot).Size() : Vec2{0};
}

// Acts on the roots that exist now and leaves the locker root out. Deactivating differs from
// SetRootsAlpha, which keeps the objects active and changes just their opacity.
void DialogsService::SetRootsActive(bool active) {
    for (const Ref<Object>& root : {_dialogsTopRoot, _dialogsBottomRoot}) {
        if (root) root->SetActive(active);
    }
}

void DialogsService::SetRootsAlpha(float alpha) {
    for (const Ref<Object>& root : {_dialogsTopRoot, _dialogsBottomRoot}) {
        if (root) GroupOf(*root).alpha = alpha;
    }
}

void DialogsService::ShowDialog(const ShowDialogNotificationParams& request) {
    const Asset<Template> source = request.ViewName == ViewName::OfferScreen && request.Data.Is<Quorval::OfferInfo>()
                                       ? TemplateOf(request.Data.Get<Quorval::OfferInfo>())
                                       : TemplateOf(request.ViewName);
    // CreateFrom has already called open by the time the data arrives, so a view cannot count on
    // its data while it starts to open.
    CreateFrom(source, request.ViewName, request.Options).InitWithData(request.Data);
}

AlertDialog& DialogsService::ShowAlert(ViewName view, const ShowAlertNotificationParams& alert) {
    auto* dialog = createDialog(view, DialogCreationOptions::None).As<AlertDialog>();
    // The template has to carry a controller that is an AlertDialog; any other controller makes
    // the cast give null.
    if (!dialog) throw std::logic_error("Could not create Alsert dialog");
    return dialog->SetType(alert.AlertType)
        .SetTitle(alert.Title)
        .SetTitleAlignment(alert.TitleAlignment)
        .SetBody(alert.Body)
        .SetBodyAlignment(alert.BodyAlignment)
        .SetPayload(alert.Payload)
        .SetCloseDelegate(alert.CloseDelegate)
        .SetButtonsText(alert.PositiveButtonText, alert.NegativeButtonText);
}

// Throws instead of returning an empty template, so callers can instantiate the result unchecked.
Asset<Template> DialogsService::TemplateOf(ViewName view) const {
    Asset<Template> source = _uiSystemSettings->getDialogPrefabForName(view);
    if (!source) throw std::logic_error(fmt::format("The view {0} does not have prefab linked", ToString(view)));
    return source;
}

Asset<Template> DialogsService::TemplateOf(const Quorval::OfferInfo& offer) const {
    const Quorval::OffersOptions& taken = _offersService->OffersOptionsObject();
    // The alternative screen wins while neither starter pack has been bought. An offer with both
    // prefabs thus changes to its own ScreenPrefab as soon as one of the two flags is set, and an
    // offer with neither uses the common OfferScreen template.
    if (offer.AlternativeScreenPrefab && !taken.beginnerStarterPackBuyed && !taken.superStarterPackBuyed) {
        return offer.AlternativeScreenPrefab;
    }
    return offer.ScreenPrefab ? offer.ScreenPrefab : TemplateOf(ViewName::OfferScreen);
}

IDialogController& DialogsService::createDialog(ViewName view, DialogCreationOptions options) {
    return CreateFrom(TemplateOf(view), view, options);
}

Object& DialogsService::addViewFromPrefab(const Asset<Template>& prefab) {
    return Instantiate(prefab, &BottomRoot());
}

BaseDialogController& DialogsService::CreateFrom(const Asset<Template>& source, ViewName view,
                                                 DialogCreationOptions options) {
    BaseDialogController& dialog = Build(source, view);
    // A view may already be closing when it comes out of Build. It then gets no shroud, is not
    // opened here and does not enter the stack.
    if (dialog.IsClosing()) return dialog;

    // Connected before open, so that a close requested during opening is noticed.
    Watch(dialog, HasOption(options, DialogCreationOptions::NoShroud) ? nullptr : &AddShroud(dialog));
    // The shroud joined the same parent after the view, so the view has to go last again to stand
    // in front of it.
    dialog.Self().SetSiblingIndex(std::numeric_limits<int>::max());
    // Sent after the view has taken the last place; earlier, the view would end up in front of the
    // bars again.
    if (IsLobbyTab(view)) {
        notify(NotificationType::MoveTopMainMenuPanel);
        notify(NotificationType::MoveTopTopPanel);
    }
    dialog.open(HasOption(options, DialogCreationOptions::DisplayWithoutAnimation));
    // Until this line the view is not found by name, by id or as the last dialog, not even from
    // within its own open.
    dialogStack.emplace_back(dialog);
    return dialog;
}

BaseDialogController& DialogsService::Build(const Asset<Template>& source, ViewName view) {
    // Taken from a running counter, so the first view built might be named Alert_id:0. A failed
    // build uses up its number as well.
    const std::string id = std::to_string(_viewIdsCounter++);
    BaseDialogController* dialog = nullptr;
    // Instantiate runs this on the new object. The name and id are given before activation, so the
    // controller knows both when it becomes active.
    const auto prepare = [&](Object& root) {
        root.SetName(fmt::format("{0}_id:{1}", ToString(view), id));
        dialog = root.Get<BaseDialogController>();
        if (dialog) dialog->Identify(view, id);
        root.SetActive(true);
    };
    Object& root = Instantiate(source, {.parent = ParentOf(view), .prepare = prepare});
    if (dialog) return *dialog;
    // The object is already in the scene, so it is removed before the error is reported.
    root.Destroy();
    throw std::logic_error(fmt::format("The dialog {0} does not have BaseDialogController attached", ToString(view)));
}

// The shroud becomes a sibling of the view, not its child, and takes its name from the view, which
// Build must have set. It fades in over the view's own opening time, so both arrive together.
Shroud& DialogsService::AddShroud(BaseDialogController& dialog) {
    Object& root = Instantiate(_uiSystemSettings->shroudPrefab, dialog.Self().Parent());
    root.SetName("Shroud_" + dialog.Self().Name());
    Shroud& shroud = root.Require<Shroud>();
    shroud.initialize(dialog).Show(dialog.inDuration());
    return shroud;
}

void DialogsService::Watch(BaseDialogController& dialog, Ref<Shroud> shroud) {
    // Called at the start of closing and again at its end, which covers a view that closes without
    // a beginning; Shroud::Hide ignores the second call. The shroud is null for views created with
    // NoShroud.
    const auto hideShroud = [&dialog, shroud] {
        if (shroud) shroud->Hide(dialog.outDuration());
    };
    dialog.onClosingBegin.Connect(*this, [this, hideShroud](IDialogController& closing) {
        log("Dialog {0} started to close", closing.DialogUID());
        hideShroud();
    });
    dialog.onClosed.Connect(*this, [this, &dialog, hideShroud](IDialogController& closed) {
        log("Dialog closed: {0}. Id = {1}", ToString(closed.DialogName()), closed.DialogUID());
        hideShroud();
        // Until this point a view that is animating out still counts as open for the lookups.
        std::erase(dialogStack, &dialog);
    });
}

template <class Match>
BaseDialogController* DialogsService::FindNewest(Match match) const {
    // The stack is oldest first, hence the reverse walk. References that have become empty are
    // passed over.
    for (const Ref<BaseDialogController>& dialog : dialogStack | std::views::reverse) {
        if (dialog && match(*dialog)) return dialog.Get();
    }
    return nullptr;
}

IDialogController* DialogsService::GetLastDialog() const {
    // A view that is still closing qualifies too.
    return FindNewest([](const IDialogController&) { return true; });
}

IDialogController* DialogsService::GetOpenedDialogByName(ViewName view) const {
    return FindNewest([view](const IDialogController& dialog) { return dialog.DialogName() == view; });
}

void DialogsService::closeDialog(const std::string& id) {
    log("Closing dialog: {0}", id);
    IDialogController* dialog = FindNewest([&id](const IDialogController& open) { return open.DialogUID() == id; });
    // An unknown id is an error here, whereas closeDialogByName just logs a missing view.
    if (!dialog) throw std::logic_error(fmt::format("Can't find dialog {0} to close", id));
    dialog->close(false);
}

void DialogsService::closeDialogByName(ViewName view, bool instant) {
    log("Closing dialog: {0}", ToString(view));
    // With two alerts open and the newer one already closing, this picks the older one, so two
    // requests in a row close both.
    IDialogController* dialog =
        FindNewest([view](const IDialogController& open) { return open.DialogName() == view && !open.IsClosing(); });
    // Every view of that name is closing already. The newest is still asked, because an instant
    // request cuts its animation short.
    if (!dialog) dialog = GetOpenedDialogByName(view);
    if (!dialog) return Log::Info("Can't find dialog {0} to close", ToString(view));
    dialog->close(instant);
}

void DialogsService::incBlockingOperationsCount(const std::string& description) {
    // The count is raised inside this argument, so the log line cannot be removed without moving
    // the increment.
    log("Added operation. Description: {0}. Blocking operations count: {1}", description, ++_blockingOperationsCount);
    // Overlapping operations share one locker: after two starts and one end the count is 1 and the
    // locker stays.
    if (_uiLocker) return;
    if (!_lockerRoot) _lockerRoot = CreateCanvas("Default Locker Root", 1);
    _uiLocker = Instantiate(_uiSystemSettings->uiLockerPrefab, _lockerRoot.Get()).Require<IUILocker>();
}

void DialogsService::decBlockingOperationsCount(const std::string& description) {
    // An end without a start leaves the count at 0; being unsigned, it would otherwise wrap to a
    // huge number and keep the locker up.
    if (_blockingOperationsCount > 0) --_blockingOperationsCount;
    log("Removed operation. Description: {0}. Blocking operations count: {1}", description, _blockingOperationsCount);
    // The reference is emptied before the locker is destroyed, so the next operation creates a new
    // one.
    if (_blockingOperationsCount == 0 && _uiLocker) std::exchange(_uiLocker, nullptr)->destroy();
}

}  // namespace QuorvalDI
