#pragma once

#include "net/rooms/Properties.h"
#include "net/rooms/wire/Bytes.h"

namespace Net {

inline constexpr int MaxValueDepth = 8;
inline constexpr std::size_t MaxValueItems = 1024;
inline constexpr std::size_t MaxValueText = 1024;
inline constexpr std::size_t MaxPropertyCount = 64;
inline constexpr std::size_t MaxPropertyKey = 32;

// `Writer` and `Reader` have the same operations, so one description of a message (see Protocol.h) drives both.
// Whole numbers are variable-length, floats are little-endian IEEE, and each `Value` starts with a one-byte type.

/// Appends fields to a buffer. Their limits are the reader's business.
class Writer {
public:
    explicit Writer(Bytes& buffer) : out(buffer) {}

    void Count(std::size_t count);
    void Number(int number, int min, int max);
    template <class Enum>
    void Choice(Enum member, Enum) {
        Count(static_cast<std::size_t>(member));
    }
    void Text(std::string_view text, std::size_t maxLength);
    void Name(std::string_view name, std::size_t maxLength) { Text(name, maxLength); }
    template <class T, class Each>
    void List(const std::vector<T>& items, std::size_t, Each each) {
        Count(items.size());
        for (const T& item : items) each(item);
    }

    void Field(bool flag);
    void Field(int number);
    void Field(float number);
    void Field(double number);
    void Field(const std::string& text);
    void Field(const Engine::Vec3& vector);
    void Field(const Engine::Quat& rotation);
    void Field(const Value& value);
    void Field(const Properties& properties);
    template <class T>
    void Field(const std::vector<T>& items) {
        List(items, MaxValueItems, [this](const T& item) { Field(item); });
    }

private:
    void Field(std::monostate) {}
    template <class T>
    void Raw(T number);

    Bytes& out;
};

/// Reads fields from untrusted bytes, checking lengths, ranges, depth and finiteness. After the first fault it reads
/// nothing more, so the caller asks once, at the end.
class Reader {
public:
    explicit Reader(ByteSpan bytes) : in(bytes) {}

    bool Failed() const { return failed; }
    bool AtEnd() const { return in.empty(); }
    std::size_t Left() const { return in.size(); }

    std::size_t Count(std::size_t max);
    ByteSpan Take(std::size_t size);
    void Number(int& number, int min, int max);
    template <class Enum>
    void Choice(Enum& member, Enum last) {
        member = static_cast<Enum>(Count(static_cast<std::size_t>(last)));
    }
    void Text(std::string& text, std::size_t maxLength);
    /// Text that people will be shown as a name, such as a nickname or a property's key.
    void Name(std::string& name, std::size_t maxLength);
    template <class T, class Each>
    void List(std::vector<T>& items, std::size_t maxCount, Each each) {
        // Every item takes a byte at least, so a made-up count cannot reserve more than the sender paid for.
        const std::size_t count = Count(std::min(maxCount, in.size()));
        items.reserve(count);
        while (items.size() < count && !failed) each(items.emplace_back());
    }

    void Field(bool& flag);
    void Field(int& number);
    void Field(float& number);
    void Field(double& number);
    void Field(std::string& text);
    void Field(Engine::Vec3& vector);
    void Field(Engine::Quat& rotation);
    void Field(Value& value);
    void Field(Properties& properties);
    template <class T>
    void Field(std::vector<T>& items) {
        List(items, MaxValueItems, [this](T& item) { Field(item); });
    }

private:
    void Fail();
    template <class T>
    void Finite(T& number);
    template <std::size_t Index = 1>
    Value ValueOfType(std::size_t type);

    ByteSpan in;
    int depth = 0;
    bool failed = false;
};

std::size_t EncodedSize(const Properties& properties);

}  // namespace Net
