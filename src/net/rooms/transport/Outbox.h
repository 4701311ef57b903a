#pragma once

#include "net/rooms/transport/Transport.h"

namespace Net {

/// Gathers one peer's messages between two sends, so that they travel in as few packets as possible.
class Outbox {
public:
    void Add(ByteSpan message, Delivery delivery = Delivery::Reliable);
    void SendTo(Transport& transport, PeerId peer);

private:
    struct Batch {
        Bytes bytes;
        std::vector<std::size_t> packetStarts;
    };

    Batch reliable;
    Batch sequenced;
};

}  // namespace Net
