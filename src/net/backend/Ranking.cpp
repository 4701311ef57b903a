/*
 * Keeps an array sorted under one strict order and finds every place in it by bisection. Account
 * numbers break ties, so rows of different accounts never compare equal.
 */
#include "net/backend/Ranking.h"

#include <algorithm>

namespace Net {
namespace {

constexpr auto ComesBefore = [](Ranking::Row a, Ranking::Row b) {
    return a.rating != b.rating ? a.rating > b.rating : a.account < b.account;
};

}  // namespace

Ranking::Ranking(std::vector<Row> unordered) : rows(std::move(unordered)) {
    std::ranges::sort(rows, ComesBefore);
}

void Ranking::Add(Row row) {
    rows.insert(rows.begin() + PositionOf(row), row);
}

void Ranking::Change(Row row, int newRating) {
    const auto from = rows.begin() + PositionOf(row);
    // Bisection needs a sorted array, so this runs before the new rating is written. With ratings
    // 50, 40, 30, 20, changing 40 to 25 gives from 1 and to 3; the rotation leaves 50, 30, 25, 20.
    const auto to = rows.begin() + PositionOf({newRating, row.account});
    from->rating = newRating;
    if (to <= from) {
        std::rotate(to, from, from + 1);
    } else {
        std::rotate(from, from + 1, to);
    }
}

int Ranking::PositionOf(Row row) const {
    return static_cast<int>(std::ranges::lower_bound(rows, row, ComesBefore) - rows.begin());
}

std::span<const Ranking::Row> Ranking::Page(int start, int count) const {
    start = std::min(start, Size());
    return std::span(rows).subspan(start, std::min(count, Size() - start));
}

}  // namespace Net
