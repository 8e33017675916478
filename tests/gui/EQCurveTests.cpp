/*
 * Drives the EQ curve widget through a window with a simulated mouse, then checks either the area
 * that a known colour covers or the numbers in the model. The model keeps a single pair of
 * positions: both place the handle, and x also fills the curve data and the label, so one change
 * to x must show in several places. Tests open a described curve and then either change the model
 * directly, which the widget has to notice by itself, or drag the handle, which has to reach the
 * model through its setters.
 */
#include "gui/displays/GUIEQCurve.h"
#include "gui/text/GUILabel.h"
#include "tests/gui/DisplayTest.h"

namespace
{
using namespace OV;
using namespace OV::Displays;

struct CurveModel : GUIEQCurveModel
{
    RingBuffer* getCurve() override
    {
        // Counts the requests, so that a test can tell a curve that is kept from one that is
        // computed again.
        ++computations;
        std::fill_n (values.data(), values.size(), x);
        return &values;
    }

    bool setHandleX (float newX, bool) override { return take (x, newX); }
    bool setHandleY (float newY) override { return take (y, newY); }
    float getHandleX() override { return x; }
    float getHandleY() override { return y; }

    // The result is the snaps flag itself, so it is true even when rounding changes nothing. With
    // snaps set, 0.76 is stored as round (3.04) / 4 = 0.75. The method can be const because it
    // writes through the reference it is given.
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
class Curve : public DisplayTest
{
protected:
    // The editor uses the model and bounds, which are destroyed before the base class destructor
    // runs, so it has to be closed here.
    ~Curve() override { close(); }

    EQCurveDescriptor describeCurve()
    {
        // Reads bounds at each layout, so a test can change the member and lay out again. Parts
        // other than the curve get a square centred on their origin, which puts the middle of the
        // handle on its point.
        const auto layOut = [this] (int part, const LayoutReferences&)
        { return part == 0 ? bounds : Area (-10, -10, 20, 20); };
        const auto configure = [this] (GUIEQCurve& curve)
        {
            curve.setModel (&model);
            // Eight values from offset 100 occupy 100 to 107. The shaders read 107, the last one,
            // so they show the right colour only if the whole curve has arrived.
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
                auto& line = description.addDrawing (
                    "line", "if (gl_FragCoord.x - bnds.x < 100.0 * getDValue (107)) color = vec4 (0, 0, 1, 1);");
                line.useBounds = line.useDataTexture = true;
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
    // The window has been searched twice by now, yet the curve was computed once: unchanged
    // positions must not cause new work.
    EXPECT_EQ (model.computations, 1);

    model.x = 0.75f;
    model.y = 0.25f;
    EXPECT_EQ (find (blue), Area (100, 50, 75, 120));
    // The y value counts upwards. The centre lies at 110 + 0.75 * 200 = 260 and 60 + (1 - 0.25) *
    // 100 = 135, and the square begins 10 pixels before it.
    EXPECT_EQ (find (red), Area (250, 125, 20, 20));
    // These bounds are relative to the panel at (100, 50), where the handle's centre is (160, 85).
    // The label is centred 30 pixels above that: 160 - 25 = 135 and 85 - 30 - 8 = 47.
    EXPECT_EQ (get ("curvelabel0").getBounds(), Area (135, 47, 50, 16));
    EXPECT_EQ (get<GUILabel> ("curvelabel0").getText().at (0), "0.75");

    window->moveMouse (curve.handle);
    EXPECT_TRUE (TestDesktop::waitUntil ([this] { return find (green) == Area (250, 125, 20, 20); }));
    window->savePicture ("eq-curve");

    window->moveMouseAway();
    EXPECT_TRUE (TestDesktop::waitUntil ([this] { return ! find (red).isEmpty(); }));
    expectFollowsPanelAndLeaves ("curve", red);

    // A curve added to the running editor must take up the model's current position, not start
    // from a default.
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
        // Lets the handle reach the place that the last drag gave it, so that the next press lands
        // on it.
        window->settle();
        window->drag (curve.handle, { x, y });
    };

    drag (40, -20);
    expectAt (0.7f, 0.7f);
    EXPECT_EQ (events, "down up");

    {
        const TestDesktop::HeldKey shift ("Shift_L"), control ("Control_L");
        // The held keys scale movement by 0.04 in total. Half speed makes x change by -100 / 200 *
        // 0.5 * 0.04 = -0.01, while y changes by -1 * 0.04.
        curve.dragSpeedX = 0.5f;
        drag (-100, 100);
        expectAt (0.69f, 0.66f);
        curve.dragSpeedX = 1.0f;
    }

    // From 0.69 the x axis hits its limit after 62 of 100 pixels, and from 0.66 the y axis after
    // 66 of 80. So x gets there earlier and reports again on a later step.
    drag (100, 80);
    expectAt (1.0f, 0.0f);
    EXPECT_EQ (events, "down right right bottom up");

    // No single step of this drag reaches the next value that the model accepts.
    model.snaps = true;
    // In total x asks for 1 - 0.24 = 0.76 and y for 0.24, which snap to 0.75 and 0.25. The widget
    // must add up the raw movement, because starting each step from the snapped value would never
    // leave it.
    drag (-48, -24);
    expectAt (0.75f, 0.25f);

    // Without vertical travel that axis is left alone.
    model.snaps = false;
    // A height equal to the handle's leaves a travel of 0 pixels, by which no movement can be
    // divided.
    bounds.setHeight (20);
    editor().resized();
    drag (-40, 20);
    expectAt (0.55f, 0.25f);
}

TEST_F (Curve, FeedsASecondLayerAndReportsClicksAndWheelOnAnSvgHandle)
{
    openPanel (
        [this] (Description& description)
        {
            description.addDrawing ("line");
            // The curve is filled with x = 0.5, so doubling it gives full blue, and the layer
            // covers the whole widget.
            description.addDrawing ("fill", "color = vec4 (0, 0, 2.0 * getDValue (107), 1);").useDataTexture = true;
            description.addSvg ("dot", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">
                                          <rect width="4" height="4" fill="#f00"/></svg>)");

            auto& record = description.add (describeCurve());
            record.secondCurveElement = "fill";
            record.images = { { "dot" } };
        });

    EXPECT_EQ (find (blue), Area (100, 50, 220, 120));
    EXPECT_EQ (find (red), Area (200, 100, 20, 20));

    auto& curve = get<GUIEQCurve> ("curve");
    juce::String events;
    curve.doubleClickSignal.connect (&curve, [&] (auto&) { events << "double "; });
    curve.mouseWheelSignal.connect (&curve, [&] (auto&, auto&) { events << "wheel"; });

    window->doubleClick (curve.handle);
    window->turnWheel (curve.handle, 1);
    EXPECT_EQ (events, "double wheel");
    expectFollowsPanelAndLeaves ("curve", blue);
}
} // namespace
