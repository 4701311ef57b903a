#pragma once

#include "engine/scene/Behaviour.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// The place of one offer in a shop screen. It is copied for each further offer.
class ShopOfferTab : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Ref<Object> Container;
};

}  // namespace Quorval
