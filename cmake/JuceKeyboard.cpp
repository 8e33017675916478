// JUCE's piano keyboard, without the rest of its module, which would tie the plug-in to the system's audio devices.

#include <juce_audio_utils/juce_audio_utils.h>

#include <juce_audio_utils/gui/juce_KeyboardComponentBase.cpp>
#include <juce_audio_utils/gui/juce_MidiKeyboardComponent.cpp>
