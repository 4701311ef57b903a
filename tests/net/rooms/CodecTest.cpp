/*
 * Checks that values and requests keep their content through the wire format, and that damaged or
 * oversized input is refused, not half read. Encoded and Decoded are the two ends of a round trip:
 * a value is written to bytes, read back, and compared or expected to be missing. The last test
 * leaves the bytes aside and covers how stored values are read by type.
 */
#include "net/rooms/wire/Codec.h"

#include <gtest/gtest.h>

#include <limits>

#include "net/rooms/wire/Protocol.h"

namespace Net {
namespace {

enum class Gear { Low, High };
constexpr bool IsValid(Gear gear) {
    return gear == Gear::Low || gear == Gear::High;
}

Bytes Encoded(const Value& value) {
    Bytes bytes;
    Writer(bytes).Field(value);
    return bytes;
}

std::optional<Value> Decoded(ByteSpan bytes) {
    Reader reader(bytes);
    Value value;
    reader.Field(value);
    if (reader.Failed()) return std::nullopt;
    return std::optional<Value>(std::in_place, value);
}

// Depth 1 is a bare number and each further level wraps it in one array, so Nested(3) is
// Pack(Pack(1)). A depth below 1 would recurse without end.
Value Nested(int depth) {
    return depth == 1 ? Value(1) : Value(Pack(Nested(depth - 1)));
}

TEST(Codec, EveryTypeSurvivesAndNoTruncationOfItDoes) {
    using Limits = std::numeric_limits<int>;
    // The outer Pack is itself a level, so nesting MaxValueDepth - 1 inside it lands exactly on
    // the limit.
    const Value value =
        Pack(nullptr, true, 0, -1, Limits::min(), Limits::max(), 1.5f, 1e300, "", "täxt", Engine::Vec3(1, 2, 3),
             Engine::Quat(1, 2, 3, 4), std::vector{1, -2}, std::vector{0.5f}, Nested(MaxValueDepth - 1));
    const Bytes bytes = Encoded(value);
    EXPECT_TRUE(Decoded(bytes).value() == value);
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(Decoded(ByteSpan(bytes).first(size))) << size;
}

TEST(Codec, RefusesWhatCouldHarmTheReader) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<const char*, Bytes> cases[] = {
        {"not a number", Encoded(nan)},
        {"infinite", Encoded(std::numeric_limits<double>::infinity())},
        {"not a number inside", Encoded(Pack(Engine::Vec3(0, nan, 0)))},
        {"too deep", Encoded(Nested(MaxValueDepth + 1))},
        {"too long a text", Encoded(std::string(MaxValueText + 1, 'x'))},
        {"too many items", Encoded(Array(MaxValueItems + 1))},
        {"unknown type", {99}},
        {"flag that is neither", {1, 2}},
        {"endless number", {2, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}},
    };
    for (const auto& [what, bytes] : cases) EXPECT_FALSE(Decoded(bytes)) << what;
}

TEST(Codec, AMalformedMessageDoesNotTakeItsNeighboursWithIt) {
    Bytes packet;
    // The middle view id is refused on decoding and reaches the callback as an empty request,
    // recorded as 0.
    for (const int viewId : {1, -5, 2}) {
        std::ranges::copy(Wire::EncodeRequest(Wire::Despawn{viewId}), std::back_inserter(packet));
    }
    std::vector<int> read;
    Wire::DecodeRequests(packet, [&](std::optional<Wire::Request> request) {
        read.push_back(request ? std::get<Wire::Despawn>(*request).viewId : 0);
        return true;
    });
    EXPECT_EQ(read, (std::vector{1, 0, 2}));
}

TEST(Value, ReadsOnlyAsItsExactType) {
    const Properties properties{{"int", 7}, {"gears", std::vector{Gear::High, Gear::Low}}};
    EXPECT_EQ(properties.Get<int>("int"), 7);
    // The fallback's type is the type asked for: 7 is stored as an int, so asking with 2.f yields
    // the fallback.
    EXPECT_EQ(properties.Get("int", 2.f), 2.f);
    EXPECT_EQ(properties.Get("missing", -1), -1);
    EXPECT_EQ(properties.Get<std::vector<Gear>>("gears"), (std::vector{Gear::High, Gear::Low}));
    EXPECT_FALSE(properties["int"].As<Gear>());

    int number = 0;
    // Starts filled, so that the test can see a null empty it.
    std::optional<std::string> text = "stale";
    EXPECT_TRUE(Unpack(Pack(3, nullptr), number, text));
    EXPECT_EQ(number, 3);
    EXPECT_FALSE(text);
    EXPECT_FALSE(Unpack(Pack(3, 4), number, text));
    EXPECT_FALSE(Unpack(Pack(3), number, text));
}

}  // namespace
}  // namespace Net
