/*
 * Wraps libsodium to make random tokens, hash them under a purpose and compare texts. Each public
 * function makes sure that the library is initialised before using it.
 */
#include "net/backend/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace Net::Secrets {
namespace {

using Bytes = std::array<unsigned char, 32>;

void RequireSodium() {
    // A local static runs this once, even with several threads. sodium_init returns 1 when it was
    // initialised before, which is fine too.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("the system offers no source of random numbers");
}

std::string ToHex(const Bytes& bytes) {
    // Two digits for each of the 32 bytes and the closing zero that sodium_bin2hex writes: 65
    // characters.
    std::array<char, 2 * sizeof(Bytes) + 1> digits;
    return sodium_bin2hex(digits.data(), digits.size(), bytes.data(), bytes.size());
}

}  // namespace

std::string RandomToken() {
    RequireSodium();
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes);
}

std::string Digest(std::string_view purpose, std::string_view secret) {
    RequireSodium();
    const std::string input = std::string(purpose) + ':' + std::string(secret);
    Bytes bytes;
    crypto_generichash(bytes.data(), bytes.size(), reinterpret_cast<const unsigned char*>(input.data()), input.size(),
                       nullptr, 0);
    return ToHex(bytes);
}

bool Equal(std::string_view a, std::string_view b) {
    // sodium_memcmp needs equal lengths. Both digests have 64 digits, whatever the lengths of the
    // inputs.
    const std::string first = Digest("compare", a);
    const std::string second = Digest("compare", b);
    return sodium_memcmp(first.data(), second.data(), first.size()) == 0;
}

}  // namespace Net::Secrets
