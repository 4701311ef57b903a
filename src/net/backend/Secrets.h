#pragma once

#include <string>
#include <string_view>

namespace Net::Secrets {

/// 256 unguessable bits as hexadecimal digits.
std::string RandomToken();

/// A one-way digest of a random token, as hexadecimal digits. Digests for different purposes are unrelated.
std::string Digest(std::string_view purpose, std::string_view secret);

/// Compares in a time that tells nothing about where the two differ.
bool Equal(std::string_view a, std::string_view b);

}  // namespace Net::Secrets
