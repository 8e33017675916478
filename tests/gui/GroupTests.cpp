/*
 * Tests what a group does for its children: it offsets and clips them, passes on its visibility
 * and fades, and forwards mouse and file events as signals. Sprites in plain colours make the
 * results visible, as the area where a colour is found tells position, clipping and visibility
 * together. The event test collects signal names in a log instead, where their order matters.
 */
#include "tests/gui/BasicWidgetTest.h"

namespace
{
using namespace OV;
using namespace OV::BasicWidgets;
using namespace TestDesktop;

using Groups = BasicWidgetTest;

TEST_F (Groups, AGroupClipsMovesAndHidesItsChildren)
{
    open (
        [] (Description& d)
        {
            addLayers (d);
            d.add (group ("outer", { 10, 20, 300, 200 }));
            // Clips its children, whereas outer does not, which is why the image directly in outer
            // may show over the whole editor.
            d.add (group ("inner", { 100, 50, 30, 30 }, "outer")).configure = [] (auto& g) { g.clipChildren = true; };
            d.add (image ("clipped", { 20, 15, 20, 20 }, redSprite, "inner"));
            d.add (image ("free", { 20, 20, 20, 20 }, blueSprite, "outer")).configure = [] (auto& i)
            { i.ownVisibility = true; };
        });

    EXPECT_EQ (get ("clipped").getVisibleArea(), Rect (110, 70, 30, 30));
    EXPECT_EQ (get ("free").getVisibleArea(), Rect (400, 300));
    // The image starts at 10 + 100 + 20 = 130 and 20 + 50 + 15 = 85. The inner group ends at 140
    // and 100, which leaves 10 by 15 of its 20 by 20 pixels.
    EXPECT_EQ (find (Colours::red), Rect (130, 85, 10, 15));

    auto& outer = get ("outer");
    outer.getComponent()->setTopLeftPosition (50, 20);
    // The component was moved directly, without a layout, so the drawing positions of the group
    // and its children have to be brought up to date by hand.
    outer.updateOpenGLBounds (false);
    EXPECT_EQ (find (Colours::red), Rect (170, 85, 10, 15));

    outer.setVisible (false, 0);
    EXPECT_FALSE (outer.isVisible() || get ("inner").isVisible());
    EXPECT_TRUE (find (Colours::red).isEmpty());
    // The image with its own visibility stays, at the place it has in the moved group: 50 + 20 and
    // 20 + 20.
    EXPECT_EQ (find (Colours::blue), Rect (70, 40, 20, 20));

    editor().addAndInit (image ("late", { 20, 20 }, redSprite, "outer"));
    EXPECT_TRUE (find (Colours::red).isEmpty()) << "a newcomer takes its parent's visibility";
}

TEST_F (Groups, AGroupReportsTheMouseAndPassesTheWheelOn)
{
    open (
        [] (Description& d)
        {
            d.add (group ("outer", { 10, 10, 300, 200 }));
            d.add (group ("inner", { 50, 50, 100, 100 }, "outer"));
        });

    Receiver receiver;
    juce::StringArray log;
    auto& inner = get<GUIGroupComponent> ("inner").groupComp;
    // Accepts a signal with arguments of any kind. A name is logged once, so repeated drag steps
    // and the extra presses of a double click do not disturb the order of first events.
    const auto record = [&] (auto& signal, const char* name)
    { signal.connect (&receiver, [&log, name] (auto&&...) { log.addIfNotAlreadyThere (name); }); };

    record (inner.onMouseEnter, "enter");
    record (inner.onMouseDown, "down");
    record (inner.onMouseDrag, "drag");
    record (inner.onMouseUp, "up");
    record (inner.onMouseDoubleClick, "double");
    record (inner.onMouseWheel, "wheel");
    record (get<GUIGroupComponent> ("outer").groupComp.onMouseWheel, "outer-wheel");
    record (inner.onMouseExit, "exit");

    window->drag ("inner", { 20, 0 });
    window->doubleClick ("inner");
    window->turnWheel ("inner", 1);
    window->moveMouseAway();
    // The wheel reaches the inner group first and then its parent.
    EXPECT_EQ (log.joinIntoString (" "), "enter down drag up double wheel outer-wheel exit");

    record (inner.onFileDragEnter, "file-enter");
    record (inner.onFileDragMove, "file-move");
    record (inner.onFilesDropped, "file-drop");

    for (const auto accepts : { false, true })
    {
        // The point lies inside the inner group, which spans 60 to 160 in both directions.
        const juce::ComponentPeer::DragInfo files { { "a.xml" }, {}, { 100, 100 } };
        log.clear();
        inner.acceptsFileDrops = accepts;
        editor().getPeer()->handleDragMove (files);
        editor().getPeer()->handleDragDrop (files);
        editor().getPeer()->handleDragExit (files);
        // JUCE delivers a drop by a posted message, so the log is complete only after this.
        window->settle();
        EXPECT_EQ (log.joinIntoString (" "), accepts ? "file-enter file-move file-drop" : "");
    }
}

TEST_F (Groups, ImagesAndLabelsFadeWithTheirGroup)
{
    open (
        [] (Description& d)
        {
            addLayers (d);
            d.add (group ("group", { 200, 100 }));
            d.add (image ("picture", { 10, 10, 20, 20 }, redSprite, "group"));
            d.add (label ("label", { 50, 10, 80, 20 }, { "Fading" }, "group"));
        });

    // The point lies inside the picture, so its red value follows the opacity from 255 down to 0.
    const auto redness = [this] { return window->getPixel ({ 20, 20 }).getRed(); };

    // A fade of 20 seconds leaves ample time to observe it on the way. While it runs, the label
    // still counts as visible.
    get ("group").setVisible (false, 20000);
    ASSERT_TRUE (waitUntil ([&] { return redness() < 250; }));
    EXPECT_GT (redness(), 100);
    EXPECT_TRUE (get ("label").isVisible());

    // Also shows that a new call replaces the long fade still in progress.
    get ("group").setVisible (false, 1);
    EXPECT_FALSE (get ("label").isVisible()) << "a fade shorter than a frame is immediate";
    EXPECT_EQ (redness(), 0);

    get ("group").setVisible (true, 50);
    EXPECT_TRUE (waitUntil ([&] { return redness() == 255; }));

    get ("group").setVisible (false, 0);
    EXPECT_EQ (redness(), 0);
    // The text has to vanish with the picture when the group is hidden at once.
    EXPECT_TRUE (find (Colours::white, textTolerance).isEmpty());
}
} // namespace
