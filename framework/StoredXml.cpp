/*
 * Checks stored XML with a loop and a depth counter before JUCE's recursive parser sees it.
 * Checker consumes its view from the front, and the root element is what was consumed between the
 * root's '<' and its end. Only that slice is parsed, so a declaration, leading comments and
 * anything after the root are left out. A binary chunk has its header checked and its text cut
 * out, then takes the same path.
 */
#include "framework/StoredXml.h"

#include <string_view>

namespace OV
{
namespace
{
// Counts open elements; one closed by "/>" adds nothing.
constexpr int maxDepth = 16;
// The largest Unicode code point, 1114111, has seven decimal digits.
constexpr size_t maxDigitsOfACharacter = 7;

constexpr std::string_view spaces = " \t\r\n";
constexpr std::string_view digits = "0123456789";
constexpr std::string_view hexDigits = "0123456789abcdefABCDEF";

/// Walks through a document without recursion. Each `take` function moves past what it names, or returns false.
class Checker
{
public:
    explicit Checker (std::string_view document) : rest (document) {}

    /// The root element's text, or nothing when the document is not well-formed up to that element's end.
    std::string_view findRoot()
    {
        takeAnyOf (spaces);

        // The declaration may be absent; only one that never ends is refused.
        if (take ("<?xml") && ! takeThrough ("?>"))
            return {};

        for (takeAnyOf (spaces); take ("<!--"); takeAnyOf (spaces))
            if (! takeThrough ("-->"))
                return {};

        const auto start = rest;
        auto wellFormed = take ("<") && takeStartTag();

        // A root such as "<a/>" leaves the depth at 0, so the loop does not run.
        while (wellFormed && depth > 0)
            wellFormed = takeTextUntil ('<') && takeMarkup();

        // For "<a/> x", start holds 6 characters and rest 2, which gives the 4 of the element.
        return wellFormed ? start.substr (0, start.size() - rest.size()) : std::string_view();
    }

private:
    bool take (std::string_view expected)
    {
        const auto found = rest.starts_with (expected);
        rest.remove_prefix (found ? expected.size() : 0);
        return found;
    }

    bool takeThrough (std::string_view end)
    {
        // When the end is absent, find() gives npos; the minimum then empties rest and take()
        // fails.
        rest.remove_prefix (std::min (rest.find (end), rest.size()));
        return take (end);
    }

    bool takeAnyOf (std::string_view characters, size_t maxCount = std::string_view::npos)
    {
        const auto count = std::min ({ rest.find_first_not_of (characters), rest.size(), maxCount });
        rest.remove_prefix (count);
        return count > 0;
    }

    bool takeName()
    {
        constexpr std::string_view inName = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_:0123456789-.";
        // The part before '0' holds the letters, '_' and ':', so a digit, '-' or '.' cannot begin
        // a name.
        constexpr auto atStart = inName.substr (0, inName.find ('0'));
        return rest.find_first_of (atStart) == 0 && takeAnyOf (inName);
    }

    bool takeReference()
    {
        if (take ("#"))
            return takeAnyOf (take ("x") ? hexDigits : digits, maxDigitsOfACharacter) && take (";");

        // Any other entity is refused, and so is a bare '&'.
        return take ("amp;") || take ("lt;") || take ("gt;") || take ("quot;") || take ("apos;");
    }

    /// Takes the end too.
    bool takeTextUntil (char end)
    {
        while (! rest.empty())
        {
            const auto character = rest.front();
            rest.remove_prefix (1);

            if (character == end)
                return true;

            if (character == '&' && ! takeReference())
                return false;
        }

        return false;
    }

    bool takeAttribute()
    {
        if (! takeName())
            return false;

        takeAnyOf (spaces);

        if (! take ("="))
            return false;

        takeAnyOf (spaces);
        return take ("\"") ? takeTextUntil ('"') : take ("'") && takeTextUntil ('\'');
    }

    bool takeStartTag()
    {
        // After the name, each turn must either close the tag or find one more attribute.
        for (auto wellFormed = takeName(); wellFormed; wellFormed = takeAttribute())
        {
            takeAnyOf (spaces);

            if (take ("/>"))
                return true;

            if (take (">"))
                return ++depth <= maxDepth;
        }

        return false;
    }

    bool takeEndTag()
    {
        --depth;
        const auto hasName = takeName();
        takeAnyOf (spaces);
        return hasName && take (">");
    }

    /// Whatever follows a '<'.
    bool takeMarkup()
    {
        // Other markup that starts with '!' or '?', such as a DOCTYPE, CDATA or a processing
        // instruction, fails in takeStartTag() for want of a name.
        if (take ("!--"))
            return takeThrough ("-->");

        return take ("/") ? takeEndTag() : takeStartTag();
    }

    std::string_view rest;
    int depth = 0;
};
} // namespace

std::unique_ptr<juce::XmlElement> parseStoredXml (const juce::String& text)
{
    // The view points into the text's own storage, which outlives this call.
    const auto root = Checker (text.toRawUTF8()).findRoot();
    return root.empty() ? nullptr : juce::parseXML (juce::String::fromUTF8 (root.data(), (int) root.size()));
}

std::unique_ptr<juce::XmlElement> parseStoredChunk (const void* data, int sizeInBytes)
{
    constexpr int magic = 0x21324356;
    constexpr int headerSize = 8;

    if (data == nullptr || sizeInBytes <= headerSize)
        return nullptr;

    juce::MemoryInputStream header (data, headerSize, /* keepInternalCopy */ false);

    if (header.readInt() != magic)
        return nullptr;

    // The stored size is not relied on: a negative one becomes 0, and 500 in a chunk of 100 bytes
    // becomes the 92 that follow the header.
    const auto textSize = std::clamp (header.readInt(), 0, sizeInBytes - headerSize);
    return parseStoredXml (juce::String::createStringFromData (static_cast<const char*> (data) + headerSize, textSize));
}
} // namespace OV
