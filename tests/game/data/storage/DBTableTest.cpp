/*
 * Checks how an in-memory table finds its records by id and by index, and how column values turn
 * into text and back. The text form must restore the same value, and text of another type must be
 * refused.
 */
#include "game/data/storage/DBTable.h"

#include <gtest/gtest.h>

namespace Quorval {
namespace {

struct Fruit : DBRecord {
    int ripeness = 0;
};
struct Stone : DBRecord {};

TEST(DBTable, KeepsTheFirstRecordOfAnIdInInsertionOrder) {
    TypedTable<Fruit> table("Fruit");
    // The ids 7, 5, 7 get ripeness 1, 2, 3, so reading 1 for id 7 shows that the later duplicate
    // was dropped.
    for (int ripeness = 0; const int id : {7, 5, 7}) {
        auto fruit = std::make_unique<Fruit>();
        fruit->id = id;
        fruit->ripeness = ++ripeness;
        table.AddRecord(std::move(fruit));
    }
    EXPECT_EQ(table.GetRecordById(7)->ripeness, 1);
    EXPECT_EQ(table.GetRecordByIndex(1)->id, 5);
    // The dropped duplicate takes no place, so index 2 is already past the end.
    EXPECT_FALSE(table.GetRecordById(6) || table.GetRecordByIndex(-1) || table.GetRecordByIndex(2));
    EXPECT_THROW(table.DBTable::GetRecordById<Stone>(5), std::bad_cast);
}

TEST(ColumnText, ValuesSurviveTheirTextForm) {
    EXPECT_EQ(ConvertObjectToString(0.45f), "0.45");
    EXPECT_EQ(ConvertObjectToString(true), "True");
    EXPECT_TRUE(ConvertStringToObject<bool>("tRUE"));
    EXPECT_EQ(ConvertStringToObject<float>(ConvertObjectToString(1e-9f)), 1e-9f);
    EXPECT_EQ(ConvertObjectToString(DateTime{}), "0");
    const DateTime noon = DateTime::From(2027, 1, 1, 12).AddSeconds(0.25);
    // Seconds since the start of year 1: 739981 days and 12 hours, plus the quarter.
    EXPECT_EQ(ConvertObjectToString(noon), "63934401600.25");
    EXPECT_EQ(ConvertStringToObject<DateTime>("63934401600.25"), noon);
}

TEST(ColumnText, RefusesTextOfAnotherType) {
    for (const char* text : {"", "1.5", "12x", "99999999999"})
        EXPECT_THROW(ConvertStringToObject<int>(text), FormatError) << text;
    for (const char* text : {"-1", "1e30", "nan", "today"})
        EXPECT_THROW(ConvertStringToObject<DateTime>(text), FormatError) << text;
    EXPECT_THROW(ConvertStringToObject<bool>("1"), FormatError);
}

}  // namespace
}  // namespace Quorval
