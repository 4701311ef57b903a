#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Net {

using AccountId = std::int32_t;

/// Rated accounts in leaderboard order: the higher rating first, the older account among equals.
///
/// SQL can only find a place by counting every row before it. This array takes 8 MB for a million accounts, finds a
/// place by bisection, and a changed rating moves only the rows that it passes.
class Ranking {
public:
    struct Row {
        int rating;
        AccountId account;
    };

    Ranking() = default;
    explicit Ranking(std::vector<Row> unordered);

    void Add(Row row);
    /// `row` must be in the ranking.
    void Change(Row row, int newRating);

    int Size() const { return static_cast<int>(rows.size()); }
    /// The number of rows that come before `row`.
    int PositionOf(Row row) const;
    /// Up to `count` rows from position `start`; none when that lies past the end.
    std::span<const Row> Page(int start, int count) const;

private:
    std::vector<Row> rows;
};

}  // namespace Net
