#pragma once

#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

class ILocaleService;

/// Keeps the text on its object at a key's translation, through changes of language. An unknown key shows as itself.
class LocalizedItem : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    std::string StringId;

private:
    void onAppInitialized() override;
    void Apply();

    Inject<ILocaleService> _localeService{this};
};

}  // namespace Quorval
