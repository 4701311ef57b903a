/*
 * Declares a behaviour that writes a float price into the text object bound by Describe.
 */
#pragma once

#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace QuorvalDI {

/// A price label.
class PriceItem : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void SetPrice(float price);

private:
    Ref<Text> _priceText;
};

}  // namespace QuorvalDI
