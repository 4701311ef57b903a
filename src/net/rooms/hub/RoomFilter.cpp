/*
 * Turns filter text into a tree of RoomFilter nodes and evaluates that tree against a set of
 * properties. Parse hands the text to a recursive-descent Parser, whose methods share one view,
 * `rest`, and cut from its front what they have read. A part that fails yields nothing and its
 * callers pass that up, so malformed text never gives a partial filter. Matches then walks the
 * tree, and Compare decides at its leaves.
 */
#include "net/rooms/hub/RoomFilter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <compare>

namespace Net {

class RoomFilter::Parser {
public:
    explicit Parser(std::string_view text) : rest(text) {}

    std::optional<RoomFilter> Whole() {
        // A default filter is an All node without terms, and all_of over no terms is true.
        if (AtEnd()) return RoomFilter();
        std::optional<RoomFilter> filter = Chain(Kind::Any, 0);
        // Text left over makes the whole filter malformed: `A = 1 B = 2` stops before B, where
        // neither AND nor OR follows.
        return AtEnd() ? filter : std::nullopt;
    }

private:
    // Bounds the recursion, here and in Matches: sixteen nested parentheses are read, and a
    // seventeenth, met at depth 16, is refused.
    static constexpr int MaxDepth = 16;

    // An Any chain reads All chains joined by OR, and an All chain reads terms joined by AND, so
    // AND binds tighter: `A = 1 OR B = 2 AND C = 3` becomes Any[All[A], All[B, C]].
    std::optional<RoomFilter> Chain(Kind chainKind, int depth) {
        RoomFilter chain;
        chain.kind = chainKind;
        do {
            std::optional<RoomFilter> term = chainKind == Kind::Any ? Chain(Kind::All, depth) : Term(depth);
            if (!term) return std::nullopt;
            chain.terms.push_back(std::move(*term));
        } while (Keyword(chainKind == Kind::Any ? "OR" : "AND"));
        return chain;
    }

    std::optional<RoomFilter> Term(int depth) {
        if (!Symbol("(")) return Comparison();
        std::optional<RoomFilter> inner = depth < MaxDepth ? Chain(Kind::Any, depth + 1) : std::nullopt;
        return Symbol(")") ? inner : std::nullopt;
    }

    std::optional<RoomFilter> Comparison() {
        RoomFilter comparison;
        comparison.kind = Kind::Comparison;
        comparison.key = NextWord();
        rest.remove_prefix(comparison.key.size());
        const std::optional<Accepted> orderings = Operator();
        comparison.operand = Operand();
        if (comparison.key.empty() || !orderings || comparison.operand.IsNull()) return std::nullopt;
        comparison.accepted = *orderings;
        return comparison;
    }

    std::optional<Accepted> Operator() {
        // Tried in order, so the longer symbols must come first: were "<" tried before "<=", it
        // would leave "= 5" to be read as the operand, which fails.
        static constexpr std::pair<std::string_view, Accepted> operators[] = {
            {"<=", {true, true, false}}, {">=", {false, true, true}}, {"!=", {true, false, true}},
            {"<>", {true, false, true}}, {"<", {true, false, false}}, {">", {false, false, true}},
            {"=", {false, true, false}}};
        for (const auto& [symbol, orderings] : operators) {
            if (Symbol(symbol)) return orderings;
        }
        return std::nullopt;
    }

    Value Operand() {
        if (Symbol("'")) {
            const std::size_t length = rest.find('\'');
            if (length == rest.npos) return {};
            const std::string_view text = rest.substr(0, length);
            rest.remove_prefix(length + 1);
            return text;
        }
        int number = 0;
        // from_chars skips no spaces; the Symbol call above has done that even when it found no
        // quote. A number too large for an int ends as a null Value, which Comparison rejects.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        rest.remove_prefix(end - rest.data());
        return error == std::errc() ? Value(number) : Value();
    }

    // Compares the whole next word, so `ORDER` is not taken for OR. Only the word is put in upper
    // case, so the keyword must be passed in upper case. A word that does not match stays unread.
    bool Keyword(std::string_view keyword) {
        const std::string_view word = NextWord();
        const bool found = std::ranges::equal(word, keyword, {}, [](unsigned char c) { return std::toupper(c); });
        rest.remove_prefix(found ? word.size() : 0);
        return found;
    }

    bool Symbol(std::string_view symbol) {
        const bool found = !AtEnd() && rest.starts_with(symbol);
        rest.remove_prefix(found ? symbol.size() : 0);
        return found;
    }

    std::string_view NextWord() {
        SkipSpaces();
        return {rest.begin(),
                std::ranges::find_if_not(rest, [](unsigned char c) { return std::isalnum(c) || c == '_'; })};
    }

    bool AtEnd() {
        SkipSpaces();
        return rest.empty();
    }

    // With nothing but spaces left, the search returns npos, which min cuts to the length that
    // remains.
    void SkipSpaces() { rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size())); }

    std::string_view rest;
};

std::optional<RoomFilter> RoomFilter::Parse(std::string_view text) {
    return Parser(text).Whole();
}

bool RoomFilter::Matches(const Properties& properties) const {
    std::size_t comparisons = 0;
    return Matches(properties, comparisons);
}

bool RoomFilter::Matches(const Properties& properties, std::size_t& comparisons) const {
    if (kind == Kind::Comparison) {
        ++comparisons;
        return Compare(properties[key]);
    }
    // all_of and any_of stop at the first term that settles the answer, so terms after it add
    // nothing to the count.
    const auto holds = [&](const RoomFilter& term) { return term.Matches(properties, comparisons); };
    return kind == Kind::All ? std::ranges::all_of(terms, holds) : std::ranges::any_of(terms, holds);
}

bool RoomFilter::Compare(const Value& property) const {
    // Past this check both sides hold the same type, so the pointers below are not null. For `C0
    // <= 5` and a property of 3, the order is less, which "<=" accepts.
    if (property.Stored().index() != operand.Stored().index()) return false;
    const std::strong_ordering order = operand.If<int>() ? *property.If<int>() <=> *operand.If<int>()
                                                         : *property.If<std::string>() <=> *operand.If<std::string>();
    return std::is_lt(order) ? accepted.less : std::is_gt(order) ? accepted.greater : accepted.equal;
}

}  // namespace Net
