#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A document is malformed or does not hold what its reader needs. The message names the file and the place.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read-only place in a JSON document, cheap to copy. It keeps its document alive and knows where it is, so a
/// reader just asks for what it needs, and anything else throws a ContentError that points at the fault.
/// Documents may hold comments. To write JSON, include <nlohmann/json.hpp> in the source file that does it.
class Json {
public:
    /// `source` names the text in error messages.
    static Json Parse(std::string_view text, std::string source = "JSON");
    static Json Load(const std::filesystem::path& file);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    std::int64_t Integer() const;
    int Int() const;
    double Double() const;
    float Float() const { return static_cast<float>(Double()); }
    const std::string& String() const;

    /// The length of an array.
    std::size_t Size() const;
    Json operator[](std::size_t index) const;
    std::vector<Json> Items() const;

    Json operator[](std::string_view key) const;
    std::optional<Json> Find(std::string_view key) const;
    /// In the order of the file.
    std::vector<std::pair<std::string, Json>> Members() const;

    std::string Dump() const;
    /// Such as "UI/Shop.json: /children/2/Image".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value)
        : document(std::move(document)), value(&value) {}
    void Expect(bool holds, std::string_view kind) const;

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* value;
};

}  // namespace Engine
