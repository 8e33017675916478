#include "hosts/module/QPRurevModule.h"

#include "product/QPPluginProcessor.h"

namespace
{
constexpr int maxNameLength = 64;

/// JUCE knows its empty string by its address. A host with its own copy of JUCE would try to free ours, so every
/// string that it gets has storage on the heap.
juce::String onHeap (juce::String text)
{
    text.preallocateBytes (1);
    return text;
}

void writeNumber (float value, char* text)
{
    constexpr auto size = DUZA::AudioParameterInfo::textBufferSize;
    std::fill_n (text, size, '\0');
    juce::String (value).copyToUTF8 (text, size);
}
} // namespace

QPRurevModule::QPRurevModule (DUZA::Host* owningHost, bool moduleHostOption)
    : host (owningHost), processor (std::make_unique<QPPluginProcessor> (true, moduleHostOption, false))
{
    processor->module = this;

    for (int index = 0; index < getNumParameters(); ++index)
        forwardToHost (index);
}

QPRurevModule::~QPRurevModule()
{
    closeEditor();
}

void QPRurevModule::forwardToHost (int index)
{
    auto* parameter = findParameter (index);
    parameter->gestureBegan.connect (parameter, [this, index] { host->beginParameterGesture (this, index); });
    parameter->gestureEnded.connect (parameter, [this, index] { host->endParameterGesture (this, index); });
    parameter->valueChanged.connect (parameter, [this, index] (int, float value)
                                     { host->parameterValueChanged (this, index, value); });
}

OV::AudioParameter* QPRurevModule::findParameter (int index) const
{
    // JUCE's array gives null for an index out of range.
    return static_cast<OV::AudioParameter*> (processor->getParameters()[index]);
}

std::int32_t QPRurevModule::getNumParameters()
{
    return processor->getParameters().size() - 1;
}

DUZA::AudioParameterInfo QPRurevModule::getAudioParameterInfo (std::int32_t index)
{
    const auto* parameter = findParameter (index);

    if (parameter == nullptr)
        return { .name = onHeap ({}), .label = onHeap ({}) };

    return { .name = onHeap (parameter->getName (maxNameLength)),
             .label = onHeap (parameter->getLabel()),
             .defaultValue = parameter->getDefaultValue(),
             .numSteps = parameter->getNumSteps(),
             .valueToText = writeNumber,
             .plainToNormalised = parameter->toNormalised,
             .normalisedToPlain = parameter->toPlain };
}

void QPRurevModule::setParameter (std::int32_t index, float value)
{
    if (auto* parameter = findParameter (index))
        parameter->applyValue (value, { .notifyHost = false, .notifyReceivers = false });
}

float QPRurevModule::getParameter (std::int32_t index)
{
    const auto* parameter = findParameter (index);
    return parameter != nullptr ? parameter->getValue() : 0.0f;
}

void QPRurevModule::getState (void** data, std::int32_t* size)
{
    processor->getStateInformation (stateData);
    *data = stateData.getData();
    *size = static_cast<std::int32_t> (stateData.getSize());
}

void QPRurevModule::setState (const void* data, std::int32_t size)
{
    processor->setStateInformation (data, size);
}

void QPRurevModule::setInstanceName (const char* name)
{
    juce::String text;

    // Each byte is one character.
    for (const auto byte : std::string_view (name != nullptr ? name : ""))
        text += static_cast<juce::juce_wchar> (static_cast<unsigned char> (byte));

    processor->setInstanceName (text);
}
