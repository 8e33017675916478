/*
 * Keeps a list of entries, each a key, a path and a text value, and carries it to and from XML.
 * The set's own name is an ordinary entry with an empty path, so it travels with the rest.
 */
#include "framework/ParameterSet.h"

#include <algorithm>

namespace OV
{
namespace
{
constexpr auto nameKey = "ParameterSetName";
constexpr auto valueAttribute = "value";

juce::String pathAttribute (int position)
{
    return "Spc" + juce::String (position);
}

ParameterSetEntry readEntry (const juce::XmlElement& element)
{
    ParameterSetEntry entry { element.getTagName(), {}, element.getStringAttribute (valueAttribute) };

    // One attribute is the value and the others are path steps: with Spc0, Spc1 and value there
    // are three, and two are read.
    for (int position = 0; position < element.getNumAttributes() - 1; ++position)
    {
        const auto text = element.getStringAttribute (pathAttribute (position));
        // JUCE doesn't allow an Identifier made from an empty text, so a null one stands for it.
        entry.path.push_back (text.isEmpty() ? juce::Identifier() : juce::Identifier (text));
    }

    return entry;
}
} // namespace

ParameterSet::FindResult ParameterSet::find (const juce::Identifier& key, const Path& path) const
{
    for (const auto& entry : entries)
        if (entry.key == key && entry.path == path)
            return { true, entry.value };

    return {};
}

void ParameterSet::removeEntries (const juce::Identifier& key, const Path& path)
{
    const auto matches = [&] (const ParameterSetEntry& entry)
    {
        const auto isInEntry = [&] (const auto& id)
        { return std::count (entry.path.begin(), entry.path.end(), id) > 0; };
        // Unlike find(), this ignores order and extra steps: an entry of the key goes if its path
        // has all the given ids, so an empty path removes every entry of the key.
        return entry.key == key && std::ranges::all_of (path, isInEntry);
    };

    std::erase_if (entries, matches);
}

juce::String ParameterSet::getName() const
{
    return find (nameKey).value;
}

void ParameterSet::setName (const juce::String& name)
{
    ParameterSetEntry entry { nameKey, {}, name };
    removeEntries (entry.key, {});
    add (std::move (entry));
}

bool ParameterSet::holdsValues() const
{
    return std::ranges::any_of (entries, [] (const ParameterSetEntry& entry)
                                { return entry.key != juce::Identifier (nameKey) || ! entry.path.empty(); });
}

void ParameterSet::writeToXml (juce::XmlElement& root, int index) const
{
    auto* setElement = root.createNewChildElement ("ParameterSet" + juce::String (index));

    for (const auto& entry : entries)
    {
        auto* element = setElement->createNewChildElement (entry.key.toString());
        int position = 0;

        for (const auto& id : entry.path)
            element->setAttribute (pathAttribute (position++), id.toString());

        element->setAttribute (valueAttribute, entry.value);
    }
}

void ParameterSet::readFromXml (const juce::XmlElement& root, int index)
{
    clear();

    // The set is found by its place among the children of root, not by its tag, so sets must be
    // written in index order. A missing one leaves this set empty.
    if (const auto* setElement = root.getChildElement (index))
        for (const auto* element : setElement->getChildIterator())
            if (! element->isTextElement())
                add (readEntry (*element));
}
} // namespace OV
