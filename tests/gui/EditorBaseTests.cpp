/*
 * Tests the editor that owns the widgets: building and layout from a description, removal, refresh
 * timing, scaling, size limits, answers to the host, and opening and closing beside other threads.
 * Small groups serve where only bounds or order matter, and a probe widget runs callbacks supplied
 * by the test where the moment of an update or a destruction matters. Many callbacks refer to
 * local variables of a test, so the editor must be closed, or the callback finished with, before
 * those variables go.
 */
#include "gui/base/ResizeCorner.h"
#include "gui/containers/GUIGroupComponent.h"
#include "gui/images/GUIImage.h"
#include "gui/text/GUILabel.h"
#include "tests/support/GuiTest.h"

#include <thread>

using namespace OV;
using namespace TestDesktop;

namespace
{
using Rect = juce::Rectangle<int>;
using Names = std::vector<juce::String>;

/// A widget that does what the test tells it to.
class Probe;

// Names the widget class that the editor builds from this record. Probe is declared beforehand
// because record and widget refer to each other.
struct ProbeDescriptor : GUIElementDescriptor
{
    using Widget = Probe;
};

// Its callbacks may be left empty, in which case the call does nothing. The destructor's callback
// runs while the probe's own members still exist, so it may call back into the editor.
class Probe : public GUIElement
{
public:
    Probe (const ProbeDescriptor& record, PluginEditorCommons* owner) : GUIElement (owner, record)
    {
        components.push_back (&component);
    }

    ~Probe() override { juce::NullCheckedInvocation::invoke (onDestroyed); }

    void update() override { juce::NullCheckedInvocation::invoke (onUpdate); }
    juce::Component* getComponent() override { return &component; }
    int getParameterIndex (juce::Component*) override { return parameter; }

    juce::Component component;
    std::function<void()> onUpdate, onDestroyed;
    // The value -1 stands for a component that controls no parameter.
    int parameter = -1;
};

// Supplies a 10 by 10 layout when the record has none, so tests about names, layers or order can
// leave it out.
GroupComponentDescriptor group (GUIElementDescriptor common)
{
    if (! common.layout)
        common.layout = fixedLayout ({ 10, 10 });

    return { std::move (common) };
}

// Places the group at the right edge of the other element, which makes its x show whether that
// element was laid out first.
GroupComponentDescriptor rightOf (const juce::String& name, const juce::String& other)
{
    return group ({ name, { other }, [] (int, const LayoutReferences& references) {
                       return Rect (references[0]->getBounds().getRight(), 0, 10, 10);
                   } });
}

void describeResizable (GuiFixture::Description& d)
{
    *d.sizeSpec = { .sizes = { { 400, 200 }, { 800, 600 } }, .fixedSize = false };
    d.add (
        group ({ "all", { "" }, [] (int, const LayoutReferences& r) { return r[0]->getBounds().withZeroOrigin(); } }));
}

// Both images have twice the pixels of the area they fill: 40 for 20 in the picture, 160 by 40 for
// 80 by 20 in the label.
void describePictureAndText (GuiFixture::Description& d)
{
    d.addSheet ("sheet", GuiFixture::makeSheet ({ juce::Colours::red }));
    d.addTarget ("text");
    d.add (ImageDescriptor {
        { .name = "picture", .layout = fixedLayout ({ 20, 20, 20, 20 }), .images = { { "sheet", { 40, 40 } } } } });
    d.add (LabelDescriptor {
        { .name = "label", .layout = fixedLayout ({ 60, 20, 80, 20 }), .images = { { "text", { 160, 40 } } } },
        { "HIGH" } });
}

class EditorBase : public GuiTest
{
protected:
    // Brings the probe fully to life in an editor that is already open. The editor owns it, so the
    // reference is valid until the element is removed.
    Probe& addProbe (const juce::String& name, const juce::String& parent = {})
    {
        return *editor().addAndInit (
            ProbeDescriptor { { .name = name, .layout = fixedLayout ({ 10, 10 }), .parent = parent } });
    }

    Names getNames() const
    {
        Names names;

        for (const auto& entry : editor().getElements())
            names.push_back (entry.first);

        return names;
    }
};

using EditorThreads = EditorBase;
} // namespace

TEST_F (EditorBase, LaysSiblingsOutAfterThoseTheyReferToAndSkipsCircles)
{
    open (
        [] (Description& d)
        {
            // Described in the reverse of the order needed: c ends at 110, so b spans 110 to 120
            // and a starts at 120. Layout in the order of description would put a elsewhere.
            d.add (rightOf ("a", "b"));
            d.add (rightOf ("b", "c"));
            d.add (group ({ .name = "c", .layout = fixedLayout ({ 100, 0, 10, 10 }) }));
            // These two wait for each other, so neither can be laid out, and the attempt has to
            // end. A reference to a name that does not exist is no such obstacle.
            d.add (rightOf ("hen", "egg"));
            d.add (rightOf ("egg", "hen"));
            d.add (rightOf ("orphan", "nobody"));
        });

    EXPECT_EQ (get ("a").getBounds().getX(), 120);
    EXPECT_FALSE (get ("hen").isLaidOut());
    EXPECT_TRUE (get ("orphan").isLaidOut());

    editor().removeElement ("b");
    get ("a").layout();
    EXPECT_EQ (get ("a").getBounds().getX(), 0) << "a removed element counts as empty";
}

TEST_F (EditorBase, KeepsTheFirstOfANameAndStacksByLayer)
{
    open (
        [] (Description& d)
        {
            // Described before the group of the same name, so that the order of kinds, not that of
            // the description, must decide which one keeps it.
            d.add (LabelDescriptor { { .name = "twice", .layout = fixedLayout ({}) } });
            d.add (group ({ .name = "twice" }));
            d.add (group ({ .name = "a", .layer = 3 }));
            d.add (group ({ .name = "b", .layer = 1 }));
            d.add (group ({ .name = "c", .layer = 1 }));
        });

    auto* first = editor().findElement<GUIGroupComponent> ("twice");
    EXPECT_NE (first, nullptr) << "groups are built before labels";
    EXPECT_EQ (editor().findElement<GUILabel> ("twice"), nullptr);
    // Adding a name that is taken returns the element that has it and builds nothing new.
    EXPECT_EQ (editor().add (group ({ .name = "twice" })), first);

    // Child 0 is at the back in JUCE. Layer 3 puts a in front although it was described before b
    // and c, which share layer 1 and keep their order.
    int position = 0;

    for (const auto* name : { "twice", "b", "c", "a" })
        EXPECT_EQ (editor().getIndexOfChildComponent (get (name).components[0]), position++) << name;
}

TEST_F (EditorBase, InvalidatesAndRemovesWholeSubtrees)
{
    open ({});
    Names destroyed;

    // The tree is a with children b and d, and c below b, while z stands apart. The name is copied
    // into the callback, which runs long after this loop has ended.
    for (const auto& [name, parent] : { std::pair { "a", "" }, { "b", "a" }, { "c", "b" }, { "d", "a" }, { "z", "" } })
        addProbe (name, parent).onDestroyed = [&destroyed, own = name] { destroyed.emplace_back (own); };

    // With this flag the element itself keeps its layout and everything below it loses its own.
    editor().invalidateLayout (&get ("a"), true);
    EXPECT_TRUE (get ("a").isLaidOut() && get ("z").isLaidOut());
    EXPECT_FALSE (get ("b").isLaidOut() || get ("c").isLaidOut());

    editor().removeElement ("a", true);
    // Children go before their parent: c, then b, then d. The element that was named stays, with
    // an empty list of children.
    EXPECT_EQ (destroyed, (Names { "c", "b", "d" }));
    EXPECT_EQ (getNames(), (Names { "a", "z" }));
    EXPECT_TRUE (get ("a").children.empty());
    // The probes a and z still have callbacks that write to the local list, so they must be
    // destroyed while it exists.
    close();
}

TEST_F (EditorBase, ElementsComeAndGoDuringARefreshAndFromDestructors)
{
    open ({});

    for (const auto* name : { "a", "b", "c", "d", "e" })
        addProbe (name);

    // A chain within one refresh: updating a destroys b, whose destructor removes c, while the
    // editor is still walking through its elements. The walk must survive losing elements it has
    // not reached and gaining a new one.
    get<Probe> ("b").onDestroyed = [this] { editor().removeElement ("c"); };
    // This can run on later refreshes too, when b is already gone and aa exists, so both calls
    // have to tolerate repetition.
    get<Probe> ("a").onUpdate = [this]
    {
        editor().removeElement ("b");
        addProbe ("aa");
    };
    // Removing itself at once would destroy the probe inside its own update, so the removal is
    // posted.
    get<Probe> ("d").onUpdate = [this] { get ("d").removeLater(); };

    // A posted removal is meant for the element, not for its name.
    get ("e").removeLater();
    editor().removeElement ("e");
    addProbe ("e");

    window->settle();
    EXPECT_EQ (getNames(), (Names { "a", "aa", "e" }));

    auto ran = false;
    // Closing must drop what was posted. The callback writes to a local variable and would
    // otherwise run when the pending events are handled.
    editor().post ([&] { ran = true; });
    close();
    handlePendingEvents();
    EXPECT_FALSE (ran);
}

TEST_F (EditorBase, RefreshesOncePerFrameAndPacesASoftwareRenderer)
{
    std::uint64_t updates = 0;
    processor.onUpdate = [&] { ++updates; };

    {
        // The caller owns what createEditor returns. A timer tick on an editor that was never
        // shown must not refresh anything.
        const std::unique_ptr<juce::AudioProcessorEditor> neverShown (processor.createEditor());
        dynamic_cast<PluginEditorCommons&> (*neverShown).timerCallback();
        EXPECT_EQ (updates, 0u);
    }

    open ({});
    const auto start = juce::Time::getMillisecondCounterHiRes();
    window->waitForFrames (30);
    // Thirty frames at 60 per second last about 500 ms. The bound of 350 ms leaves room for jitter
    // but fails if frames are drawn without a pause.
    EXPECT_GT (juce::Time::getMillisecondCounterHiRes() - start, 350.0);
    EXPECT_GT (updates, 0u);

    // While no frame can be drawn, at most the refresh for the last one is still due.
    const std::scoped_lock lock (editor().renderLock);
    // Read after taking the lock, when no further frame can begin. The ticks then span at least
    // 100 ms, enough for several refreshes if they did not depend on frames.
    const auto before = updates;

    for (int tick = 0; tick < 20; ++tick)
    {
        juce::Thread::sleep (5);
        editor().timerCallback();
    }

    EXPECT_LE (updates, before + 1);
}

TEST (FramePacer, PacesOnlyWhatIsNotSynchronised)
{
    // Each case holds the renderer, the time to draw a frame, the expected frame rate and the
    // expected refreshes in a second. The first runs at a plausible display rate and is left
    // alone, the second is far too fast to be synchronised, and the third is a software renderer,
    // which is paced whatever its speed.
    const std::tuple<const char*, double, double, int> cases[] { { "Some graphics card", 1000.0 / 240, 240.0, 200 },
                                                                 { "Some graphics card", 0.5, 60.0, 60 },
                                                                 { "llvmpipe (256 bits)", 6.0, 60.0, 60 } };

    for (const auto& [renderer, drawingMs, framesPerSecond, refreshesPerSecond] : cases)
    {
        FramePacer pacer;
        pacer.contextCreated (renderer);
        auto now = 0.0;

        // Time is simulated: the delay that scheduleFrame asks for is added before the frame
        // starts and the drawing time after it, so nothing really waits.
        for (int frame = 0; frame < 100; ++frame, now += drawingMs)
            pacer.frameStarted (now += pacer.scheduleFrame (now));

        int refreshes = 0;

        // Starts after the last simulated frame, since 100 frames at 60 per second end near 1667
        // ms. Polling every 5 ms gives 200 chances in the second, which is why the 240 Hz case
        // expects 200 refreshes.
        for (int ms = 5000; ms < 6000; ms += 5)
            refreshes += pacer.takeDueRefresh (ms) ? 1 : 0;

        EXPECT_NEAR (pacer.getFramesPerSecond(), framesPerSecond, 0.01) << drawingMs;
        EXPECT_EQ (refreshes, refreshesPerSecond) << drawingMs;
    }
}

TEST_F (EditorBase, DrawsTheSameAtEveryScaleAndInANewContext)
{
    open (describePictureAndText);

    // Ends at 1.0, because the comparisons after the loop use unscaled positions.
    for (const auto scale : { 0.75f, 2.0f, 3.0f, 1.0f })
    {
        SCOPED_TRACE (scale);
        window->setScale (scale);
        const auto picture = window->capture ({ 160, 60 });
        // Dividing by the scale returns to the editor's own units, so one set of expected values
        // serves every scale. The tolerances allow for smoothed edges of the glyphs.
        const auto text = findColour (picture, juce::Colours::white, 150).toFloat() / scale;

        EXPECT_EQ (findColour (picture, juce::Colours::red), (Rect (20, 20, 20, 20).toFloat() * scale).toNearestInt());
        EXPECT_NEAR (text.getX(), 61.0f, 1.5f);
        EXPECT_NEAR (text.getCentreY(), 30.0f, 1.5f);
        EXPECT_NEAR (text.getWidth(), 25.0f, 3.0f);
    }

    const auto text = findColour (window->capture(), juce::Colours::white, 150);
    // Textures die with their context, so the picture and the text must both be uploaded again to
    // look the same.
    window->recreateContext();
    EXPECT_EQ (findColour (window->capture(), juce::Colours::white, 150), text);
    EXPECT_EQ (window->getPixel ({ 30, 30 }), juce::Colours::red);
}

TEST_F (EditorBase, TakesItsSizeFromTheStateOrTheLastEditor)
{
    open ({});
    editor().setSize (500, 320);
    open ({});
    EXPECT_EQ (editor().getLocalBounds(), Rect (500, 320));

    juce::XmlElement saved ("State");
    processor.getStateHandler().toXml (saved);

    // Usable widths are restored. Zero, negative, non-numeric, tiny and huge ones fall back to the
    // default of 400.
    for (const auto& [width, expected] : { std::pair { "640", 640 },
                                           { "0", 400 },
                                           { "-5", 400 },
                                           { "wide", 400 },
                                           { "1", 400 },
                                           { "2000000000", 400 } })
    {
        close();
        // Clears the size left by the last editor, which would otherwise serve in place of the
        // restored state.
        processor.editorBounds = {};
        // The quotes are part of the search text, so a longer number that contains 500 is not
        // altered.
        processor.getStateHandler().restoreFromXml (
            *juce::parseXML (saved.toString().replace ("\"500\"", juce::String (width).quoted())));
        open ({});
        EXPECT_EQ (editor().getWidth(), expected) << width;
    }
}

TEST_F (EditorBase, TheCornerResizesWithinTheLimits)
{
    open (describeResizable);
    const auto dragCorner = [this] (juce::Point<int> distance)
    {
        // Presses 3 pixels inside the bottom right corner, wherever earlier drags have put it.
        window->drag ({ editor().getWidth() - 3, editor().getHeight() - 3 }, distance);
        window->settle();
        return get ("all").getBounds();
    };

    EXPECT_EQ (dragCorner ({ 100, 10 }), Rect (500, 210));
    // Asks for 1100 by 810 and is held at the maximum; the next drag asks for 100 by 100 and is
    // held at the minimum.
    EXPECT_EQ (dragCorner ({ 600, 600 }), Rect (800, 600));
    EXPECT_EQ (dragCorner ({ -700, -500 }), Rect (400, 200));

    editor().getGUIDescription()->sizeSpec->keepAspectRatio = true;
    // The height asked for, 240, would need a width of 480 at the ratio of 2 to 1, while the width
    // is held at 400. The result lies halfway between 400 by 200 and 480 by 240.
    EXPECT_EQ (dragCorner ({ -50, 40 }), Rect (440, 220));

    ResizeCorner corner (&editor(), nullptr);
    // Without a size there is nothing to hit.
    EXPECT_FALSE (corner.hitTest (0, 0));
    corner.setSize (20, 20);
    // The sensitive part begins a quarter of the height above the diagonal. At 20 by 20 that means
    // x + y of at least 15: (10, 5) is in, (10, 4) is out.
    EXPECT_TRUE (corner.hitTest (0, 15) && corner.hitTest (19, 0) && corner.hitTest (10, 5));
    EXPECT_FALSE (corner.hitTest (0, 14) || corner.hitTest (10, 4) || corner.hitTest (5, 9));
}

TEST_F (EditorBase, AnswersTheHostAndTheProcessor)
{
    const auto isOpen = [this]
    {
        // Stays false unless an open editor answers by setting it through the reference.
        auto answer = false;
        processor.editorOpenQuery.emit (answer);
        return answer;
    };

    open ({});
    EXPECT_TRUE (isOpen());

    auto& knob = addProbe ("knob");
    juce::Colour shown;
    knob.parameter = 7;
    knob.onHighlight = [&] (juce::Colour colour) { shown = colour; };

    EXPECT_EQ (editor().getControlParameterIndex (knob.component), 7);
    EXPECT_EQ (editor().getControlParameterIndex (editor()), -1);

    editor().setControlHighlight ({ 7, true, juce::Colours::red });
    // Concerns another parameter, so the probe must keep the colour of the highlight before it.
    editor().setControlHighlight ({ 8, true, juce::Colours::blue });
    EXPECT_EQ (shown, juce::Colours::red);
    editor().setControlHighlight ({ 7, false, juce::Colours::red });
    EXPECT_EQ (shown, juce::Colours::transparentBlack);

    close();
    EXPECT_FALSE (isOpen());

    using Host = juce::PluginHostType;
    // The first host is recognised by its type alone, the second by its path because its type is
    // unknown. The third shows that a similar path with a later version does not count.
    EXPECT_TRUE (PluginEditorCommons::hostScalesEditor (Host::AvidProTools, {}));
    EXPECT_TRUE (PluginEditorCommons::hostScalesEditor (Host::UnknownHost, "C:/Nuendo 8/Nuendo8.exe"));
    EXPECT_FALSE (PluginEditorCommons::hostScalesEditor (Host::SteinbergCubaseGeneric, "C:/Nuendo 12/Nuendo12.exe"));
}

TEST_F (EditorThreads, OpensAndClosesAtAnyMomentBesideAudioSavingAndAnotherEditor)
{
    processor.describe = describePictureAndText;
    // Runs on the audio thread, so the query is sent while editors connect and disconnect on this
    // one.
    processor.onRender = [this]
    {
        auto isOpen = false;
        processor.editorOpenQuery.emit (isOpen);
    };
    processor.setRateAndBufferSizeDetails (48000.0, 64);
    processor.prepareToPlay (48000.0, 64);

    // A jthread asks its function to stop and joins it on destruction, also when an assertion
    // leaves the test early. The processor belongs to the fixture and so outlives the thread.
    const std::jthread host (
        [this] (std::stop_token stop)
        {
            juce::AudioBuffer<float> audio (2, 64);
            juce::MidiBuffer midi;
            juce::MemoryBlock state;
            audio.clear();

            while (! stop.stop_requested())
            {
                processor.processBlock (audio, midi);
                processor.getStateInformation (state);
                std::this_thread::sleep_for (std::chrono::microseconds (200));
            }
        });

    GuiFixture::Processor neighbour;
    neighbour.describe = describePictureAndText;
    EditorWindow neighbourWindow (neighbour);

    // Closed before its context exists, during its first frames, and while it runs.
    for (const auto& [frames, pauseMs] :
         { std::pair { 0u, 0 }, { 0u, 150 }, { 1u, 0 }, { 2u, 0 }, { 0u, 5 }, { 5u, 0 } })
    {
        const std::unique_ptr<juce::AudioProcessorEditor> created (processor.createEditor());
        auto& shown = dynamic_cast<PluginEditorCommons&> (*created);
        shown.setTopLeftPosition (900, 150);
        shown.addToDesktop (0);
        shown.setVisible (true);

        // A count of 0 is met at once, so those rounds do not wait for drawing.
        ASSERT_TRUE (waitUntil ([&, wanted = frames] { return shown.getFrameCount() >= wanted; }));
        // Changes the text and removes an image just before closing, so that this work may still
        // be pending when the editor goes at the end of the round.
        shown.findElement<GUILabel> ("label")->setText ({ "LOW" });
        shown.removeElement ("picture");

        // Without the message loop the context gets created, but cannot draw its first frame.
        juce::Thread::sleep (pauseMs);
    }

    // The other editor must still draw its picture after its neighbours have released their
    // graphics resources.
    EXPECT_EQ (neighbourWindow.getPixel ({ 30, 30 }), juce::Colours::red);
}
