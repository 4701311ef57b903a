/*
 * Checks the filter language of room searches: which texts parse, and which of those match a
 * room's properties. One table pairs filters with the expected answer for a single fixed room, the
 * other lists texts that must not parse.
 */
#include "net/rooms/hub/RoomFilter.h"

#include <gtest/gtest.h>

namespace Net {
namespace {

TEST(RoomFilter, Matches) {
    const Properties room{{"C0", 5}, {"C1", 1}, {"C5", "ab-12.5"}, {"C6", -1}};
    // AND binds tighter than OR: with C0 = 5 and C1 = 1, "C0 = 5 OR C0 = 3 AND C1 = 0" holds
    // through its first part, while brackets around the OR make it fail.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"C1 = 1 AND (C0 = 3 OR C0 = 5) AND C6 <= 1 AND C0 >= 0", true},
        {"C0 <= 5 AND C0 >= 5 AND C6 <= -1 AND C6 >= -1", true},
        {"C1 = 1 AND (C0 = 3 OR C0 = 4)", false},
        {"C0 = 5 OR C0 = 3 AND C1 = 0", true},
        {"(C0 = 5 OR C0 = 3) and C1 = 0", false},
        {"C0>4 AND C0<6 AND C0<>4 AND C6=-1", true},
        {"C0 > 5 OR C0 < 5 OR C0 != 5", false},
        {"C5 = 'ab-12.5'", true},
        {"C5 = 'x OR C0 = 5'", false},
        {"C0 = '5' OR C5 != 0 OR missing != 0", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(RoomFilter::Parse(text).value().Matches(room), expected) << text;
}

TEST(RoomFilter, RefusesAnythingElse) {
    const std::string deep = std::string(400, '(') + "C0 = 1" + std::string(400, ')');
    for (const char* text :
         {"C0", "C0 =", "= 1", "C0 = C1", "C0 = 1 AND", "C0 = 1 C1 = 1", "(C0 = 1", "C0 = 1)", "()", "C0 = 'open",
          "C0 = 99999999999", "C0 = 1; DROP TABLE rooms", "C0 = 1 ORC1 = 1", deep.c_str()}) {
        EXPECT_FALSE(RoomFilter::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace Net
