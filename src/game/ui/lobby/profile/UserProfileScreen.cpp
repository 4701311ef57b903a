/*
 * Shows two sets of progress side by side and runs the callback of the one the player picks.
 * InitWithData reads the device side from a typed user record and the cloud side from optional
 * JSON, which is why only the latter goes through ValueOf. Either button leads to Confirm, which
 * asks once more before it acts. Meanwhile OnLateUpdate keeps the screen in front of its siblings.
 */
#include "game/ui/lobby/profile/UserProfileScreen.h"

#include "engine/scene/Fields.h"
#include "engine/scene/WhileAlive.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/UserProfileScreenVO.h"

namespace Quorval {

namespace {

const Registered<UserProfileScreen> registered;

/// Blank for a value that the record lacks, or that is neither a text nor a number.
std::string ValueOf(const std::optional<Json>& record, std::string_view key) {
    const auto value = record && record->IsObject() ? record->Find(key) : std::nullopt;
    // A text is returned as it is, while a number is written out, so 12 becomes "12". A missing
    // record, a record that is no object and a missing key all end as an empty string.
    if (value && value->IsString()) return value->String();
    return value && value->IsNumber() ? value->Dump() : "";
}

}  // namespace

void UserProfileScreen::Side::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("level", level);
    fields.Required("rating", rating);
    fields.Required("coins", coins);
    fields.Required("gems", gems);
    fields.Required("button", button);
}

void UserProfileScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("device", _device);
    fields.Required("cloud", _cloud);
}

void UserProfileScreen::InitWithData(const Payload& data) {
    const auto offer = data.Get<UserProfileScreenVO>();
    // Each handler keeps its own copy of the callback, because the offer is a local that is gone
    // by the time a button is tapped.
    OnTap(_device.button, [this, choice = offer.OnSelectNewProgress] { Confirm(choice); });
    OnTap(_cloud.button, [this, choice = offer.OnSelectOldProgress] { Confirm(choice); });

    const UserRecord& local = offer.NewProgressUserTable->Current();
    _device.name->SetLiteral(local.playerName.empty() ? "Unnamed" : local.playerName);
    _device.level->Set(std::to_string(local.playerLevel));
    _device.rating->Set(std::to_string(local.playerExp));
    _device.coins->Set(std::to_string(local.coins));
    _device.gems->Set(std::to_string(local.gems));

    const std::optional<Json>& saved = offer.OldProgressUserTable;
    _cloud.name->SetLiteral(ValueOf(saved, "playerName"));
    _cloud.level->SetLiteral(ValueOf(saved, "playerLevel"));
    _cloud.rating->SetLiteral(ValueOf(saved, "playerExp"));
    _cloud.coins->SetLiteral(ValueOf(saved, "coins"));
    _cloud.gems->SetLiteral(ValueOf(saved, "gems"));
}

void UserProfileScreen::OnLateUpdate() {
    // It can open while the lobby is still putting up its bars, which move themselves to the front.
    const int last = Self().Parent()->ChildCount() - 1;
    // Among four children the last index is 3. The test skips the call on frames where the screen
    // is already there.
    if (Self().SiblingIndex() != last) Self().SetSiblingIndex(last);
}

void UserProfileScreen::Confirm(const std::function<void()>& choice) {
    const auto onAnswer = [this, choice](AlertCloseResult answer, const Payload&) {
        // Any other answer leaves this screen open, so the player can still pick either side.
        if (answer != AlertCloseResult::Positive) return;
        // An empty callback is allowed: the screen then just closes.
        if (choice) choice();
        close();
    };
    Dialogs::Alert({
        .AlertType = AlertDialogType::YesNo,
        .CloseDelegate = WhileAlive(*this, onAnswer),
        .Title = _localeService->GetString("ids_are_you_sure"),
        .Body = _localeService->GetString("ids_the_other_progress"),
        .PositiveButtonText = _localeService->GetString("ids_yes"),
        .NegativeButtonText = _localeService->GetString("ids_no"),
    });
}

}  // namespace Quorval
