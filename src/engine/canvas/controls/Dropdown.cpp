/*
 * Shows the chosen option in a label and builds the list of options anew at each opening. A click
 * on the control fills and places the popup; a click on a row goes through Choose, which closes
 * it, selects and raises `changed`. The backdrop and disabling the control close it without a
 * choice.
 */
#include "engine/canvas/controls/Dropdown.h"

#include "engine/input/Screen.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

constexpr float screenMargin = 8;

}  // namespace

const Registered<Dropdown> dropdownType;

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("options", options);
    fields.Optional("selected", selected);
    fields.Required("label", label);
    fields.Required("popup", popup);
    fields.Required("list", list);
    fields.Required("backdrop", backdrop);
    fields.Required("item", item);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // Keeps the selected index, not its text. No selection becomes the first option, and an index
    // beyond the new end becomes -1.
    Select(std::max(selected, 0));
}

void Dropdown::Select(int index) {
    selected = index >= 0 && index < std::ssize(options) ? index : -1;
    label->SetKey(selected >= 0 ? options[static_cast<std::size_t>(selected)] : "");
}

void Dropdown::OnCreate() {
    Control::OnCreate();
    backdrop->clicked.Connect(*this, &Dropdown::Close);
    Select(selected);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::OnClick(const Finger&) {
    // While the popup is open a second click must not add the rows again.
    if (!IsInteractable() || popup->IsActive()) return;
    for (int index = 0; index < std::ssize(options); ++index) AddItem(index);
    popup->SetActive(true);

    // The list hangs below the control, and is pushed up where the screen ends first.
    list->SetPosition(Vec2(0));
    // Measured from the resting place set just before. A list whose bottom is at -30 moves up by 8
    // + 30 = 38.
    list->SetPosition({0, std::max(0.0f, screenMargin - list->ScreenRect().min.y)});
    // Being larger than the screen also exempts the backdrop from the feedback in
    // Control::Prepare.
    backdrop->GetWidget().SetSize(Screen::Size() + 2 * screenMargin);
    backdrop->Self().SetPosition(Vec3(Screen::Size() / 2.0f, 0));
}

void Dropdown::AddItem(int index) {
    Object& row = Instantiate(item, &list->Self());
    row.SetName("Option" + std::to_string(index));
    if (Text* text = row.GetBelow<Text>()) text->SetKey(options[static_cast<std::size_t>(index)]);
    if (Object* mark = row.Find("Selected")) mark->SetActive(index == selected);
    row.Require<Button>().clicked.Connect(*this, [this, index] { Choose(index); });
}

void Dropdown::Choose(int index) {
    Close();
    // Picking the current option only closes the list.
    if (index == selected) return;
    Select(index);
    changed.Emit(selected);
}

void Dropdown::Close() {
    // OnDisable comes here too, so the references are tested first.
    if (!popup || !list) return;
    popup->SetActive(false);
    list->Self().DestroyChildren();
}

}  // namespace Engine
