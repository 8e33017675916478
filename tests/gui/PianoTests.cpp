/*
 * Shows one octave of piano keys and drives it with a real pointer, once drawn by OpenGL and once
 * by JUCE. The sheets are white and grey, so the tint of a key can be read from the red channel of
 * one pixel, while the signals are logged as text to check their order. Both tests build the piano
 * with the same function, so the pixel positions hold for either.
 */
#include "gui/piano/GUIPiano.h"
#include "tests/support/GuiTest.h"

namespace
{
using namespace OV;
using namespace TestDesktop;
using Rect = juce::Rectangle<int>;
namespace Colours = juce::Colours;

using Piano = GuiTest;

void describeOctave (GuiFixture::Description& d)
{
    for (const auto* layer : { "white", "black" })
        d.addSheet (layer, GuiFixture::makeSheet ({ Colours::white, Colours::grey }, 200)).useOverlayColour = true;

    d.add (PianoDescriptor { { .name = "piano",
                               .layout = fixedLayout ({ 20, 20, 350, 100 }),
                               .images = { { "white", { 0, 0, 100, 200 } }, { "black", { 200, 0, 100, 200 } } } },
                             [] (GUIPiano& piano)
                             {
                                 // Notes 60 to 71 contain seven white keys, each 350 / 7 = 50
                                 // pixels wide; a black key gets 0.6 * 50 = 30.
                                 piano.keyboard.setAvailableRange (60, 71);
                                 piano.keyboard.setBlackNoteWidthProportion (0.6f);
                             } });
}

TEST_F (Piano, PlaysAndTintsTheKeyUnderTheMouse)
{
    open (describeOctave);
    window->savePicture ("piano");

    Receiver receiver;
    juce::StringArray log;
    auto& piano = get<GUIPiano> ("piano");
    piano.hoverChanged.connect (&receiver, [&] (bool over) { log.add (over ? "in" : "out"); });
    piano.noteChanged.connect (&receiver, [&] (int, int note, float, bool on)
                               { log.add ((on ? "+" : "-") + juce::String (note)); });

    // C covers x from 20 to 70, but its upper part is shared with C sharp, so onC lies below y =
    // 90, where the black keys end.
    const juce::Point onC { 40, 110 }, onCSharp { 60, 40 }, onB { 360, 110 };
    const auto redAt = [this] (juce::Point<int> point) { return (int) window->getPixel (point).getRed(); };

    EXPECT_EQ (findColour (window->capture(), Colours::white), Rect (20, 20, 350, 100));
    // The capture stops at x = 100 so that the grey of the next black key cannot widen the area
    // found.
    EXPECT_EQ (findColour (window->capture ({ 0, 0, 100, 130 }), Colours::grey), Rect (55, 20, 30, 70));

    window->moveMouse (onC);
    const auto hovered = redAt (onC);
    EXPECT_LT (hovered, 200);

    pressMouse();
    EXPECT_LT (redAt (onC), hovered - 40);
    window->moveMouse (onCSharp);
    window->moveMouse (onB);
    releaseMouse();
    EXPECT_EQ (redAt (onC), 255);
    // The button is up but the pointer still rests on B, so the hover tint remains.
    EXPECT_EQ (redAt (onB), hovered);

    window->moveMouseAway();
    EXPECT_EQ (redAt (onB), 255);
    // Gliding with the button held ends the old note before the new one starts.
    EXPECT_EQ (log.joinIntoString (" "), "in +60 -60 +61 -61 +71 -71 out");

    piano.heldNote = 71;
    piano.useKeyColours = true;
    piano.whiteKeyColour = Colours::lime;
    window->moveMouse (onC);
    window->moveMouse (onB);
    EXPECT_EQ (window->getPixel (onC), Colours::lime);
    EXPECT_EQ (window->getPixel (onB), Colours::white) << "the held key ignores the hover";

    editor().removeElement ("piano");
    EXPECT_EQ (redAt (onB), 0);
}

TEST_F (Piano, IsPaintedByJuceWithoutOpenGL)
{
    open (
        [] (Description& d)
        {
            d.sizeSpec->useOpenGL = false;
            describeOctave (d);
        });

    window->savePicture ("piano-painted");
    EXPECT_EQ (window->getPixel ({ 40, 100 }), Colours::white);

    window->moveMouse ({ 60, 40 });
    pressMouse();
    EXPECT_TRUE (get<GUIPiano> ("piano").keyboardState.isNoteOn (1, 61));
    releaseMouse();
}
} // namespace
