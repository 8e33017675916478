#include "gui/colours/GUIColourOverlay.h"
#include "gui/colours/GUIColourSelector.h"
#include "gui/embedded/GUINativeComponent.h"
#include "gui/embedded/GUIPanner.h"
#include "gui/piano/GUIPiano.h"
#include "tests/support/GuiTest.h"

using namespace OV;
using namespace TestDesktop;
namespace Colours = juce::Colours;

namespace
{
using Rect = juce::Rectangle<int>;
using OtherWidgets = GuiTest;

/// Puts a magenta window of its own into the one it is given.
struct MagentaView : NativeView, juce::Component
{
    // Becomes a child of the window given by the handle. At 20 by 10 it is smaller than the area
    // the test reserves, so the surrounding black stays visible and both can be measured.
    void attach (void* handle) override
    {
        log.add ("attach");
        setOpaque (true);
        addToDesktop (0, handle);
        setBounds (0, 0, 20, 10);
        setVisible (true);
    }

    void detach() override
    {
        log.add ("detach");
        removeFromDesktop();
    }

    // Just records the requested size; the magenta window keeps the size that attach gave it.
    void setSize (int width, int height) override { size = { width, height }; }
    void paint (juce::Graphics& g) override { g.fillAll (Colours::magenta); }

    juce::StringArray log;
    Rect size;
};

// Counts what the panner widget passes on. The part is not a child of the display, so its resizes
// come from the widget treating it as a resizable component.
struct CountingPanner : PannerModel
{
    struct Part : juce::Component
    {
        void resized() override { ++resizes; }
        int resizes = 0;
    };

    juce::Component* getComponent() override { return &display; }
    std::vector<juce::Component*> getResizableComponents() override { return { &part }; }
    void update() override { ++updates; }

    juce::Component display;
    Part part;
    int updates = 0;
};

// Describes a piano of one octave, notes 60 to 71. Seven white keys share a width of 350, so each
// is 50 wide, and black keys take 0.6 of that, 30. The sheets hold white in their left half and
// grey in the right, and the two key images pick one half each.
void describeOctave (GuiFixture::Description& d)
{
    for (const auto* layer : { "white", "black" })
        d.addSheet (layer, GuiFixture::makeSheet ({ Colours::white, Colours::grey }, 200)).useOverlayColour = true;

    d.add (PianoDescriptor { { .name = "piano",
                               .layout = fixedLayout ({ 20, 20, 350, 100 }),
                               .images = { { "white", { 0, 0, 100, 200 } }, { "black", { 200, 0, 100, 200 } } } },
                             [] (GUIPiano& piano)
                             {
                                 piano.keyboard.setAvailableRange (60, 71);
                                 piano.keyboard.setBlackNoteWidthProportion (0.6f);
                             } });
}
} // namespace

TEST_F (OtherWidgets, AnOverlayTintsItsRectangle)
{
    for (const auto withOpenGL : { true, false })
    {
        SCOPED_TRACE (withOpenGL);
        open (
            [&] (Description& d)
            {
                d.sizeSpec->useOpenGL = withOpenGL;
                d.addDrawing ("tint", "color = vec4 (1.0);").useOverlayColour = true;
                d.add (ColourOverlayDescriptor { { .name = "overlay", .layout = fixedLayout ({ 30, 40, 50, 60 }) },
                                                 Colours::red.withAlpha (0.5f),
                                                 "tint" });
            });

        const auto find = [this] (juce::Colour colour) { return findColour (window->capture ({ 120, 120 }), colour); };
        auto& overlay = get<GUIColourOverlay> ("overlay");
        // Red at half alpha gives ff8080 over the white that the drawing paints with OpenGL, and
        // 800000 over the black window without it.
        EXPECT_EQ (find (juce::Colour (withOpenGL ? 0xffff8080 : 0xff800000)), Rect (30, 40, 50, 60));

        overlay.colour = Colours::blue;
        // The colour is a plain field, so update is called to bring the new value to the screen.
        overlay.update();
        EXPECT_EQ (find (Colours::blue), Rect (30, 40, 50, 60));

        overlay.setVisible (false, 0);
        EXPECT_TRUE (find (Colours::blue).isEmpty());
        overlay.setVisible (true, 0);
        editor().removeElement ("overlay");
        EXPECT_TRUE (find (Colours::blue).isEmpty());
    }
}

TEST_F (OtherWidgets, TheHueStripPicksAndMarksAColour)
{
    open (
        [] (Description& d) {
            d.add (ColourSelectorDescriptor { { .name = "hues", .layout = fixedLayout ({ 100, 20, 200, 20 }) } });
        });

    auto& selector = get<GUIColourSelector> ("hues");
    Receiver receiver;
    juce::Colour picked;
    selector.colourChanged.connect (&receiver, [&] (const juce::Colour& colour) { picked = colour; });

    // The strip is 200 wide, so a drag of 150 from its middle leaves it on either side. The colour
    // must stop at the end of the strip.
    window->drag ("hues", { -150, 0 });
    EXPECT_EQ (picked, Colours::red);
    window->drag ("hues", { 150, 0 });
    // The right end stops just below 1, because a hue of 1 would be red again, the same as the
    // left end.
    EXPECT_NEAR (picked.getHue(), 0.999f, 0.001f);

    window->click ("hues");
    EXPECT_EQ (selector.getColour(), Colours::cyan);
    // A click in the middle picks hue 0.5, cyan, and its mark must lie there, near x 200.
    EXPECT_NEAR (findColour (window->capture(), Colours::cyan, 40).getX(), 199, 1);
    // At x 233 the hue is 133 / 200, close to blue, but the strip is drawn darkened away from the
    // picked colour.
    EXPECT_TRUE (isNear (window->getPixel ({ 233, 30 }), juce::Colour (0, 0, 89)));
    window->savePicture ("hue-strip");

    selector.setEnabled (false);
    window->click ({ 110, 30 });
    EXPECT_EQ (picked, Colours::cyan);
}

TEST_F (OtherWidgets, ThePianoPlaysAndTintsTheKeyUnderTheMouse)
{
    open (describeOctave);
    window->savePicture ("piano");

    Receiver receiver;
    juce::StringArray log;
    auto& piano = get<GUIPiano> ("piano");
    piano.hoverChanged.connect (&receiver, [&] (bool over) { log.add (over ? "in" : "out"); });
    piano.noteChanged.connect (&receiver, [&] (int, int note, float, bool on)
                               { log.add ((on ? "+" : "-") + juce::String (note)); });

    // C covers x 20 to 70 and B 320 to 370. Both points at y 110 are below the black keys, which
    // end at 90.
    const juce::Point onC { 40, 110 }, onCSharp { 60, 40 }, onB { 360, 110 };
    const auto redAt = [this] (juce::Point<int> point) { return (int) window->getPixel (point).getRed(); };

    EXPECT_EQ (findColour (window->capture(), Colours::white), Rect (20, 20, 350, 100));
    // The capture stops at x 100 to take in a single black key. It is centred on the border
    // between C and D at 70, so it runs from 55 to 85.
    EXPECT_EQ (findColour (window->capture ({ 0, 0, 100, 130 }), Colours::grey), Rect (55, 20, 30, 70));

    window->moveMouse (onC);
    const auto hovered = redAt (onC);
    EXPECT_LT (hovered, 200);

    pressMouse();
    // Hovering already lowers the red of a white key; pressing must lower it clearly further.
    EXPECT_LT (redAt (onC), hovered - 40);
    // Dragging with the button held plays across the keys: each key is released before the next
    // one sounds, as the log below shows.
    window->moveMouse (onCSharp);
    window->moveMouse (onB);
    releaseMouse();
    EXPECT_EQ (redAt (onC), 255);
    // After the release the mouse still rests on B, so that key keeps the hover tint.
    EXPECT_EQ (redAt (onB), hovered);

    window->moveMouseAway();
    EXPECT_EQ (redAt (onB), 255);
    EXPECT_EQ (log.joinIntoString (" "), "in +60 -60 +61 -61 +71 -71 out");

    editor().removeElement ("piano");
    EXPECT_EQ (redAt (onB), 0);
}

TEST_F (OtherWidgets, ThePianoIsPaintedByJuceWithoutOpenGL)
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

TEST_F (OtherWidgets, ANativeViewGetsAWindowThatFollowsTheLayout)
{
    MagentaView view, nextView;
    // The layout callback reads this variable by reference. A new value takes effect when the
    // widget lays itself out again, not on assignment.
    Rect place (50, 60, 100, 80);

    open (
        [&] (Description& d)
        {
            // A white backdrop makes the black area of the native window stand out in a capture.
            d.addDrawing ("ground", "color = vec4 (1.0);");
            d.add (
                ColourOverlayDescriptor { { .name = "ground", .layout = fixedLayout ({ 400, 300 }) }, {}, "ground" });
            d.add (NativeComponentDescriptor { { .name = "native", .layout = [&] (int, auto&) { return place; } },
                                               &view });
        });

    auto& native = get<GUINativeComponent> ("native");
    const auto shows = [this] (juce::Colour colour, Rect area)
    { return waitUntil ([&] { return findColour (window->capture(), colour) == area; }, 4000); };

    EXPECT_TRUE (shows (Colours::black, place));
    EXPECT_TRUE (shows (Colours::magenta, { 50, 60, 20, 10 }));
    EXPECT_EQ (view.size, Rect (100, 80));
    window->savePicture ("native");

    Receiver receiver;
    int changes = 0;
    native.onChanged.connect (&receiver, [&] { ++changes; });
    place = { 120, 30, 160, 90 };
    // The view's signal makes the widget lay itself out again and report one change.
    view.changed.emit();
    EXPECT_EQ (changes, 1);
    EXPECT_TRUE (shows (Colours::black, place));

    native.setVisible (false, 0);
    EXPECT_TRUE (shows (Colours::black, {}));
    native.setVisible (true, 0);
    window->recreateContext();
    window->setScale (2.0f);
    EXPECT_TRUE (shows (Colours::black, place * 2));

    native.keepNativeSize = true;
    place = { 10, 10, 5, 5 };
    native.setNativeComponent (&nextView);
    view.changed.emit();
    // Since the first change, swapping the view and a late signal from the replaced view have
    // added one in total.
    EXPECT_EQ (changes, 2);
    // With keepNativeSize the widget takes the position from the layout but holds on to 160 by 90
    // instead of 5 by 5, and the new view is told that size.
    EXPECT_EQ (native.getBounds(), Rect (10, 10, 160, 90));
    EXPECT_EQ (nextView.size, Rect (160, 90));

    native.setNativeComponent (nullptr);
    // A layout pass has to work without a view, too.
    native.updateLayout();
    close();

    for (const auto* used : { &view, &nextView })
        EXPECT_EQ (used->log.joinIntoString (" "), "attach detach");
}

TEST_F (OtherWidgets, APannerPassesSizesAndRequestedUpdatesToItsModel)
{
    CountingPanner model;
    open (
        [&] (Description& d) {
            d.add (PannerDescriptor { { .name = "panner", .layout = fixedLayout ({ 5, 5, 90, 90 }) }, &model });
        });

    model.display.setTopLeftPosition (20, 20);
    EXPECT_EQ (get ("panner").getBounds(), Rect (20, 20, 90, 90));
    // Moving the display moves the widget with it but is no resize, so the count stays at the one
    // from opening.
    EXPECT_EQ (model.part.resizes, 1);
    EXPECT_EQ (model.updates, 0);

    get<GUIPanner> ("panner").updatePending = true;
    window->settle();
    EXPECT_EQ (model.updates, 1);

    editor().removeElement ("panner");
    // Once the widget is gone, a new display size must no longer reach the part.
    model.display.setSize (10, 10);
    EXPECT_EQ (model.part.resizes, 1);
    EXPECT_EQ (model.display.getParentComponent(), nullptr);
}

TEST_F (OtherWidgets, EveryKindIsBuiltInItsTurnAndRemovedAgain)
{
    CountingPanner model;

    // Each kind shares one name with the kind after it, and the first to be built keeps a name.
    const auto describeAll = [&] (Description& d, auto... records)
    {
        int kind = 0;

        const auto addTwice = [&] (auto record)
        {
            // Seven widgets fit in a row: kind 8 lands at x = 10 + 1 * 55 = 65 and y = 10 + 1 * 90
            // = 100.
            record.layout = fixedLayout ({ 10 + kind % 7 * 55, 10 + kind / 7 * 90, 50, 80 });

            // Kind 0 is added as "kind0." and "kind1.", kind 1 as "kind1." and "kind2.". If kind 1
            // were built first it would own "kind1.", and the check below would find the wrong
            // type.
            for (const auto name : { kind, kind + 1 })
            {
                record.name = "kind" + juce::String (name) + ".";
                d.add (record);
            }

            ++kind;
        };

        (addTwice (records), ...);
    };

    MeteringDescriptor meter;
    meter.channelCount = [] { return 2; };
    meter.level = [] (int, GUIMetering&) { return 0.5f; };

    open (
        [&] (Description& d)
        {
            describeAll (d, SliderDescriptor(), TextFieldDescriptor(), TickBoxesDescriptor(), ButtonDescriptor(),
                         ComboBoxDescriptor(), GroupComponentDescriptor(), ImageDescriptor(), LabelDescriptor(),
                         ViewportDescriptor(), PannerDescriptor { {}, &model }, DialogWindowDescriptor(),
                         ListBoxDescriptor(), ColourSelectorDescriptor(), ColourOverlayDescriptor(),
                         DrawingDescriptor(), meter, FrequencyAnalyserDescriptor(), EQCurveDescriptor(),
                         PianoDescriptor(), MeshObjectDescriptor(), NativeComponentDescriptor());
        });

    // The order matches the arguments of describeAll, and the search starts at "kind1.", the name
    // that the first two kinds compete for.
    const char* widgets[] {
        "Slider",         "TextField",     "TickBoxes",      "Button",   "ComboBox",          "GroupComponent",
        "Image",          "Label",         "Viewport",       "Panner",   "DialogWindow",      "ListBox",
        "ColourSelector", "ColourOverlay", "Drawing",        "Metering", "FrequencyAnalyser", "EQCurve",
        "Piano",          "3DMeshObject",  "NativeComponent"
    };
    int name = 0;

    for (const auto* widget : widgets)
    {
        const auto& built = get ("kind" + juce::String (++name) + ".");
        // The type name is formatted differently by each compiler, so the test looks for the class
        // name inside it.
        EXPECT_TRUE (juce::String (typeid (built).name()).contains (juce::String ("GUI") + widget)) << widget;
        EXPECT_TRUE (built.isLaidOut()) << widget;
    }

    editor().removeElement ({});
    window->settle();
    EXPECT_TRUE (editor().getElements().empty());
    EXPECT_EQ (editor().getNumChildComponents(), 0);
}
