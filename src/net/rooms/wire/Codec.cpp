/*
 * `Writer` appends fields to a buffer and `Reader` takes them off the front of a span, so each
 * pair of functions must agree byte for byte. Nearly everything rests on `Count`, which carries
 * lengths, types, flags and whole numbers. The first fault empties the reader's input, and later
 * reads then yield zeros or empty values until the caller asks `Failed`.
 */
#include "net/rooms/wire/Codec.h"

#include "engine/core/ShownText.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace Net {

static_assert(std::endian::native == std::endian::little, "floats are copied to the wire as they lie in memory");

// Seven bits go into each byte, lowest first, and the high bit says that more follow: 300 becomes
// 0xAC 0x02.
void Writer::Count(std::size_t count) {
    for (; count >= 0x80; count >>= 7) out.push_back(static_cast<std::uint8_t>(count | 0x80));
    out.push_back(static_cast<std::uint8_t>(count));
}

void Writer::Number(int number, int, int) {
    Field(number);
}

void Writer::Text(std::string_view text, std::size_t) {
    Count(text.size());
    out.insert(out.end(), text.begin(), text.end());
}

template <class T>
void Writer::Raw(T number) {
    for (const std::uint8_t byte : std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(number)) out.push_back(byte);
}

void Writer::Field(bool flag) {
    Count(flag);
}

void Writer::Field(int number) {
    // The sign goes into the lowest bit, which keeps small negative numbers short.
    Count((static_cast<std::uint32_t>(number) << 1) ^ static_cast<std::uint32_t>(number >> 31));
}

void Writer::Field(float number) {
    Raw(number);
}

void Writer::Field(double number) {
    Raw(number);
}

void Writer::Field(const std::string& text) {
    Text(text, MaxValueText);
}

void Writer::Field(const Engine::Vec3& vector) {
    for (const float part : {vector.x, vector.y, vector.z}) Raw(part);
}

void Writer::Field(const Engine::Quat& rotation) {
    for (const float part : {rotation.x, rotation.y, rotation.z, rotation.w}) Raw(part);
}

// The type is the alternative's place in the variant, so reordering the alternatives changes the
// wire format.
void Writer::Field(const Value& value) {
    Count(value.Stored().index());
    std::visit([this](const auto& stored) { this->Field(stored); }, value.Stored());
}

void Writer::Field(const Properties& properties) {
    Count(properties.size());
    for (const auto& [key, value] : properties) {
        Text(key, MaxPropertyKey);
        Field(value);
    }
}

// Emptying the input is what stops later reads. It also makes `AtEnd` true, so that alone does not
// mean success.
void Reader::Fail() {
    failed = true;
    in = {};
}

// Five bytes at most, enough for 32 bits. A count above `max` is a fault rather than being
// clamped, as is input that ends while the high bit is still set.
std::size_t Reader::Count(std::size_t max) {
    std::uint64_t count = 0;
    for (int shift = 0; shift < 35 && !in.empty(); shift += 7) {
        const std::uint8_t byte = in.front();
        in = in.subspan(1);
        count |= std::uint64_t{byte & 0x7fu} << shift;
        if (byte < 0x80 && count <= max) return count;
        if (byte < 0x80) break;
    }
    Fail();
    return 0;
}

ByteSpan Reader::Take(std::size_t size) {
    if (size > in.size()) {
        Fail();
        return {};
    }
    const ByteSpan taken = in.first(size);
    in = in.subspan(size);
    return taken;
}

// A number out of range stays in `number`; only `Failed` tells that it must not be used.
void Reader::Number(int& number, int min, int max) {
    Field(number);
    if (number < min || number > max) Fail();
}

void Reader::Text(std::string& text, std::size_t maxLength) {
    const ByteSpan bytes = Take(Count(maxLength));
    text.assign(bytes.begin(), bytes.end());
}

void Reader::Name(std::string& name, std::size_t maxLength) {
    Text(name, maxLength);
    if (!Engine::ShownText::IsFitName(name)) Fail();
}

// Zeroed first, so that a read past the end leaves 0 and not stale memory. NaN and infinity are
// faults.
template <class T>
void Reader::Finite(T& number) {
    number = 0;
    if (const ByteSpan bytes = Take(sizeof(T)); !bytes.empty()) std::memcpy(&number, bytes.data(), sizeof(T));
    if (!std::isfinite(number)) Fail();
}

void Reader::Field(bool& flag) {
    flag = Count(1) != 0;
}

void Reader::Field(int& number) {
    const auto folded = static_cast<std::uint32_t>(Count(std::numeric_limits<std::uint32_t>::max()));
    // Undoes the writer's folding: -3 travels as 5, and 5 gives 2 with all bits flipped, which is
    // -3 again.
    number = static_cast<int>((folded >> 1) ^ (0u - (folded & 1)));
}

void Reader::Field(float& number) {
    Finite(number);
}

void Reader::Field(double& number) {
    Finite(number);
}

void Reader::Field(std::string& text) {
    Text(text, MaxValueText);
}

void Reader::Field(Engine::Vec3& vector) {
    for (float* part : {&vector.x, &vector.y, &vector.z}) Finite(*part);
}

void Reader::Field(Engine::Quat& rotation) {
    for (float* part : {&rotation.x, &rotation.y, &rotation.z, &rotation.w}) Finite(*part);
}

// Turns a type known only at run time into one known to the compiler by trying each index in turn:
// type 3 passes 1 and 2 before its alternative is read. Type 0 matches none of them and ends as a
// default `Value`.
template <std::size_t Index>
Value Reader::ValueOfType(std::size_t type) {
    if constexpr (Index == std::variant_size_v<Value::Storage>) {
        return {};
    } else {
        if (type != Index) return ValueOfType<Index + 1>(type);
        std::variant_alternative_t<Index, Value::Storage> stored{};
        Field(stored);
        return Value(std::move(stored));
    }
}

void Reader::Field(Value& value) {
    // The ninth level fails. With the input emptied, the type then reads as 0, so the recursion
    // ends there.
    if (++depth > MaxValueDepth) Fail();
    value = ValueOfType(Count(std::variant_size_v<Value::Storage> - 1));
    --depth;
}

void Reader::Field(Properties& properties) {
    // A pair that breaks off midway is still set before the loop stops, so the properties count
    // only if the reader has not failed.
    for (std::size_t left = Count(MaxPropertyCount); left > 0 && !failed; --left) {
        std::string key;
        Value value;
        Name(key, MaxPropertyKey);
        Field(value);
        properties.Set(key, std::move(value));
    }
}

std::size_t EncodedSize(const Properties& properties) {
    Bytes bytes;
    Writer(bytes).Field(properties);
    return bytes.size();
}

}  // namespace Net
