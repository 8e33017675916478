/*
 * Connects preset files with the data source and keeps track of which preset is current. The
 * constructor settles the folder once and may load a default. A load parses and checks the file
 * before anything changes, then records it as current, hands it to the data source and signals; a
 * save writes first and records after. The current file and its name share a mutex, which is
 * released before the data source or a receiver is called.
 */
#include "framework/PresetHandler.h"

#include "framework/StoredXml.h"
#include "platform/SystemFolders.h"

namespace OV
{
namespace
{
constexpr juce::uint32 waitBeforeLoadMs = 20;
}

PresetHandler::PresetHandler (PresetDataSource* source,
                              const juce::String& presetSubfolder,
                              juce::String presetRootTag,
                              bool shouldNotifyOnLoad,
                              const juce::String& defaultPresetFileName,
                              const juce::String& makerFolder)
    : dataSource (source), rootTag (std::move (presetRootTag)), notifyOnLoad (shouldNotifyOnLoad)
{
    const auto sharedData = getSharedDataFolder();

    if (! sharedData.isDirectory())
        return;

    const auto folder =
        sharedData.getChildFile (makerFolder).getChildFile (presetSubfolder.replaceCharacter ('\\', '/'));

    if (! folder.isDirectory())
        return;

    presetFolder = std::make_unique<juce::File> (folder);

    if (defaultPresetFileName.isEmpty())
        return;

    const auto defaultPreset = folder.getChildFile (defaultPresetFileName);
    // Set even when the file does not exist: hasCurrentPreset() is then true while getPresetName()
    // stays empty.
    currentPresetFile = defaultPreset;

    if (defaultPreset.existsAsFile())
        loadPreset (defaultPreset);
}

bool PresetHandler::loadPreset (const juce::File& file)
{
    if (! notifyOnLoad)
        return readPreset (file);

    aboutToLoad.emit();
    juce::Time::waitForMillisecondCounter (juce::Time::getMillisecondCounter() + waitBeforeLoadMs);
    const auto loaded = readPreset (file);
    loadFinished.emit();
    return loaded;
}

bool PresetHandler::readPreset (const juce::File& file)
{
    const auto preset = parseStoredXml (file.loadFileAsString());

    // A missing file reads as empty text, which also parses to null.
    if (preset == nullptr || ! preset->getTagName().equalsIgnoreCase (rootTag))
        return false;

    preset->setAttribute ("presetPath", file.getFullPathName());
    // Comes before the data source is called, so getPresetName() already gives the new name in
    // there, and a name that the source sets is kept and passed on by presetLoaded.
    setCurrentPreset (file);
    dataSource->loadPreset (*preset);
    presetLoaded.emit (getPresetName(), file.getFullPathName());
    return true;
}

bool PresetHandler::savePreset (const juce::File& file)
{
    // JUCE would put the file in the place of an empty folder of that name.
    if (file == juce::File() || file.isDirectory() || ! dataSource->createPreset().writeTo (file))
        return false;

    // Reached only after a successful write, so a failed save keeps the former current preset.
    setCurrentPreset (file);
    presetSaved.emit (getPresetName(), file.getFullPathName());
    return true;
}

void PresetHandler::setCurrentPreset (const juce::File& file)
{
    // File and name change under one lock, so a reader on another thread cannot see the new file
    // with the old name.
    const std::scoped_lock guard (currentPresetMutex);
    currentPresetFile = file;
    presetName = getPresetNameOf (file);
}

juce::String PresetHandler::getPresetName() const
{
    const std::scoped_lock guard (currentPresetMutex);
    return currentPresetFile == juce::File() ? juce::String() : presetName;
}

void PresetHandler::setPresetName (const juce::String& name)
{
    const std::scoped_lock guard (currentPresetMutex);
    presetName = name;
}

bool PresetHandler::hasCurrentPreset() const
{
    const std::scoped_lock guard (currentPresetMutex);
    return currentPresetFile != juce::File();
}

juce::String PresetHandler::getPresetNameOf (const juce::File& file)
{
    return file.getFileNameWithoutExtension();
}
} // namespace OV
