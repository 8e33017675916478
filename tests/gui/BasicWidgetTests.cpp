/*
 * Checks groups, images, labels and dialogs by opening an editor and comparing bounds, captured
 * pixels and logged events with values worked out by hand. Small builder functions turn a name, a
 * rectangle and an optional parent into descriptors, which go to open through a Description or are
 * added later with addAndInit. Images and labels refer by name to the layers that addLayers
 * registers, so a test using them registers those first. Child rectangles are relative to their
 * parent, so an expected position is the sum along the parent chain, times the scale where a test
 * changes it.
 */
#include "gui/containers/GUIDialogWindow.h"
#include "gui/containers/GUIGroupComponent.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUILabel.h"
#include "gui/text/Hint.h"
#include "tests/support/GuiTest.h"

using namespace OV;
using namespace TestDesktop;
namespace Colours = juce::Colours;

namespace
{
using Rect = juce::Rectangle<int>;

// Smoothed glyph edges blend into the background, so text is searched for with a far wider
// tolerance than the default of 8 in find.
constexpr int textTolerance = 110;
// The regions are two 40 by 40 cells side by side, in the order in which addLayers passes red and
// blue to makeSheet.
const ImageReference redSprite { "sheet", { 0, 0, 40, 40 } }, blueSprite { "sheet", { 40, 0, 40, 40 } };

// The names given here are the ones the descriptors use: "sheet" in the two sprites, "svg" in the
// drawing test and "text" in label and providedImage. Renaming one means changing it there too.
void addLayers (GuiFixture::Description& d)
{
    d.addSheet ("sheet", GuiFixture::makeSheet ({ Colours::red, Colours::blue }));
    d.addSvg ("svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
                          <rect width="40" height="40" fill="#ffff00"/></svg>)");
    d.addTarget ("text");
}

GroupComponentDescriptor group (const juce::String& name, Rect bounds, const juce::String& parent = {})
{
    return { { .name = name, .layout = fixedLayout (bounds), .parent = parent } };
}

ImageDescriptor image (const juce::String& name, Rect bounds, ImageReference sprite, const juce::String& parent = {})
{
    return { { .name = name, .layout = fixedLayout (bounds), .parent = parent, .images = { std::move (sprite) } } };
}

LabelDescriptor
label (const juce::String& name, Rect bounds, std::vector<juce::String> lines, const juce::String& parent = {})
{
    // The region in the text target is the label's size moved to the origin and doubled, which
    // leaves room for a scale of 2, the highest set here. Bounds of { 50, 10, 80, 20 } ask for {
    // 0, 0, 160, 40 }.
    return { { .name = name,
               .layout = fixedLayout (bounds),
               .parent = parent,
               .images = { { "text", bounds.withZeroOrigin() * 2 } } },
             std::move (lines) };
}

/// A cyan picture of 30 by 20 at the display scale.
ImageDescriptor providedImage (juce::Point<int> position, int& calls)
{
    ImageDescriptor record { { .name = "provided", .layout = fixedLayout (Rect (30, 20) + position) } };

    // Both closures hold references, to the widget and to the caller's counter, so the counter has
    // to live as long as the provider can be called.
    record.configure = [&calls] (GUIImage& widget)
    {
        widget.imageProvider = [&] (juce::Image& picture, juce::String& target, juce::Point<int>&)
        {
            // The provider works in physical pixels: 30 by 20 becomes 60 by 40 at a display scale
            // of 2.
            const auto pixels = (Rect (30, 20).toFloat() * widget.editor->getDisplayScale()).toNearestInt();
            picture = juce::Image (juce::Image::ARGB, pixels.getWidth(), pixels.getHeight(), false);
            // The image is created without being cleared, so its pixels are undefined until this
            // fill.
            picture.clear (pixels, Colours::cyan);
            target = "text";
            ++calls;
        };
    };

    return record;
}

class BasicWidgets : public GuiTest
{
protected:
    // Captures the whole window anew on each call, so the result reflects the state at that
    // moment. An empty rectangle means that the colour was not found.
    Rect find (juce::Colour colour, int tolerance = 8) { return findColour (window->capture(), colour, tolerance); }

    GUIDialogWindow& addDialog()
    {
        return *editor().addAndInit (DialogWindowDescriptor {
            { .name = "dialog", .layout = fixedLayout ({ 240, 120 }) }, juce::Colour (0xff202428), "Title" });
    }

    // Key presses sent by a test have to reach the dialog, so this clicks its content and waits
    // until its peer has the focus. The fatal assertion needs a function returning void, and a
    // failure leaves this helper but not the calling test.
    void openAndFocus (GUIDialogWindow& dialog, bool modal)
    {
        dialog.open (modal);
        capture (dialog.content);
        window->click (dialog.content);
        ASSERT_TRUE (waitUntil ([&] { return dialog.getWindow()->getPeer()->isFocused(); }));
    }
};
} // namespace

TEST_F (BasicWidgets, AGroupClipsMovesAndHidesItsChildren)
{
    open (
        [] (Description& d)
        {
            addLayers (d);
            d.add (group ("outer", { 10, 20, 300, 200 }));
            // Clipping is switched on for the inner group alone, so that "clipped" can be compared
            // with "free", whose ancestor does not clip.
            d.add (group ("inner", { 100, 50, 30, 30 }, "outer")).configure = [] (auto& g) { g.clipChildren = true; };
            d.add (image ("clipped", { 20, 15, 20, 20 }, redSprite, "inner"));
            d.add (image ("free", { 20, 20, 20, 20 }, blueSprite, "outer")).configure = [] (auto& i)
            { i.ownVisibility = true; };
        });

    // The inner group lies at 10 + 100 and 20 + 50, and its 30 by 30 area limits the child. The
    // sprite starts at (130, 85) and would end at (150, 105), but the group ends at (140, 100),
    // which leaves 10 by 15 pixels.
    EXPECT_EQ (get ("clipped").getVisibleArea(), Rect (110, 70, 30, 30));
    EXPECT_EQ (get ("free").getVisibleArea(), Rect (400, 300));
    EXPECT_EQ (find (Colours::red), Rect (130, 85, 10, 15));

    auto& outer = get ("outer");
    // The group moves from x = 10 to x = 50 with y unchanged, so the red remainder has to move by
    // 40 as well, from 130 to 170, with its size still cut to 10 by 15.
    outer.getComponent()->setTopLeftPosition (50, 20);
    outer.updateOpenGLBounds (false);
    EXPECT_EQ (find (Colours::red), Rect (170, 85, 10, 15));

    outer.setVisible (false, 0);
    // Joining the two with "or" makes the check fail if either group is still visible.
    EXPECT_FALSE (outer.isVisible() || get ("inner").isVisible());
    EXPECT_TRUE (find (Colours::red).isEmpty());
    // This child has ownVisibility set and so stays on screen when its parent is hidden. Its place
    // is 50 + 20 and 20 + 20 after the move.
    EXPECT_EQ (find (Colours::blue), Rect (70, 40, 20, 20));

    editor().addAndInit (image ("late", { 20, 20 }, redSprite, "outer"));
    EXPECT_TRUE (find (Colours::red).isEmpty()) << "a newcomer takes its parent's visibility";
}

TEST_F (BasicWidgets, AGroupReportsTheMouseAndPassesTheWheelOn)
{
    open (
        [] (Description& d)
        {
            d.add (group ("outer", { 10, 10, 300, 200 }));
            d.add (group ("inner", { 50, 50, 100, 100 }, "outer"));
        });

    Receiver receiver;
    // Repeated events are dropped, so the log holds the order in which each kind first occurred.
    // The presses of the double click therefore add no second "down" or "up".
    juce::StringArray log;
    auto& inner = get<GUIGroupComponent> ("inner").groupComp;
    // The signals carry different arguments, so the handler accepts any list and ignores it. The
    // name is copied into the handler, while the log is shared by reference.
    const auto record = [&] (auto& signal, const char* name)
    { signal.connect (&receiver, [&log, name] (auto&&...) { log.addIfNotAlreadyThere (name); }); };

    record (inner.onMouseEnter, "enter");
    record (inner.onMouseDown, "down");
    record (inner.onMouseDrag, "drag");
    record (inner.onMouseUp, "up");
    record (inner.onMouseDoubleClick, "double");
    record (inner.onMouseWheel, "wheel");
    // The outer group is connected under a name of its own, which shows that one wheel turn over
    // the inner group is reported there first and then by its parent.
    record (get<GUIGroupComponent> ("outer").groupComp.onMouseWheel, "outer-wheel");
    record (inner.onMouseExit, "exit");

    window->drag ("inner", { 20, 0 });
    window->doubleClick ("inner");
    window->turnWheel ("inner", 1);
    window->moveMouseAway();
    EXPECT_EQ (log.joinIntoString (" "), "enter down drag up double wheel outer-wheel exit");
}

TEST_F (BasicWidgets, ImagesShowSpritesDrawingsAndProvidedPictures)
{
    // The same expectations have to hold with and without OpenGL. The counter starts at zero for
    // each round because each round opens a new editor with a new provider.
    for (const auto withOpenGL : { true, false })
    {
        SCOPED_TRACE (withOpenGL);
        int calls = 0;

        open (
            [&] (Description& d)
            {
                d.sizeSpec->useOpenGL = withOpenGL;
                addLayers (d);
                d.add (image ("sprite", { 10, 10, 20, 20 }, blueSprite));
                d.add (image ("drawing", { 50, 10, 20, 20 }, { "svg" }));
                d.add (providedImage ({ 90, 10 }, calls));
            });

        for (const auto scale : { 1, 2 })
        {
            window->setScale ((float) scale);
            editor().resized();

            const auto picture = window->capture ({ 150, 50 });
            EXPECT_EQ (findColour (picture, Colours::blue, 100), Rect (10, 10, 20, 20) * scale);
            EXPECT_EQ (findColour (picture, Colours::yellow, 100), Rect (50, 10, 20, 20) * scale);
            EXPECT_EQ (findColour (picture, Colours::cyan, 100), Rect (90, 10, 30, 20) * scale);
            // The count accumulates over the loop: one call after scale 1, two after scale 2. It
            // equals the scale only because the scales run in this order, and a further call for
            // an unchanged scale would break it.
            EXPECT_EQ (calls, scale) << "once for each scale";
        }

        for (const auto* name : { "sprite", "drawing", "provided" })
            editor().removeElement (name);

        // One capture is taken after all three removals and searched for each colour, so a picture
        // left behind by any kind of source is found.
        const auto picture = window->capture ({ 150, 50 });

        for (const auto colour : { Colours::blue, Colours::yellow, Colours::cyan })
            EXPECT_TRUE (findColour (picture, colour, 100).isEmpty());
    }
}

TEST_F (BasicWidgets, ImagesAndLabelsFadeWithTheirGroup)
{
    open (
        [] (Description& d)
        {
            addLayers (d);
            d.add (group ("group", { 200, 100 }));
            d.add (image ("picture", { 10, 10, 20, 20 }, redSprite, "group"));
            d.add (label ("label", { 50, 10, 80, 20 }, { "Fading" }, "group"));
        });

    // The picture covers 10 to 30 on both axes in a group at the origin, so (20, 20) is its
    // centre. A value of 255 means fully shown and 0 means gone.
    const auto redness = [this] { return window->getPixel ({ 20, 20 }).getRed(); };

    // The fade is made very long so that the checks catch it near its start: red has dropped below
    // 250 but is still above 100. The label counts as visible while the fade is running.
    get ("group").setVisible (false, 20000);
    ASSERT_TRUE (waitUntil ([&] { return redness() < 250; }));
    EXPECT_GT (redness(), 100);
    EXPECT_TRUE (get ("label").isVisible());

    get ("group").setVisible (false, 1);
    EXPECT_FALSE (get ("label").isVisible()) << "a fade shorter than a frame is immediate";
    EXPECT_EQ (redness(), 0);

    get ("group").setVisible (true, 50);
    EXPECT_TRUE (waitUntil ([&] { return redness() == 255; }));

    // With a duration of zero the next capture must already be empty, so nothing is awaited here.
    // The white search covers the label's text as well as the picture.
    get ("group").setVisible (false, 0);
    EXPECT_EQ (redness(), 0);
    EXPECT_TRUE (find (Colours::white, textTolerance).isEmpty());
}

TEST_F (BasicWidgets, ALabelStacksItsLinesInTheMiddle)
{
    open (
        [] (Description& d)
        {
            addLayers (d);
            d.add (label ("tight", { 10, 10, 100, 30 }, { "One", "Two", "Three" }));
            d.add (label ("roomy", { 120, 10, 100, 40 }, { "One", "Two" })).configure = [] (GUILabel& l)
            { l.setFont (l.getFontOptions().withHeight (10.0f)); };
            d.add (label ("blank", { 230, 10, 100, 20 }, {}));
        });

    // Each line of text is a child component of myLabel, so its bounds are relative to the label
    // and not to the window.
    const auto line = [this] (const char* name, int index)
    { return get<GUILabel> (name).myLabel.getChildComponent (index)->getBounds(); };

    // Three lines share a height of 30, so each gets 10 and the third starts at 20.
    EXPECT_EQ (line ("tight", 2), Rect (0, 20, 100, 10));
    // Lines of 12 fit twice into 40 and leave 16 over, which is split evenly: the first line
    // starts at 8 and the second at 8 + 12 = 20.
    EXPECT_EQ (line ("roomy", 0), Rect (0, 8, 100, 12));
    EXPECT_EQ (line ("roomy", 1), Rect (0, 20, 100, 12));
    // A label given no lines reports one empty line rather than an empty list.
    EXPECT_EQ (get<GUILabel> ("blank").getText(), std::vector<juce::String> { "" });

    get<GUILabel> ("blank").setText ({ "Two", "lines" });
    // Two lines in a label 20 high get 10 each, so white spanning more than 12 rows proves that
    // both were drawn.
    EXPECT_GT (findColour (window->capture ({ 230, 0, 100, 40 }), Colours::white, textTolerance).getHeight(), 12);
    window->savePicture ("labels");
}

TEST_F (BasicWidgets, ALabelRepaintsAndKeepsItsTextWhileOthersComeAndGo)
{
    open (
        [] (Description& d)
        {
            addLayers (d);
            d.add (label ("label", { 10, 10, 120, 24 }, { "HH" }));
        });

    auto& widget = get<GUILabel> ("label");
    const auto shortText = find (Colours::white, textTolerance);
    ASSERT_FALSE (shortText.isEmpty());

    // Passing false holds back the repaint, so the capture still shows the two letters. The new
    // text appears with the justification and colour changes that follow.
    widget.setText ({ "HHHH" }, false);
    EXPECT_EQ (find (Colours::white, textTolerance), shortText);

    widget.setJustification (juce::Justification::right);
    widget.setColour (Colours::lime);
    const auto longText = find (Colours::lime, textTolerance);
    EXPECT_GT (longText.getWidth(), shortText.getWidth() + 10);
    // The label starts at 10 and is 120 wide, so right-aligned text ends near 130. The tolerance
    // of 2 allows for the space beside the last letter.
    EXPECT_NEAR (longText.getRight(), 130, 2);
    EXPECT_TRUE (find (Colours::white, textTolerance).isEmpty());

    // The newcomer asks for 600 by 120 in the same text target. Neither its arrival nor its
    // removal may disturb the first label's pixels, which is why the lime rectangle has to match
    // exactly both times.
    editor().addAndInit (label ("other", { 10, 100, 300, 60 }, { "Other" }));
    EXPECT_EQ (find (Colours::lime, textTolerance), longText);
    EXPECT_FALSE (find (Colours::white, textTolerance).isEmpty());

    editor().removeElement ("other");
    EXPECT_EQ (find (Colours::lime, textTolerance), longText);
    EXPECT_TRUE (find (Colours::white, textTolerance).isEmpty());
}

TEST_F (BasicWidgets, ALabelWithAHintSeesTheMouseAndCanBeEdited)
{
    open (
        [] (Description& d)
        {
            addLayers (d);
            d.add (label ("label", { 10, 50, 120, 24 }, { "Name" }));
        });

    auto& widget = get<GUILabel> ("label");
    Receiver receiver;
    int doubleClicks = 0;
    widget.onDoubleClick.connect (&receiver, [&] { ++doubleClicks; });

    // Without a hint the label does not report the double click. The mouse is then moved away so
    // that the next double click enters the label afresh.
    window->doubleClick ("label");
    EXPECT_EQ (doubleClicks, 0);
    window->moveMouseAway();

    widget.setHint (std::make_unique<Hint> (widget, Rect (0, -30, 100, 20), "text",
                                            std::vector<juce::String> { "Help" }, "", 1, Colours::blue,
                                            Colours::white));
    window->doubleClick ("label");
    EXPECT_EQ (doubleClicks, 1);
    // The hint comes and goes with some delay, so both changes are awaited. Blue is used by
    // nothing else on screen and therefore identifies it.
    EXPECT_TRUE (waitUntil ([this] { return ! find (Colours::blue).isEmpty(); }));
    window->moveMouseAway();
    EXPECT_TRUE (waitUntil ([this] { return find (Colours::blue).isEmpty(); }));

    juce::TextEditor* field = nullptr;
    juce::String typed;
    // The handler for the closing reads the field through this pointer, so the editor must have
    // been shown first. Because the text is appended, a second closing signal would double it and
    // fail the comparison.
    widget.onEditorShown.connect (&receiver, [&] (juce::TextEditor& shown) { field = &shown; });
    widget.onEditorClosed.connect (&receiver, [&] { typed += field->getText(); });
    widget.showEditor();
    typeText ("New 1,5");
    pressKey ("Return");
    window->settle();
    EXPECT_EQ (typed, "New 1,5");
}

TEST_F (BasicWidgets, ADialogIsPaintedByJuceAtTheEditorsScale)
{
    for (const auto scale : { 1, 2 })
    {
        // A new editor is opened for each scale, so the dialog is built at that scale rather than
        // adapted to it afterwards.
        open (addLayers, (float) scale);
        auto& dialog = addDialog();
        editor().addAndInit (group ("panel", { 240, 120 }, "dialog"));
        editor().addAndInit (image ("picture", { 10, 10, 20, 20 }, redSprite, "panel"));
        editor().addAndInit (label ("label", { 40, 10, 190, 20 }, { "Sharp text in a dialog" }, "panel"));
        dialog.open (false);
        editor().resized();

        // Children of a dialog are drawn without OpenGL although the descriptors are the same as
        // those used in the editor.
        EXPECT_FALSE (get ("label").usesOpenGL || get ("picture").usesOpenGL);
        EXPECT_EQ (dialog.content.getY(), dialog.getWindow()->getContentComponentBorder().getTop());

        const auto picture = capture (dialog.content);
        EXPECT_EQ (picture.getBounds(), Rect (240, 120) * scale);
        EXPECT_EQ (findColour (picture, Colours::red, 100), Rect (10, 10, 20, 20) * scale);
        EXPECT_GT (findColour (picture, Colours::white, textTolerance).getWidth(), 90 * scale);
        // The dialog has to open centred over the editor, within 4 units on the screen.
        EXPECT_LT (dialog.getWindow()->getPeer()->getBounds().getCentre().getDistanceFrom (window->toScreen (editor())),
                   4);

        const auto* text = dynamic_cast<juce::ImageComponent*> (get<GUILabel> ("label").myLabel.getChildComponent (0));
        // The line's image must have the physical size, 380 by 40 at scale 2. An image of 190 by
        // 20 stretched to that size would look blurred.
        EXPECT_EQ (text->getImage().getBounds(), Rect (190, 20) * scale);
        savePicture (capture (*dialog.getWindow()), "dialog-" + juce::String (scale));
    }
}

TEST_F (BasicWidgets, ADialogClosesOnceWithItsChildren)
{
    open (addLayers);
    Receiver receiver;
    int closed = 0;

    const std::function<void (GUIDialogWindow&)> ways[] { [] (auto&) { pressKey ("Escape"); },
                                                          [this] (auto& dialog)
                                                          { window->click (*dialog.getWindow()->getCloseButton()); },
                                                          [] (auto& dialog)
                                                          {
                                                              dialog.escapeKeyCloses = false;
                                                              pressKey ("Escape");
                                                          },
                                                          [] (auto& dialog)
                                                          {
                                                              dialog.keyCallback = [&dialog] (const juce::KeyPress& key,
                                                                                              juce::Component*)
                                                              {
                                                                  // Closing twice in a row from within the key handler
                                                                  // must still send onClosed once, or the total below
                                                                  // would exceed 4.
                                                                  dialog.closeWindow();
                                                                  dialog.closeWindow();
                                                                  return key == juce::KeyPress::returnKey;
                                                              };
                                                              pressKey ("Return");
                                                          } };

    for (const auto& closeIt : ways)
    {
        // Each round reuses the names "dialog" and "label", so the wait at the end of the round
        // has to see the old elements gone before these are added again.
        auto& dialog = addDialog();
        editor().addAndInit (label ("label", { 100, 20 }, { "Text" }, "dialog"));
        dialog.onClosed.connect (&receiver, [&] { ++closed; });
        openAndFocus (dialog, true);

        closeIt (dialog);
        // An empty list shows that the label went with its parent. On failure the count of
        // closings so far is printed, which helps to tell which way was being tried.
        EXPECT_TRUE (waitUntil ([this] { return editor().getElements().empty(); }, 3000)) << closed;
    }

    EXPECT_EQ (closed, 4);

    // The editor goes while the removal is still on its way.
    auto& last = addDialog();
    last.onClosed.connect (&receiver, [&] { ++closed; });
    last.open (true);
    last.closeWindow();
    close();
    // Events still queued are handled after the editor has gone. The count staying at 4 shows that
    // this last closing is not reported, and no modal state may be left behind.
    handlePendingEvents();
    EXPECT_EQ (closed, 4);
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
}

TEST_F (BasicWidgets, ResizingADialogLaysItsChildrenOutAgain)
{
    open ({});
    auto& dialog = addDialog();
    // The dialog is added first because this layout reads its content, and the group names it as
    // its parent. Reading the bounds at layout time lets the group follow a later resize.
    editor().addAndInit (
        GroupComponentDescriptor { { .name = "fill",
                                     .layout = [&] (int, auto&) { return dialog.content.getLocalBounds(); },
                                     .parent = "dialog" } });
    dialog.open (false);

    Receiver receiver;
    int resizes = 0;
    // Connecting after the dialog has opened keeps any resize during opening out of the count.
    dialog.onResized.connect (&receiver, [&] { ++resizes; });

    auto* opened = dialog.getWindow();
    // Opening an open dialog again keeps its window and does not turn it modal, even though true
    // is passed.
    dialog.open (true);
    EXPECT_EQ (dialog.getWindow(), opened);
    EXPECT_FALSE (opened->isCurrentlyModal());

    // A move alone must not count as a resize.
    opened->setTopLeftPosition (700, 500);
    EXPECT_EQ (resizes, 0);
    opened->setContentComponentSize (300, 200);
    EXPECT_EQ (resizes, 1);
    EXPECT_EQ (get ("fill").getBounds(), Rect (300, 200));
}
