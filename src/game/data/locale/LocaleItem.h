#pragma once

#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

class ILocaleService;

/// Gives the text on its object a key's translation, once.
class LocaleItem : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    std::string LocaleId;

private:
    void onAppInitialized() override;

    Inject<ILocaleService> _localeService{this};
};

}  // namespace Quorval
