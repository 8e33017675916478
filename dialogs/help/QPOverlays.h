#pragma once

#include <juce_data_structures/juce_data_structures.h>

class QPPluginEditor;

/// The help pages that cover the editor, and the user's settings file, which says whether a new editor starts with
/// them. Each editor has its own copy of the file and writes it only after a change, so the last writer wins. Message
/// thread.
class QPOverlays
{
public:
    static constexpr int numPages = 6;

    /// The key of the setting. It is true from the first start until the pages' close button is used.
    static constexpr auto showAtStartKey = "Overlays";

    /// One file for each user, shared by every instance in every format.
    static juce::PropertiesFile::Options getSettingsOptions();

    explicit QPOverlays (QPPluginEditor&);

    /// Shows the page seen last, in place of the About window. Without `force` only if the setting says so; with it,
    /// the setting is switched on.
    void open (bool force);

private:
    void addWidgets();
    void showPage (int page);
    void close();

    QPPluginEditor& editor;
    juce::ApplicationProperties globalSettings;
    int currentPage = 1; ///< From 1.

    JUCE_DECLARE_NON_COPYABLE (QPOverlays)
};
