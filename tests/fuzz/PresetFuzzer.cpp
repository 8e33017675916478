#include "kernel/QPPresetFormat.h"
#include "tests/fuzz/Subject.h"

/// Takes the input as a preset file.
extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    auto& subject = Subject::get();

    // Unlike the kernel's own handler, this one does not wait before a load.
    OV::PresetHandler handler (&subject.processor.getKernel(), "Presets", QPPresetFormat::rootTag,
                               /* notifyOnLoad */ false, {}, "Nobody");
    const juce::TemporaryFile file (".xml");
    require (size == 0 || file.getFile().appendData (data, size), "the input can be written");

    if (handler.loadPreset (file.getFile()))
    {
        require (handler.savePreset (file.getFile()) && handler.loadPreset (file.getFile()), "the saved preset loads");
        subject.checkAndReset();
    }

    return 0;
}
