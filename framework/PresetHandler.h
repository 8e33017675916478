#pragma once

#include "framework/PresetDataSource.h"
#include "framework/Signals.h"

#include <mutex>

namespace OV
{
/// Finds the preset folder, loads and saves preset files, and remembers the current preset. Message thread, but for
/// getPresetName(), which a save calls on the host's thread.
class PresetHandler : public Receiver
{
public:
    /// Looks for `<shared data folder>/makerFolder/presetSubfolder`, once, and never creates it; either kind of slash
    /// separates folders. Loads the default preset when it is there, so the data source must be ready for that.
    PresetHandler (PresetDataSource* source,
                   const juce::String& presetSubfolder,
                   juce::String presetRootTag,
                   bool shouldNotifyOnLoad,
                   const juce::String& defaultPresetFileName,
                   const juce::String& makerFolder);

    /// False, with nothing changed, for a file that is unreadable, malformed or has another root tag. Blocks for 20 ms
    /// when it notifies.
    bool loadPreset (const juce::File& file);

    /// Replaces the file whole, or returns false and leaves it as it was.
    bool savePreset (const juce::File& file);

    /// Empty while there is no current preset.
    juce::String getPresetName() const;
    void setPresetName (const juce::String& name);

    /// False only when the folder is missing and no file was loaded or saved elsewhere.
    bool hasCurrentPreset() const;

    /// Null when the folder did not exist at construction.
    const juce::File* getPresetFolder() const noexcept { return presetFolder.get(); }

    /// The file's name without its extension.
    static juce::String getPresetNameOf (const juce::File& file);

    Sender<> aboutToLoad;
    Sender<> loadFinished;                                         ///< After every attempt.
    Sender<const juce::String&, const juce::String&> presetSaved;  ///< Name and full path.
    Sender<const juce::String&, const juce::String&> presetLoaded; ///< Name and full path.

private:
    bool readPreset (const juce::File& file);
    void setCurrentPreset (const juce::File& file);

    PresetDataSource* const dataSource;
    const juce::String rootTag;
    const bool notifyOnLoad;
    std::unique_ptr<juce::File> presetFolder;

    mutable std::mutex currentPresetMutex;
    juce::File currentPresetFile;
    juce::String presetName;
};
} // namespace OV
