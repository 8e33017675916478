/*
 * Builds the input end of the centre row: a gain fader over its track, a button for the input
 * selector, and the level meter. The fader is bound straight to its parameter. The button merely
 * emits a request with the dialog's id, and opening the dialog is left to whoever is connected to
 * that signal. The meter gets functions instead of values, so it asks the processor and the kernel
 * for channels and peaks itself.
 */
#include "editor/centre/CentreRow.h"
#include "editor/patterns/Basics.h"
#include "editor/patterns/Buttons.h"
#include "editor/patterns/LevelMeter.h"
#include "editor/patterns/Sliders.h"

void QPLayout::addInputSection (const Row& row)
{
    addLabel (row, { "ingain_label", { 53, 29, 52, 12 }, "In Gain" });
    addPicture (row, "drawing_ingain", { 78, 50, 3, 133 }, 0, QPSprites::faderTrack);
    addFader (
        row,
        { "slider_ingain", { 59, 38, 43, 168 }, QPSprites::faderCap, 1, { { "Input Gain" }, { -19, -20, 80, 20 } } },
        QPParam::ingain);
    addUnit (row, "ing", { 76, 188 }, "dB");

    addPushButton (row,
                   { .name = "button_inputselector",
                     .bounds = { 106, 200, 34, 35 },
                     .sprite = QPSprites::inputSelector,
                     .help = { { "Input Selector & Detector Mixer" }, { -83, -20, 200, 20 } },
                     .clicksOnRelease = true },
                   [row] { row.editor.dialogRequested.emit (QPPluginEditor::Dialog::inputSelector); });

    // The count and the names both come from bus 0 of the inputs, and have to, so that a name
    // belongs to the bar it stands by.
    addLevelMeter (row,
                   { .name = "metering_input",
                     .position = { 115, 34 },
                     .title = "Main Input Meter",
                     .expanded = &row.processor.inputMeterExpanded,
                     .numChannels = [row] { return row.processor.getChannelCountOfBus (true, 0); },
                     .readPeak = [row] (int channel) { return row.kernel.readInputMeter (channel); },
                     .channelNames = [row] { return getChannelNames (row.processor.getChannelLayoutOfBus (true, 0)); },
                     .plateName = "bg_meterinput",
                     .thresholdName = "drawing_inthr" });
}
