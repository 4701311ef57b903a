/*
 * Wraps a parsed nlohmann document in small handles that pair shared ownership of the whole tree
 * with a pointer to one node in it. Parsing builds the tree once, and the typed readers then check
 * a node through `Expect` before taking its value, so a mismatch ends in `Fail` and a
 * ContentError. Moving to a member or item gives another handle on the same tree. A node does not
 * store its path; `Place` finds it by searching from the root.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"

namespace Engine {

using Value = nlohmann::ordered_json;

// Handles point straight into `root`, so the tree must not change or move once the first of them
// exists.
struct Json::Document {
    std::string source;
    Value root;
};

namespace {

constexpr int MostDepth = 100;

/// Places are only needed for errors, so they are searched for rather than carried along.
std::optional<std::string> PathTo(const Value& from, const Value* wanted) {
    // Compares addresses, not contents, so equal values in different places are told apart. An
    // empty string means "found here", nullopt "not in this branch". For the 2 in {"a":[1,2]} the
    // nested calls return "", "/1" and "/a/1".
    if (&from == wanted) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        if (const auto rest = PathTo(item.value(), wanted)) return "/" + item.key() + *rest;
    }
    return std::nullopt;
}

}  // namespace

Json Json::Parse(std::string_view text, std::string source) {
    const auto limitDepth = [&source](int depth, Value::parse_event_t, Value&) {
        // A ContentError is not a `Value::exception`, so it passes the catch below unchanged. The
        // limit also bounds the recursion of `PathTo`.
        if (depth > MostDepth) throw ContentError{source + ": nested too deeply"};
        return true;
    };
    auto document = std::make_shared<Document>();
    try {
        document->root = Value::parse(text, limitDepth, true, true);
    } catch (const Value::exception& failure) {
        throw ContentError{fmt::format("{}: {}", source, failure.what())};
    }
    // Moved only now, because the callback and the catch above still read `source`.
    document->source = std::move(source);
    return {document, document->root};
}

Json Json::Load(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text) throw ContentError{file.string() + ": cannot be read"};
    return Parse(*text, file.string());
}

bool Json::IsNull() const {
    return value->is_null();
}
bool Json::IsBool() const {
    return value->is_boolean();
}
bool Json::IsNumber() const {
    return value->is_number();
}
bool Json::IsString() const {
    return value->is_string();
}
bool Json::IsArray() const {
    return value->is_array();
}
bool Json::IsObject() const {
    return value->is_object();
}

bool Json::Bool() const {
    Expect(IsBool(), "true or false");
    return value->get<bool>();
}

std::int64_t Json::Integer() const {
    Expect(value->is_number_integer(), "a whole number");
    // Large positive numbers are held as unsigned, and a plain conversion would wrap:
    // 9223372036854775808 would come out negative.
    Expect(!value->is_number_unsigned() || std::in_range<std::int64_t>(value->get<std::uint64_t>()),
           "a smaller number");
    return value->get<std::int64_t>();
}

int Json::Int() const {
    const std::int64_t whole = Integer();
    Expect(std::in_range<int>(whole), "a smaller number");
    return static_cast<int>(whole);
}

double Json::Double() const {
    Expect(IsNumber(), "a number");
    return value->get<double>();
}

const std::string& Json::String() const {
    Expect(IsString(), "a string");
    return value->get_ref<const std::string&>();
}

std::size_t Json::Size() const {
    Expect(IsArray(), "an array");
    return value->size();
}

Json Json::operator[](std::size_t index) const {
    // `Size` also refuses anything but an array, so the access below is in range.
    if (index >= Size()) Fail(fmt::format("expected at least {} items", index + 1));
    return {document, (*value)[index]};
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    items.reserve(Size());
    for (const Value& item : *value) items.push_back({document, item});
    return items;
}

Json Json::operator[](std::string_view key) const {
    if (auto member = Find(key)) return *std::move(member);
    Fail(fmt::format("\"{}\" is missing", key));
}

// Only an absent key gives nullopt: a member holding null is returned, and a value that is not an
// object throws.
std::optional<Json> Json::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    for (const auto& [name, member] : value->get_ref<const Value::object_t&>()) {
        if (name == key) return Json{document, member};
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& [name, member] : value->get_ref<const Value::object_t&>()) {
        members.emplace_back(name, Json{document, member});
    }
    return members;
}

std::string Json::Dump() const {
    return value->dump();
}

std::string Json::Place() const {
    const std::string path = PathTo(document->root, value).value_or("");
    return path.empty() ? document->source : document->source + ": " + path;
}

void Json::Fail(std::string_view problem) const {
    throw ContentError{fmt::format("{}: {}", Place(), problem)};
}

void Json::Expect(bool holds, std::string_view kind) const {
    if (!holds) Fail(fmt::format("expected {}", kind));
}

}  // namespace Engine
