/*
 * Messages of each delivery kind are laid end to end in one buffer, with the offsets where packets
 * begin kept beside it. `SendTo` cuts the buffer at those offsets.
 */
#include "net/rooms/transport/Outbox.h"

namespace Net {
namespace {

constexpr std::size_t ReliablePacketBytes = 16 * 1024;
/// Fits one datagram: a packet in fragments is lost when any one of them is.
constexpr std::size_t SequencedPacketBytes = 1200;

}  // namespace

void Outbox::Add(ByteSpan message, Delivery delivery) {
    Batch& batch = delivery == Delivery::Reliable ? reliable : sequenced;
    const std::size_t limit = delivery == Delivery::Reliable ? ReliablePacketBytes : SequencedPacketBytes;
    // After 10,000 and 5,000 reliable bytes, 2,000 more would make 17,000, over 16,384, so a new
    // packet starts at offset 15,000. A message is never split: one above the limit gets a packet
    // to itself.
    if (batch.packetStarts.empty() || batch.bytes.size() - batch.packetStarts.back() + message.size() > limit)
        batch.packetStarts.push_back(batch.bytes.size());
    batch.bytes.insert(batch.bytes.end(), message.begin(), message.end());
}

void Outbox::SendTo(Transport& transport, PeerId peer) {
    const auto send = [&](Batch& batch, Delivery delivery) {
        const std::vector<std::size_t>& starts = batch.packetStarts;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : batch.bytes.size();
            transport.Send(peer, ByteSpan(batch.bytes).subspan(starts[i], end - starts[i]), delivery);
        }
        batch.packetStarts.clear();
        batch.bytes.clear();
        // Gives back the memory of a burst; smaller buffers are kept for reuse.
        if (batch.bytes.capacity() > ReliablePacketBytes) batch.bytes.shrink_to_fit();
    };
    send(reliable, Delivery::Reliable);
    send(sequenced, Delivery::Sequenced);
}

}  // namespace Net
