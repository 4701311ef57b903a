#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/dialogs/BaseDialogController.h"

namespace Quorval {
class IPlayerDataService;
struct ShopBundle;
}  // namespace Quorval

namespace QuorvalDI {

/// Offers the smallest gem pack that more than covers a shortage. Its data is the number of missing gems.
class NotEnoughGoldDialog : public BaseDialogController {
public:
    void Describe(Fields& fields) override;
    void InitWithData(const Payload& data) override;

private:
    void TakePack(const Quorval::ShopBundle& pack);

    Inject<Quorval::IPlayerDataService> _playerDataService{this};
    Ref<Image> _packIcon;
    Ref<Text> _packName;
    Ref<Text> _packCount;
    Ref<Button> _takeButton;
};

}  // namespace QuorvalDI
