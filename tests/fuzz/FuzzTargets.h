#pragma once

#include "net/rooms/wire/Bytes.h"

/// Each target takes any bytes and throws, or trips a sanitizer, when the code under it misbehaves.
/// The inputs in corpus/NAME seed the fuzzer and are replayed by net-tests; put every finding there.
namespace Net::Fuzz {

/// A packet. Whatever decodes is finite, and encodes to bytes that decode to the same again.
void Codec(ByteSpan input);
/// A search filter.
void Filter(ByteSpan input);
/// A script of steps for a few peers: who and what in one byte, a length in the next, and that many bytes to send.
/// An honest player stays connected through it all, and the hub is empty once everybody has gone.
void Hub(ByteSpan input);

}  // namespace Net::Fuzz
