/*
 * Tests widgets that wrap something foreign: a native view with a window of its own, and a panner
 * whose component belongs to a model. The native view is judged from captured pixels, because its
 * window has to follow the layout on the real desktop, and from a log of its attachments. The
 * panner is judged by counters in its model. Views and models belong to the tests, so the widgets
 * must let go of them without destroying them.
 */
#include "gui/colours/GUIColourOverlay.h"
#include "gui/embedded/GUINativeComponent.h"
#include "gui/embedded/GUIPanner.h"
#include "tests/support/GuiTest.h"

namespace
{
using namespace OV;
using namespace TestDesktop;
using Rect = juce::Rectangle<int>;
namespace Colours = juce::Colours;

using EmbeddedWidgets = GuiTest;

/// Puts a magenta window of its own into the one it is given.
struct MagentaView : NativeView, juce::Component
{
    void attach (void* handle) override
    {
        log.add ("attach");
        setOpaque (true);
        // The handle makes this component a child window of the one it is given.
        addToDesktop (0, handle);
        setBounds (0, 0, 20, 10);
        setVisible (true);
    }

    void detach() override
    {
        log.add ("detach");
        removeFromDesktop();
    }

    // Records the size it is told but keeps its own 20 by 10, so a test can tell the surrounding
    // window from its content.
    void setSize (int width, int height) override { size = { width, height }; }
    void paint (juce::Graphics& g) override { g.fillAll (Colours::magenta); }

    juce::StringArray log;
    Rect size;
};

struct CountingPanner : PannerModel
{
    // Counts size changes of the one component that the model reports as resizable, separately
    // from the display around it.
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

TEST_F (EmbeddedWidgets, ANativeViewGetsAWindowThatFollowsTheLayout)
{
    MagentaView view, nextView;
    // The layout captures this by reference, so assigning a new place and announcing a change
    // moves the widget.
    Rect place (50, 60, 100, 80);

    open (
        [&] (Description& d)
        {
            // A white ground makes the black window and its magenta content stand out.
            d.addDrawing ("ground", "color = vec4 (1.0);");
            d.add (
                ColourOverlayDescriptor { { .name = "ground", .layout = fixedLayout ({ 400, 300 }) }, {}, "ground" });
            d.add (NativeComponentDescriptor { { .name = "native", .layout = [&] (int, auto&) { return place; } },
                                               &view });
        });

    auto& native = get<GUINativeComponent> ("native");
    // Window changes reach the screen with a delay, so the picture is taken repeatedly for up to 4
    // seconds. The magenta corner does not shrink the black area found, which spans its outermost
    // pixels.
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
    view.changed.emit();
    EXPECT_EQ (changes, 1);
    EXPECT_TRUE (shows (Colours::black, place));

    native.setVisible (false, 0);
    EXPECT_TRUE (shows (Colours::black, {}));
    native.setVisible (true, 0);
    window->recreateContext();
    window->setScale (2.0f);
    // Captured pixels are doubled at this scale, and the window must also have survived the new
    // context.
    EXPECT_TRUE (shows (Colours::black, place * 2));

    // From here the layout decides the position alone: the widget moves to (10, 10) but stays 160
    // by 90 instead of becoming 5 by 5.
    native.keepNativeSize = true;
    place = { 10, 10, 5, 5 };
    native.setNativeComponent (&nextView);
    // The former view speaks up after being replaced. Together with the replacement this may raise
    // the count by just one, from 1 to 2.
    view.changed.emit();
    EXPECT_EQ (changes, 2);
    EXPECT_EQ (native.getBounds(), Rect (10, 10, 160, 90));
    EXPECT_EQ (nextView.size, Rect (160, 90));

    native.setNativeComponent (nullptr);
    // Laying out without a view must be harmless.
    native.updateLayout();
    close();

    for (const auto* used : { &view, &nextView })
        EXPECT_EQ (used->log.joinIntoString (" "), "attach detach");
}

TEST_F (EmbeddedWidgets, APannerPassesSizesAndRequestedUpdatesToItsModel)
{
    CountingPanner model;
    open (
        [&] (Description& d) {
            d.add (PannerDescriptor { { .name = "panner", .layout = fixedLayout ({ 5, 5, 90, 90 }) }, &model });
        });

    model.display.setTopLeftPosition (20, 20);
    // The element follows its component when the model moves it. A move is no resize, so the
    // part's count stays at the 1 from the first layout.
    EXPECT_EQ (get ("panner").getBounds(), Rect (20, 20, 90, 90));
    EXPECT_EQ (model.part.resizes, 1);
    EXPECT_EQ (model.updates, 0);

    // Updates happen on request: the flag is taken up by a later refresh, and until then the
    // model's count is 0.
    get<GUIPanner> ("panner").updatePending = true;
    window->settle();
    EXPECT_EQ (model.updates, 1);

    editor().removeElement ("panner");
    // The model outlives the widget, so its display must no longer pass sizes on to the part after
    // the removal.
    model.display.setSize (10, 10);
    EXPECT_EQ (model.part.resizes, 1);
    EXPECT_EQ (model.display.getParentComponent(), nullptr);
}
} // namespace
