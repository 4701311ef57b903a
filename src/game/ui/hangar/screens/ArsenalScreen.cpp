#include "game/ui/hangar/screens/ArsenalScreen.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "game/data/services/IDBDataService.h"
#include "game/data/services/IPlayerDataService.h"

namespace Quorval {

namespace {

const Registered<ArsenalScreen> registered;

// The page, in its own units.
constexpr float PageWidth = 900;
constexpr float FirstHeaderY = -485;
constexpr float HeaderHeight = 100;
constexpr float RowHeight = 300;
constexpr std::size_t CardsPerRow = 3;

constexpr float CentringSeconds = 0.5f;
constexpr float RestAfterCentring = 0.2f;

}  // namespace

void ArsenalScreen::Section::Describe(Fields& fields) {
    fields.Required("rarity", rarity);
    fields.Required("header", header);
    fields.Required("container", container);
}

void ArsenalScreen::Describe(Fields& fields) {
    TankScreen::Describe(fields);
    fields.Required("sections", _sections);
    fields.Required("tanksListItemPrefab", _tanksListItemPrefab);
    fields.Required("tanksListScrollRect", _tanksListScrollRect);
    fields.Optional("sortButton", _sortButton);
}

void ArsenalScreen::onAppInitialized() {
    TankScreen::onAppInitialized();
    _playerDataService->MainMenuTab = MainMenuTab::Arsenal;
    dispatch(NotificationType::SwitchToArsenalCamera);
    OnTap(_sortButton, &ArsenalScreen::OnSortClick);
    Open();
    Choose(ChosenTank() || _itemsList.empty() ? ChosenTank() : _itemsList.front()->TankRecord());
}

void ArsenalScreen::DrawList() {
    const TankList tanks = _dbDataService->GetTankList(TankPlaceTypes::Arsenal);
    _itemsList.clear();
    float height = 0;
    for (const Section& section : _sections) {
        Object& container = section.container->Self();
        // The old cards last until the end of the frame, and must not take up cells meanwhile.
        for (Object* card : container.Children()) card->SetActive(false);
        container.DestroyChildren();

        const TankList listed = ArsenalOrder(tanks, section.rarity);
        for (const TankRecord* tank : listed) AddCard(*tank, container);
        section.header->SetPosition({section.header->Position().x, FirstHeaderY - height});
        const std::size_t rows = (listed.size() + CardsPerRow - 1) / CardsPerRow;
        height += static_cast<float>(rows) * RowHeight + HeaderHeight;
    }
    _tanksListScrollRect->Content().SetSize({PageWidth, height});
}

void ArsenalScreen::AddCard(const TankRecord& tank, Object& container) {
    Object& object = Instantiate(_tanksListItemPrefab, &container);
    object.SetName(tank.tankPrefab + "Card");
    auto& card = object.Require<TanksListItem>();
    card.InitData(tank);
    card.OnItemClick = ChooseOnClick();
    card.isVertical = true;
    if (card.IsOpen() && std::ranges::count(_playerDataService->TankList(), card.CurrentLevel()->upgrade->id) > 0) {
        card.DisableItem();
    }
    _itemsList.emplace_back(card);
}

/// The order is the hangar's; this page keeps its own.
void ArsenalScreen::OnSortClick() {
    _playerDataService->SetCurrentSort(NextSort(_playerDataService->CurrentSort()));
    DrawList();
}

Routine ArsenalScreen::AnimatedCenterOnItem(Ref<Widget> target) {
    // Whoever runs this may outlive the screen.
    const Ref<ScrollView> page = _tanksListScrollRect;
    co_await NextFrame();
    if (!page || !target) co_return;
    page->CentreOn(*target);
    const Vec2 end = page->Offset();
    page->SetOffset(Vec2{0});
    Tweens::Progress(*page, CentringSeconds, [page, end](float t) { page->SetOffset(end * t); }).With(Ease::Linear);
    co_await Seconds(CentringSeconds + RestAfterCentring);
}

const TankRecord*& ArsenalScreen::ChosenTank() {
    return _playerDataService->ArsenalTankRecord;
}

}  // namespace Quorval
