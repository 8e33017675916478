#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace OV
{
/// One stored value.
struct ParameterSetEntry
{
    juce::Identifier key;               ///< What the value is. Becomes an XML element's name.
    std::vector<juce::Identifier> path; ///< Where it belongs below the key; may be empty.
    juce::String value;

    bool operator== (const ParameterSetEntry&) const = default;
};

/// One captured state: entries in the order in which they were added. Has no lock.
class ParameterSet
{
public:
    using Path = std::vector<juce::Identifier>;

    struct FindResult
    {
        bool found = false;
        juce::String value;
    };

    /// The first entry with exactly this key and path.
    FindResult find (const juce::Identifier& key, const Path& path = {}) const;

    void add (ParameterSetEntry entry) { entries.push_back (std::move (entry)); }
    void clear() { entries.clear(); }

    /// Removes the entries of this key whose path holds all the given identifiers, in any order.
    void removeEntries (const juce::Identifier& key, const Path& path);

    /// The name is an entry like any other; setting it moves that entry to the end.
    juce::String getName() const;
    void setName (const juce::String& name);

    /// Appends the set to the document's root, as "ParameterSet<index>".
    void writeToXml (juce::XmlElement& root, int index) const;

    /// Replaces the entries with those of the root's child at this position, whatever its name.
    void readFromXml (const juce::XmlElement& root, int index);

    const std::vector<ParameterSetEntry>& getEntries() const noexcept { return entries; }

    /// Whether it holds anything besides its name.
    bool holdsValues() const;

private:
    std::vector<ParameterSetEntry> entries;
};
} // namespace OV
