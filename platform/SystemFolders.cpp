/*
 * Finds the shared data folder, from the registry on Windows and from the environment elsewhere.
 */
#include "platform/SystemFolders.h"

namespace OV
{
#if JUCE_WINDOWS

static juce::String getProgramFilesFolder()
{
    const juce::String key (R"(HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\)");
    // ProgramW6432Dir names the 64-bit folder even to a 32-bit process; the other value is the
    // fallback where it is missing.
    return juce::WindowsRegistry::getValue (key + "ProgramW6432Dir",
                                            juce::WindowsRegistry::getValue (key + "ProgramFilesDir"));
}

juce::File getSharedDataFolder()
{
    // With neither value present the string is empty, which is no absolute path, so the result is
    // an empty File.
    const auto programFiles = getProgramFilesFolder();
    return juce::File::isAbsolutePath (programFiles) ? juce::File (programFiles).getChildFile ("Common Files")
                                                     : juce::File();
}

#else

juce::File getSharedDataFolder()
{
    // The XDG rules count a relative path as unset.
    const auto dataHome = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_HOME", {});

    // An unset variable gives an empty string and takes the default too, as does a relative
    // "data".
    return dataHome.startsWithChar ('/')
               ? juce::File (dataHome)
               : juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".local/share");
}

#endif
} // namespace OV
