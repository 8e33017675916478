/*
 * Puts the module's editor into a real X window and checks it from outside, by window geometry,
 * screen pixels and the callbacks that the host receives. The fixture starts one instance, and its
 * waits run the library's message loop until a condition holds. The drag test sends mouse input
 * only once the picture is complete; the other test replaces and rescales the editor while a
 * second thread processes audio.
 */
#include "kernel/QPParameterIds.h"
#include "tests/hosts/RemoteInput.h"
#include "tests/support/EditorRig.h"
#include "tests/support/TestDesktop.h"
#include "tools/host/HostWindow.h"
#include "tools/host/Instance.h"

#include <gtest/gtest.h>

#include <thread>

#include <X11/Xlib.h>

namespace
{
using namespace StandIn;

/// The editor belongs to the library's copy of JUCE, so these tests know it only by what X and the host are told.
struct ModuleEditor : testing::Test
{
    ModuleEditor()
    {
        showHelpPagesAtStart (false);
        instance.start (findLayout ("7.1.4"), 48000);
    }

    bool waitUntil (const std::function<bool()>& condition) const
    {
        const auto deadline = juce::Time::getMillisecondCounter() + 30000;
        auto met = false;
        // The condition is asked before the clock and its answer is kept, so a success at the last
        // moment still counts and false means 30 seconds without one.
        library.dispatchUntil ([&] { return (met = condition()) || juce::Time::getMillisecondCounter() > deadline; });
        return met;
    }

    /// The screen areas of the native windows that the module has put into the host's.
    std::vector<juce::Rectangle<int>> findChildren (const HostWindow& window) const
    {
        Window root = 0, other = 0, *children = nullptr;
        unsigned count = 0;
        XQueryTree (input.getDisplay(), window.getHandle(), &root, &other, &children, &count);
        std::vector<juce::Rectangle<int>> areas;

        for (unsigned i = 0; i < count; ++i)
        {
            XWindowAttributes attributes {};
            int x = 0, y = 0;
            XGetWindowAttributes (input.getDisplay(), children[i], &attributes);
            // The attributes give a position relative to the parent, so the window's origin is
            // translated to the root instead.
            XTranslateCoordinates (input.getDisplay(), children[i], root, 0, 0, &x, &y, &other);

            if (attributes.map_state == IsViewable)
                areas.emplace_back (x, y, attributes.width, attributes.height);
        }

        XFree (children);
        return areas;
    }

    /// Waits until one editor fills this size, right to its far corner, and gives its area on the screen.
    juce::Rectangle<int> waitForPicture (const HostWindow& window, int width, int height) const
    {
        juce::Rectangle<int> area;

        EXPECT_TRUE (waitUntil (
            [&]
            {
                const auto children = findChildren (window);
                // With no editor, or an old one beside its successor, the area is empty and the
                // wait goes on.
                area = children.size() == 1 ? children.front() : juce::Rectangle<int>();

                // The size is compared first, so no pixel is captured from an empty area. A bright
                // pixel three in from the far corner, (997, 557) of 1000 by 560, shows that
                // painting got that far.
                return area.getWidth() == width && area.getHeight() == height
                       && TestDesktop::capture ({ area.getRight() - 3, area.getBottom() - 3, 1, 1 })
                                  .getPixelAt (0, 0)
                                  .getBrightness()
                              > 0.5f;
            }))
            << "the editor is at " << area.toString();

        return area;
    }

    const RemoteInput input;
    ModuleLibrary library;
    Instance instance { library };
    DUZA::Module& module = instance.getModule();
};

TEST_F (ModuleEditor, ADragReachesTheHostAsAGestureWithItsValues)
{
    std::string heard;
    auto lastValue = 0.0f;

    const auto note = [&] (int index, char mark)
    {
        EXPECT_EQ (index, static_cast<int> (QPParam::threshAbove.index));

        // Repeated marks collapse, so a drag that sends many values still reads "<v>", while a
        // second gesture or a late value would lengthen the text.
        if (! heard.ends_with (mark))
            heard += mark;
    };

    instance.onGesture = [&] (int index, bool began) { note (index, began ? '<' : '>'); };
    instance.onValue = [&] (int index, float value) { note (index, 'v'), lastValue = value; };

    const HostWindow window (module, "Drag");
    const auto thresholdKnob = waitForPicture (window, 1000, 560).getPosition().translated (244, 170);

    input.moveMouse (thresholdKnob);
    input.setButton (RemoteInput::left, true);
    input.moveMouse (thresholdKnob.translated (0, 20));
    input.moveMouse (thresholdKnob.translated (0, 40));
    EXPECT_TRUE (waitUntil ([&] { return heard == "<v"; })) << heard;

    input.setButton (RemoteInput::left, false);
    EXPECT_TRUE (waitUntil ([&] { return heard == "<v>"; })) << heard;
    EXPECT_LT (lastValue, 0.7f);
    EXPECT_EQ (lastValue, module.getParameter (QPParam::threshAbove.index));
}

TEST_F (ModuleEditor, KeepsItsScaleAndIsReplacedWhileAudioRuns)
{
    module.setSize ({ 10, 10 });
    module.closeEditor();

    DUZA::Size size { 1, 2 };
    module.constrainSize (size);
    EXPECT_EQ (std::pair (size.width, size.height), std::pair (1000, 560));

    // Destroying the jthread requests the stop and joins. As a local it ends before the fixture's
    // instance, which it uses.
    const std::jthread audioThread (
        [&] (const std::stop_token& stop)
        {
            juce::AudioBuffer<float> audio (12, Instance::blockSize);

            for (; ! stop.stop_requested(); std::this_thread::sleep_for (std::chrono::milliseconds (5)))
            {
                for (int channel = 0; channel < audio.getNumChannels(); ++channel)
                    std::fill_n (audio.getWritePointer (channel), audio.getNumSamples(), 0.5f);

                instance.process (audio, audio.getNumSamples());
            }
        });

    // The window is a temporary that closes at the end of this statement, before the larger one
    // opens. A scale of 0.75 makes 1000 by 560 into 750 by 420.
    waitForPicture (HostWindow (module, "Small", 0.75f), 750, 420);

    const HostWindow window (module, "Large", 1.5f);
    waitForPicture (window, 1500, 840);

    module.openEditor (reinterpret_cast<void*> (window.getHandle()));
    // The size passed is still 1000 by 560, yet the picture has to stay at 1500 by 840: the scale
    // decides, not the request.
    module.setSize (size);
    waitForPicture (window, 1500, 840);

    auto numResizes = 0;
    instance.onEditorResized = [&] { ++numResizes; };
    // A new scale only notifies the host, once and at once. The window keeps its width of 1500
    // until the host answers with setSize.
    module.setScale (1.0f);
    EXPECT_EQ (numResizes, 1);
    EXPECT_EQ (findChildren (window).at (0).getWidth(), 1500);

    module.setSize (size);
    waitForPicture (window, 1000, 560);
}
} // namespace
