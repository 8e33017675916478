/*
 * Checks the display widgets by the pixels they leave in a captured window. Tests describe layers
 * and widgets inside a panel, change the data that the widgets read through callbacks or models,
 * and compare the rectangle of a pure colour with one worked out from the layout. The shaders are
 * written for this: each turns a value into the width, height or column of a coloured area.
 * Widgets keep pointers and lambdas into the fixture or the test, so the editor has to be closed
 * before that data goes. The spectrum calculation is also tested without a window, and the last
 * test paints the displays in a dialog, without their shaders.
 */
#include "gl/OpenGLElement.h"
#include "gui/containers/GUIDialogWindow.h"
#include "gui/containers/GUIGroupComponent.h"
#include "gui/displays/GUI3DMeshObject.h"
#include "gui/displays/GUIDrawing.h"
#include "gui/displays/GUIEQCurve.h"
#include "gui/displays/GUIFrequencyAnalyser.h"
#include "gui/displays/GUIMetering.h"
#include "gui/displays/SpectrumAnalysis.h"
#include "gui/text/GUILabel.h"
#include "tests/support/GuiTest.h"

#include <thread>

namespace
{
using namespace OV;
using juce::Colour;
using Area = juce::Rectangle<int>;

const Colour red (0xffff0000), green (0xff00ff00), blue (0xff0000ff);

// Layouts given here count from the panel's corner, so a widget at (10, 20) appears at (110, 70)
// in a capture.
GUIElementDescriptor inPanel (const juce::String& name, LayoutFunction layout, std::vector<ImageReference> images = {})
{
    return { .name = name, .layout = std::move (layout), .parent = "panel", .layer = 1, .images = std::move (images) };
}

/// Every display here lies in a group at (100, 50).
class Displays : public GuiTest
{
protected:
    // Adds the panel first and lets the caller describe what goes into it.
    void openPanel (const std::function<void (Description&)>& describe)
    {
        open (
            [&describe] (Description& description)
            {
                description.add (
                    GroupComponentDescriptor { { .name = "panel", .layout = fixedLayout ({ 100, 50, 280, 200 }) } });
                describe (description);
            });
    }

    // Takes a new capture at each call and returns the rectangle around all pixels of the colour,
    // gaps included. It is empty if the colour is absent.
    Area find (Colour colour) const { return TestDesktop::findColour (window->capture(), colour); }

    /// Checks that the colour goes and comes with the panel, and that removing the widget leaves nothing behind.
    void expectFollowsPanelAndLeaves (const juce::String& name, Colour colour)
    {
        // The colour has to be visible already. Otherwise the checks for its absence below would
        // pass without proving anything.
        const auto shown = find (colour);
        ASSERT_FALSE (shown.isEmpty());

        get ("panel").setVisible (false, 0);
        EXPECT_TRUE (find (colour).isEmpty());

        get ("panel").setVisible (true, 0);
        EXPECT_EQ (find (colour), shown);

        editor().removeElement (name);
        EXPECT_TRUE (find (colour).isEmpty());
    }
};

TEST_F (Displays, ADrawingFeedsItsShaderAtEveryRefresh)
{
    float share = 0.5f;

    openPanel (
        [&] (Description& description)
        {
            // The left part of the bounds, as wide as floatV2.x says, gets the colour from the
            // uniforms, and the rest keeps the widget's own green. Dividing by scrScale turns
            // physical pixels into the units of bnds.
            auto& layer = description.addDrawing (
                "line", "if (gl_FragCoord.x / scrScale - bnds.x < bnds.z * floatV2.x) color = floatV4 * floatV;");
            layer.useBounds = layer.useFloatVal = layer.useFloatVec2 = layer.useFloatVec4 = true;

            const auto configure = [&share] (GUIDrawing& drawing)
            {
                drawing.onUpdate = [&]
                {
                    // The product in the shader is (0.5, 0, 0, 0.5) * 2 = (1, 0, 0, 1), which is
                    // pure red. The test finds red only if both the colour and the value arrive.
                    drawing.setColour (0.5f, 0.0f, 0.0f, 0.5f);
                    drawing.setValue (2.0f);
                    // The variable is read through a reference at each update, so the test can
                    // change it while the drawing is open.
                    drawing.setScale (share, 0.0f, true);
                };
            };

            description.add (DrawingDescriptor {
                inPanel ("drawing", fixedLayout ({ 10, 20, 80, 30 })), "line", green, {}, configure });
        });

    EXPECT_EQ (find (red), Area (110, 70, 40, 30));

    share = 0.25f;
    window->setScale (2.0f);
    // A quarter of 80 is 20, so green starts at 110 + 20 = 130 and is 60 wide, all doubled by the
    // scale.
    EXPECT_EQ (find (green), Area (130, 70, 60, 30) * 2);

    get ("drawing").setVisible (false, 100);
    // A visibility change with a duration ends later, so the mesh is polled until it is hidden.
    EXPECT_TRUE (TestDesktop::waitUntil ([this] { return ! get<GUIDrawing> ("drawing").mesh.isVisible(); }));

    get ("drawing").setVisible (true, 1);
    expectFollowsPanelAndLeaves ("drawing", green);
}

TEST_F (Displays, AMeshObjectIsCentredOnItsBounds)
{
    openPanel (
        [] (Description& description)
        {
            description.addLayer<OGLMeshGroupDescriptor> ("group").useVisible = true;

            const auto configure = [] (GUI3DMeshObject& object)
            {
                object.updateCallback = [&object]
                {
                    // The loops below push the corners (-10, -10), (-10, 10), (10, -10) and (10,
                    // 10). The two triangles share the edge between corners 1 and 2, so another
                    // loop order would need other indices.
                    OpenGLGeometry square { {}, { 0, 1, 2, 1, 2, 3 } };

                    for (const auto x : { -10.0f, 10.0f })
                        for (const auto y : { -10.0f, 10.0f })
                            square.vertices.push_back ({ .position = { x, y, 0.0f }, .colour = toShaderColour (red) });

                    object.mesh.getLayer()->setMeshGeometry (square, object.mesh.get());
                };
            };

            description.add (MeshObjectDescriptor {
                inPanel ("object", fixedLayout ({ 10, 20, 200, 100 }), { { "group" } }), configure });
        });

    // The bounds start at (110, 70) and are 200 by 100, so their centre is (210, 120). Vertices
    // reach 10 to each side of it.
    EXPECT_EQ (find (red), Area (200, 110, 20, 20));
    expectFollowsPanelAndLeaves ("object", red);
}

//==============================================================================
class Meter : public Displays
{
protected:
    // Part 0 is the whole meter. After it each channel has two parts, an odd one for the bar and
    // an even one for the clip mark above it: parts 3 and 4 give (3 - 1) / 2 = (4 - 1) / 2 = 1, so
    // x = 40. All parts count from the panel, not from part 0.
    static Area layOut (int part, const LayoutReferences&)
    {
        if (part == 0)
            return { 20, 10, 60, 110 };

        const auto x = 20 + 20 * ((part - 1) / 2);
        return part % 2 == 1 ? Area (x, 20, 10, 100) : Area (x, 10, 10, 5);
    }

    // The channel count and the levels are read anew through the callbacks, so a test changes the
    // meter by changing the vector. A channel beyond the vector's end would throw in at().
    MeteringDescriptor describeMeter()
    {
        return { inPanel ("meter", layOut),
                 "indicators",
                 "bars",
                 [this] { return (int) levels.size(); },
                 [this] (int channel, GUIMetering&) { return levels.at ((size_t) channel); },
                 blue,
                 red };
    }

    GUIMetering& openMeter()
    {
        openPanel (
            [this] (Description& description)
            {
                // The height runs from 0 at the bottom of the bar to 1 at its top, and pixels
                // below the level in floatV4.x are painted. floatV holds back a strip at the left
                // as the gap, and floatV4.y sets the amount of green.
                auto& bars = description.addDrawing ("bars", R"(
                    float height = 1.0 - (reso.y - gl_FragCoord.y / scrScale - scrPos.y) / floatV4.w;
                    if (height < floatV4.x && gl_FragCoord.x - scrPos.x > floatV) color = vec4 (0, floatV4.y, 0, 1);)");

                bars.useFloatVal = bars.useFloatVec4 = bars.useScreenPos = true;
                description.addDrawing ("indicators").useReplacementColour = true;
                description.add (describeMeter());
            });

        return get<GUIMetering> ("meter");
    }

    // The second level lies just below full scale, which must not set the clip mark yet.
    std::vector<float> levels { 0.25f, 0.9999f };
};

TEST_F (Meter, LatchesItsClipMarkAtFullScaleUntilClicked)
{
    // A step above 1 lets a bar fall from full scale to zero in one refresh, so the second bar
    // adds no green to the later captures.
    openMeter().decayStep = 2.5f;
    EXPECT_EQ (find (blue), Area (120, 60, 30, 5));
    EXPECT_TRUE (find (red).isEmpty());

    levels[1] = 1.0f;
    // The meter has to see the full level in a refresh before the level drops again, or there
    // would be nothing to latch.
    window->settle();
    levels[1] = 0.0f;
    EXPECT_EQ (find (red), Area (140, 60, 10, 5));
    // The level 0.25 of a bar 100 high gives 25 pixels, from 145 down to the bar's end at 50 + 20
    // + 100 = 170.
    EXPECT_EQ (find (green), Area (120, 145, 10, 25));
    window->savePicture ("meter");

    window->click ("meter");
    EXPECT_TRUE (find (red).isEmpty());
    expectFollowsPanelAndLeaves ("meter", green);
}

TEST_F (Meter, RisesAtOnceAndFallsByItsStep)
{
    auto& meter = openMeter();

    levels = { 3.0f, std::numeric_limits<float>::quiet_NaN() };
    // Updates are called directly here, so that each one counts as exactly one refresh. Levels
    // above 1 are limited to 1.
    meter.update();
    EXPECT_EQ (meter.getChannels()[0].value, 1.0f);

    levels[0] = 0.0f;
    int refreshes = 0;

    // The limit of 1000 ends the loop if the value does not fall to zero.
    for (; meter.getChannels()[0].value > 0.0f && refreshes < 1000; ++refreshes)
        meter.update();

    // This fits a constant step of about 0.006, as 1 / 0.006 = 166.7 is rounded up to whole
    // refreshes.
    EXPECT_EQ (refreshes, 167);
    EXPECT_FALSE (std::isnan (meter.getChannels()[1].value));
}

TEST_F (Meter, IsRebuiltForAnotherChannelCountOrStyle)
{
    auto& meter = openMeter();
    meter.setBarGap (4.0f);
    levels = { 1.0f };
    window->settle();

    get ("panel").setVisible (false, 0);
    // The count changes while the panel is hidden, so the meter has to catch up when it is shown
    // again.
    levels = { 0.0f, 0.0f, 0.5f };
    EXPECT_TRUE (find (green).isEmpty());

    get ("panel").setVisible (true, 0);
    // The third bar starts at 100 + 60 = 160. The gap of 4, set before the rebuild, still applies
    // and leaves 6 of its 10 pixels.
    EXPECT_EQ (find (green), Area (164, 120, 6, 50));
    // The marks span 120 to 170 and the first is blue again, although that channel was at full
    // scale before the rebuild.
    EXPECT_EQ (find (blue), Area (120, 60, 50, 5));

    meter.alternateStyle = true;
    EXPECT_TRUE (find (green).isEmpty());

    levels.clear();
    EXPECT_TRUE (find (blue).isEmpty());
}

//==============================================================================
struct AnalyserModel : GUIFrequencyAnalyserModel
{
    int getFFTSize() const override { return size; }
    float getMinFrequency() const override { return 10.0f; }
    float getMaxFrequency() const override { return 24000.0f; }
    // The scale spans 96 dB, so a level of -60 dB lies at (-60 + 108) / 96 = 0.5, halfway up.
    float getMaxDecibels() const override { return -12.0f; }
    float getMinDecibels() const override { return -108.0f; }
    float getFloorDecibels() const override { return -108.0f; }
    bool getFlag() const override { return false; }
    float getReleaseTime() const override { return releaseTime; }
    float getRefreshRate() const override { return 60.0f; }
    int getWindowType() const override { return juce::dsp::WindowingFunction<float>::hann; }

    // Not constant, because the tests change the size while a display is using the model.
    int size = 2048;
    float releaseTime = 0.5f;
};

// Each call starts at phase 0. JUCE's decibelsToGain gives 0 at -100 dB and below by default, so
// -200 dB means silence.
void fillWithSine (std::span<float> samples, double cyclesPerSample, float decibels)
{
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = juce::Decibels::decibelsToGain (decibels)
                     * (float) std::sin (juce::MathConstants<double>::twoPi * cyclesPerSample * (double) i);
}

TEST (Spectrum, HasTheModelsScalesAndRelease)
{
    const AnalyserModel model;
    SpectrumAnalysis analysis;

    const auto analyse = [&] (float decibels)
    {
        // The span returned by prepare() has to be filled before analyse() uses it. Sixty-four
        // whole cycles in 2048 samples put the sine exactly on bin 64.
        fillWithSine (analysis.prepare (model, 48000.0f), 64.0 / 2048.0, decibels);
        analysis.analyse (model);
        return analysis.getLevels()[64];
    };

    EXPECT_NEAR (analyse (-60.0f), 0.5f, 1e-3f);
    EXPECT_EQ (analysis.getLevels()[500], 0.0f);
    // Full scale would be (0 + 108) / 96 = 1.125 and is limited to 1. The rise from 0.5 happens in
    // one analysis.
    EXPECT_EQ (analyse (0.0f), 1.0f);
    // A release of 0.5 s at 60 refreshes a second takes 30 refreshes, so one silent analysis
    // leaves 29/30 of the level.
    EXPECT_NEAR (analyse (-200.0f), 29.0f / 30.0f, 1e-5f);

    std::ranges::fill (analysis.prepare (model, 48000.0f), std::numeric_limits<float>::quiet_NaN());
    analysis.analyse (model);
    // Input that is not a number counts as silence. The level shrinks by a factor, not by a fixed
    // amount: (29/30)² is about 0.9344, while two equal steps would leave 0.9333.
    EXPECT_NEAR (analysis.getLevels()[64], juce::square (29.0f / 30.0f), 1e-5f);

    EXPECT_EQ (analysis.getPositions()[0], 0.0f);
    // Bin 1024 lies at 1024 * 48000 / 2048 = 24000 Hz, the model's upper limit. The entry after
    // this last bin stays 0.
    EXPECT_FLOAT_EQ (analysis.getPositions()[1024], 1.0f);
    EXPECT_EQ (analysis.getPositions()[1025], 0.0f);
}

class Analyser : public Displays
{
protected:
    static constexpr int width = 200;

    // Closes the editor while the model and the signal still exist, since members are destroyed
    // before the base class is.
    ~Analyser() override { close(); }

    FrequencyAnalyserDescriptor describeAnalyser()
    {
        const auto configure = [this] (GUIFrequencyAnalyser& analyser)
        {
            analyser.model = &model;
            signal.connect (&analyser,
                            [&analyser] (const float* samples, int count) { analyser.pushSamples (samples, count); });

            // Reduces the spectrum to a single column, so that a test can compare one exact
            // rectangle. The loudest of the first size / 2 bins is written at its position and all
            // else is 0. With silence the peak is bin 0 with the value 0, and nothing green
            // appears.
            analyser.curveWriter = [this] (const float* positions, const float* values, float* curve, int length)
            {
                const auto peak = std::max_element (values, values + model.size / 2) - values;
                std::fill_n (curve, length, 0.0f);
                curve[(int) (std::max (0.0f, positions[peak]) * (float) (length - 1))] = values[peak];
            };
        };

        return { inPanel ("analyser", fixedLayout ({ 0, 0, width, 100 })), "background", "curve", configure };
    }

    void openAnalyser()
    {
        // Without a release, the peak of an earlier sine does not linger beside the next one.
        model.releaseTime = 0.0f;
        processor.setRateAndBufferSizeDetails (48000.0, 512);

        openPanel (
            [this] (Description& description)
            {
                description.addDrawing ("background", "color = vec4 (0, 0, 1, 1);");

                auto& curve = description.addDrawing ("curve", R"(
                    float height = 1.0 - (reso.y - gl_FragCoord.y / scrScale - bnds.y) / bnds.w;
                    if (height < getDValue (int (gl_FragCoord.x - bnds.x * scrScale))) color = vec4 (0, 1, 0, 1);)");

                curve.useBounds = curve.useDataTexture = true;
                description.add (describeAnalyser());
            });
    }

    /// A sine at -60 dB, halfway up the display, in blocks of the given length.
    void play (double cyclesPerSample, int blockSize)
    {
        // The length has to be a multiple of blockSize, or the last block would read past the end:
        // 300 gives 30 blocks and 4500 gives 2. The samples also exceed the largest transform used
        // here, 4096.
        std::vector<float> samples (9000);
        fillWithSine (samples, cyclesPerSample, -60.0f);

        for (size_t start = 0; start < samples.size(); start += (size_t) blockSize)
        {
            // The audio lock is held for one block at a time, as this function also runs on a
            // thread of its own while the editor changes.
            const std::scoped_lock lock (*processor.getAudioKernel()->getLock());
            signal.emit (samples.data() + start, blockSize);
        }
    }

    static Area peakAt (double hertz)
    {
        // The frequency axis is logarithmic from 10 to 24000 Hz, a ratio of 2400. For 1500 Hz, 200
        // * ln 150 / ln 2400 is about 128.8, which gives column 228. The height of 50 is the half
        // that -60 dB reaches.
        return { 100 + (int) (width * std::log (hertz / 10.0) / std::log (2400.0)), 100, 1, 50 };
    }

    AnalyserModel model;
    Sender<const float*, int> signal;
};

TEST_F (Analyser, ASinePeaksAtItsFrequency)
{
    openAnalyser();
    EXPECT_EQ (find (blue), Area (100, 50, width, 100));
    EXPECT_TRUE (find (green).isEmpty());

    play (1500.0 / 48000.0, 300);
    EXPECT_EQ (find (green), peakAt (1500.0));
    window->savePicture ("analyser");

    // Samples from before a change of rate are not shown at the new one.
    processor.setRateAndBufferSizeDetails (96000.0, 512);
    // Analysed at the new rate, the old samples would peak at 3000 Hz, in column 246.
    EXPECT_EQ (find (green), peakAt (1500.0));

    model.size = 512;
    // Lets the display take up the new size before the samples for it arrive.
    window->settle();
    play (6000.0 / 96000.0, 4500);
    EXPECT_EQ (find (green), peakAt (6000.0));
    expectFollowsPanelAndLeaves ("analyser", green);
}

using AnalyserThreads = Analyser;

// The alias gives this test a suite name of its own with the same fixture.
TEST_F (AnalyserThreads, ComesAndGoesWhileAudioRuns)
{
    openAnalyser();

    // The thread is stopped and joined at the end of the test body, before the fixture closes the
    // editor and destroys the signal that the thread emits.
    const std::jthread audio (
        [this] (const std::stop_token& stop)
        {
            for (; ! stop.stop_requested(); std::this_thread::sleep_for (std::chrono::milliseconds (1)))
                play (1500.0 / 48000.0, 4500);
        });

    for (const auto size : { 1024, 4096, 256 })
    {
        editor().removeElement ("analyser");
        editor().addAndInit (describeAnalyser());
        model.size = size;
        // At 48000 Hz, 1500 Hz falls on a whole bin for each of these sizes: 32, 128 and 8. The
        // picture is polled, because the new analyser first needs samples from the other thread.
        EXPECT_TRUE (TestDesktop::waitUntil ([this] { return find (green) == peakAt (1500.0); }));
    }
}

//==============================================================================
struct CurveModel : GUIEQCurveModel
{
    RingBuffer* getCurve() override
    {
        // Counts the calls, so that a test can tell whether an unchanged curve is computed again.
        ++computations;
        std::fill_n (values.data(), values.size(), x);
        return &values;
    }

    bool setHandleX (float newX, bool) override { return take (x, newX); }
    bool setHandleY (float newY) override { return take (y, newY); }
    float getHandleX() override { return x; }
    float getHandleY() override { return y; }

    // Writes to the coordinate it is given and returns whether the model snaps. Snapping rounds to
    // quarters, so 0.76 becomes 0.75.
    bool take (float& position, float value) const
    {
        position = snaps ? std::round (value * 4.0f) / 4.0f : value;
        return snaps;
    }

    RingBuffer values { 8 };
    float x = 0.5f, y = 0.5f;
    bool snaps = false;
    int computations = 0;
};

/// The handle is 20 pixels square, and its centre travels over 200 by 100 from (110, 60).
class Curve : public Displays
{
protected:
    ~Curve() override { close(); }

    EQCurveDescriptor describeCurve()
    {
        // Part 0 reads the member, so a test can change the size and lay out again. The handle's
        // rectangle is centred on its point, which leaves 220 - 20 by 120 - 20 of travel.
        const auto layOut = [this] (int part, const LayoutReferences&)
        { return part == 0 ? bounds : Area (-10, -10, 20, 20); };
        const auto configure = [this] (GUIEQCurve& curve)
        {
            curve.setModel (&model);
            // The curve's 8 values start at entry 100 of the data texture, so the shader below
            // reads the last of them at 107.
            curve.dataOffset = 100;
            model.curveSize = 8;
        };

        return { inPanel ("curve", layOut, { { "sheet", { 0, 0, 40, 40 } }, { "sheet", { 40, 0, 40, 40 } } }),
                 "line",
                 {},
                 { { { 0, -30, 50, 16 }, [this] { return juce::String (model.x, 2); } } },
                 configure };
    }

    GUIEQCurve& openCurve()
    {
        openPanel (
            [this] (Description& description)
            {
                // Paints blue up to 100 times the curve's value, so x = 0.5 gives 50 pixels. It
                // ignores the scale and therefore fits scale 1 only.
                auto& line = description.addDrawing (
                    "line", "if (gl_FragCoord.x - bnds.x < 100.0 * getDValue (107)) color = vec4 (0, 0, 1, 1);");
                line.useBounds = line.useDataTexture = true;
                // The first cell, red, is the handle at rest, and the second, green, is the handle
                // under the mouse.
                description.addSheet ("sheet", GuiFixture::makeSheet ({ red, green })).resampleQuality =
                    ResampleQuality::none;
                description.add (describeCurve());
            });

        return get<GUIEQCurve> ("curve");
    }

    void expectAt (float x, float y) const
    {
        EXPECT_NEAR (model.x, x, 1e-4f);
        EXPECT_NEAR (model.y, y, 1e-4f);
    }

    CurveModel model;
    Area bounds { 0, 0, 220, 120 };
};

TEST_F (Curve, ShowsTheModelWithItsHandleAndLabels)
{
    auto& curve = openCurve();
    EXPECT_EQ (find (blue), Area (100, 50, 50, 120));
    EXPECT_EQ (find (red), Area (200, 100, 20, 20));
    // Captures of an unchanged model must not compute the curve again.
    EXPECT_EQ (model.computations, 1);

    model.x = 0.75f;
    model.y = 0.25f;
    EXPECT_EQ (find (blue), Area (100, 50, 75, 120));
    // A larger y lies higher: the centre is at 110 + 0.75 * 200 = 260 and 60 + (1 - 0.25) * 100 =
    // 135.
    EXPECT_EQ (find (red), Area (250, 125, 20, 20));
    // The label is centred 30 above the handle's centre, which is (160, 85) in the panel: 135 + 25
    // = 160 and 47 + 8 = 55.
    EXPECT_EQ (get ("curvelabel0").getBounds(), Area (135, 47, 50, 16));
    EXPECT_EQ (get<GUILabel> ("curvelabel0").getText().at (0), "0.75");

    window->moveMouse (curve.handle);
    EXPECT_TRUE (TestDesktop::waitUntil ([this] { return find (green) == Area (250, 125, 20, 20); }));
    window->savePicture ("eq-curve");

    window->moveMouseAway();
    EXPECT_TRUE (TestDesktop::waitUntil ([this] { return ! find (red).isEmpty(); }));
    expectFollowsPanelAndLeaves ("curve", red);

    // A new widget takes its handle position from the model, which outlived the one just removed.
    editor().addAndInit (describeCurve());
    EXPECT_EQ (find (red), Area (250, 125, 20, 20));
    EXPECT_TRUE (get ("curvelabel0").isVisible());
}

TEST_F (Curve, FollowsDragsWithinItsTravel)
{
    auto& curve = openCurve();
    juce::String events;

    curve.mouseDownSignal.connect (&curve, [&] (const juce::MouseEvent&) { events << "down "; });
    curve.mouseUpSignal.connect (&curve, [&] { events << "up"; });
    curve.xLimitReached.connect (&curve, [&] (bool right) { events << (right ? "right " : "left "); });
    curve.yLimitReached.connect (&curve, [&] (bool top) { events << (top ? "top " : "bottom "); });

    const auto drag = [&] (int x, int y)
    {
        events.clear();
        window->settle();
        window->drag (curve.handle, { x, y });
    };

    drag (40, -20);
    // 40 of 200 pixels add 0.2, and 20 of 100 upwards add 0.2 as well.
    expectAt (0.7f, 0.7f);
    EXPECT_EQ (events, "down up");

    {
        // The keys stay down until the end of this block.
        const TestDesktop::HeldKey shift ("Shift_L"), control ("Control_L");
        curve.dragSpeedX = 0.5f;
        drag (-100, 100);
        // Both keys together reduce the movement to 0.04 of its size: x loses 0.5 * 0.5 * 0.04 =
        // 0.01, and y, at full speed, loses 0.04.
        expectAt (0.69f, 0.66f);
        curve.dragSpeedX = 1.0f;
    }

    drag (100, 80);
    expectAt (1.0f, 0.0f);
    // x reaches its end after 62 of 100 pixels and y after 66 of 80. The signal comes again while
    // the drag goes on beyond a limit, so x reports twice and y once.
    EXPECT_EQ (events, "down right right bottom up");

    // No single step of this drag reaches the next value that the model accepts.
    model.snaps = true;
    drag (-48, -24);
    // The whole drag leads to 1 - 0.24 = 0.76 and 0.24, which round to these quarters. Starting
    // again from the snapped value at each step would leave the handle where it was.
    expectAt (0.75f, 0.25f);

    // Without vertical travel that axis is left alone.
    model.snaps = false;
    // The bounds are now as high as the handle, so the vertical travel is 0 and offers nothing to
    // divide by.
    bounds.setHeight (20);
    editor().resized();
    drag (-40, 20);
    expectAt (0.55f, 0.25f);
}

//==============================================================================
TEST_F (Displays, InADialogJucePaintsThem)
{
    AnalyserModel model;
    // The trailing parameters are accepted and ignored, so one painter fits callbacks with
    // different signatures.
    const auto fillWith = [] (Colour colour)
    { return [colour] (juce::Graphics& g, auto&&...) { g.fillAll (colour); }; };
    const auto at = [] (const char* name, int x) { return inPanel (name, fixedLayout ({ x, 0, 30, 30 })); };

    open ([] (Description& description)
          { description.addSheet ("sheet", GuiFixture::makeSheet ({ juce::Colours::yellow })); });

    auto* dialog = editor().addAndInit (
        DialogWindowDescriptor { { .name = "panel", .layout = fixedLayout ({ 0, 0, 200, 100 }) } });
    // No layer called "none" is added to this editor: in a dialog the paint callbacks supply the
    // picture.
    editor().addAndInit (DrawingDescriptor { at ("drawing", 0), "none", {}, fillWith (red) })->setValue (1.0f);

    editor().addAndInit (MeteringDescriptor { at ("meter", 40),
                                              "none",
                                              "none",
                                              [] { return 2; },
                                              [] (int, GUIMetering&) { return 1.0f; },
                                              {},
                                              {},
                                              [&] (GUIMetering& meter) { meter.paintCallback = fillWith (green); } });

    editor().addAndInit (FrequencyAnalyserDescriptor { at ("analyser", 80),
                                                       {},
                                                       "none",
                                                       [&] (GUIFrequencyAnalyser& analyser)
                                                       {
                                                           analyser.model = &model;
                                                           analyser.curvePainter = fillWith (blue);
                                                       } });

    editor().addAndInit (
        EQCurveDescriptor { inPanel ("curve", fixedLayout ({ 120, 0, 30, 30 }), { { "sheet", { 40, 40 } } }) });
    dialog->setVisible (true, 0);
    window->settle();

    const auto picture = TestDesktop::capture (*dialog->getComponent());

    // The widgets stand 40 apart in the order of the colours, and the yellow comes from the
    // curve's sheet image.
    for (int x = 0; const auto colour : { red, green, blue, juce::Colours::yellow })
        EXPECT_EQ (TestDesktop::findColour (picture, colour), Area (40 * x++, 0, 30, 30));

    EXPECT_TRUE (get<GUIMetering> ("meter").getChannels()[1].clipped);
    // The widgets refer to the model and lambdas of this test, so the editor has to go before
    // these locals do.
    close();
}
} // namespace
