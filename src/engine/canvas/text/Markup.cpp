/*
 * Turns text into a flat list of characters that each carry their own size, weight and colour.
 * ReadMarkup alternates between tags, which change a StyleStack, and plain stretches, which are
 * stamped with the style on top at that moment. ReadLiteral uses the same stamping without looking
 * for tags.
 */
#include "engine/canvas/text/Markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Utf8.h"

namespace Engine {
namespace {

constexpr int largestSize = 400;

// Size, weight and colour have separate stacks, so tags of different kinds may close in any order.
// The bottom entry is the starting style and stays, which keeps back() valid.
class StyleStack {
public:
    StyleStack(float size, bool bold) : sizes{size}, weights{bold} {}

    /// False when `tag` (without its brackets) means nothing. Its name may be written in either case.
    bool Apply(std::string_view written) {
        const std::size_t equals = std::min(written.find('='), written.size());
        std::string tag(written);
        // Lower-cases the name alone; the value after '=' is read as written.
        std::transform(tag.begin(), tag.begin() + static_cast<std::ptrdiff_t>(equals), tag.begin(),
                       [](unsigned char letter) { return std::tolower(letter); });
        if (tag == "b") return Push(weights, true);
        if (tag == "/b") return Pop(weights);
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(sizes);
        const std::string_view value = written.substr(equals + (equals < written.size()));
        if (tag.starts_with("color=")) {
            const auto color = Color::Parse(value);
            return color && Push(colors, color);
        }
        if (tag.starts_with("size=")) {
            int size = 0;
            const auto read = std::from_chars(value.data(), value.data() + value.size(), size);
            // Digits are read up to the first other character, so "20px" gives 20, while 0 becomes
            // 1 and 900 becomes 400. A value without a leading number, or too big for an int,
            // rejects the tag.
            return read.ec == std::errc{} && Push(sizes, static_cast<float>(std::clamp(size, 1, largestSize)));
        }
        return false;
    }

    void Append(std::string_view text, std::vector<StyledCharacter>& out) const {
        for (const char32_t character : Utf8::Decode(text)) {
            out.push_back({character, sizes.back(), weights.back(), colors.back()});
        }
    }

private:
    static bool Push(auto& stack, auto value) {
        stack.push_back(value);
        return true;
    }

    static bool Pop(auto& stack) {
        // A surplus closing tag is still accepted, so it vanishes from the text without changing
        // the style.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<float> sizes;
    std::vector<bool> weights;
    std::vector<std::optional<Color>> colors{std::nullopt};
};

}  // namespace

std::vector<StyledCharacter> ReadLiteral(std::string_view text, float size, bool bold) {
    std::vector<StyledCharacter> characters;
    StyleStack(size, bold).Append(text, characters);
    return characters;
}

std::vector<StyledCharacter> ReadMarkup(std::string_view text, float size, bool bold) {
    std::vector<StyledCharacter> characters;
    StyleStack style(size, bold);
    while (!text.empty()) {
        const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && style.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // Searching from 1 consumes a '<' that opened no tag, so the loop advances. In "<3 <b>x",
        // "3 <b" is refused, "<3 " becomes text and "<b>" is then read as a tag.
        const std::string_view plain = text.substr(0, text.find('<', 1));
        style.Append(plain, characters);
        text.remove_prefix(plain.size());
    }
    return characters;
}

void MakeUpperCase(std::vector<StyledCharacter>& characters, bool dottedCapitalI) {
    std::vector<StyledCharacter> capitals;
    for (StyledCharacter styled : characters) {
        // Replaced before the general conversion, which is not told about the dotted form.
        if (dottedCapitalI && styled.character == U'i') styled.character = U'İ';
        // One small letter may become two capitals.
        for (const char32_t capital : Utf8::Decode(Utf8::ToUpper(Utf8::Encode({&styled.character, 1})))) {
            styled.character = capital;
            // Each capital inherits the style of its letter. The list may grow, so earlier indices
            // into it may no longer fit.
            capitals.push_back(styled);
        }
    }
    characters = std::move(capitals);
}

}  // namespace Engine
