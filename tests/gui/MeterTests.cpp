/*
 * Tests a level meter by the coloured areas it leaves in the window. The meter polls the fixture's
 * levels vector for both the channel count and the values, so a test changes the vector and lets
 * the window refresh. Bars are green, clip marks blue or, once latched, red.
 */
#include "gui/displays/GUIMetering.h"
#include "tests/gui/DisplayTest.h"

namespace
{
using namespace OV;
using namespace OV::Displays;

class Meter : public DisplayTest
{
protected:
    // After part 0, the whole meter, odd parts are bars and even parts are clip marks, two per
    // channel. Parts 3 and 4 belong to channel 1, and both get x = 20 + 20 * 1 = 40.
    static Area layOut (int part, const LayoutReferences&)
    {
        if (part == 0)
            return { 20, 10, 60, 110 };

        const auto x = 20 + 20 * ((part - 1) / 2);
        return part % 2 == 1 ? Area (x, 20, 10, 100) : Area (x, 10, 10, 5);
    }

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
                // The computed height runs from 0 at the bottom of the bar to 1 at its top. Pixels
                // below the level in floatV4.x turn green, except for a strip floatV wide at the
                // left, the gap.
                auto& bars = description.addDrawing ("bars", R"(
                    float height = 1.0 - (reso.y - gl_FragCoord.y / scrScale - scrPos.y) / floatV4.w;
                    if (height < floatV4.x && gl_FragCoord.x - scrPos.x > floatV) color = vec4 (0, floatV4.y, 0, 1);)");

                bars.useFloatVal = bars.useFloatVec4 = bars.useScreenPos = true;
                description.addDrawing ("indicators").useReplacementColour = true;
                description.add (describeMeter());
            });

        return get<GUIMetering> ("meter");
    }

    // The second level is just short of full scale and must not trip the clip mark.
    std::vector<float> levels { 0.25f, 0.9999f };
};

TEST_F (Meter, LatchesItsClipMarkAtFullScaleUntilClicked)
{
    openMeter().decayStep = 2.5f;
    EXPECT_EQ (find (blue), Area (120, 60, 30, 5));
    EXPECT_TRUE (find (red).isEmpty());

    levels[1] = 1.0f;
    window->settle();
    levels[1] = 0.0f;
    EXPECT_EQ (find (red), Area (140, 60, 10, 5));
    // Channel 0 at 0.25 fills the lowest 25 of 100 pixels, from 145 to 170. Channel 1 has already
    // dropped out.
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
    meter.update();
    // A level above full scale is held at 1.
    EXPECT_EQ (meter.getChannels()[0].value, 1.0f);

    levels[0] = 0.0f;
    int refreshes = 0;

    for (; meter.getChannels()[0].value > 0.0f && refreshes < 1000; ++refreshes)
        meter.update();

    // This fits a step of 0.006: 166 refreshes leave 0.004, and one more reaches zero.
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
    levels = { 0.0f, 0.0f, 0.5f };
    EXPECT_TRUE (find (green).isEmpty());

    get ("panel").setVisible (true, 0);
    // The third bar starts at 160, and the gap of 4 narrows it to 6 pixels from 164. The channel
    // count changed while the panel was hidden.
    EXPECT_EQ (find (green), Area (164, 120, 6, 50));
    EXPECT_EQ (find (blue), Area (120, 60, 50, 5));

    meter.alternateStyle = true;
    EXPECT_TRUE (find (green).isEmpty());

    levels.clear();
    EXPECT_TRUE (find (blue).isEmpty());
}

TEST_F (Meter, CanDrawItsBarsAsSprites)
{
    openPanel (
        [this] (Description& description)
        {
            description.addSheet ("sheet", GuiFixture::makeSheet ({ green }));
            description.add (describeMeter()).images = { { "sheet", { 40, 40 } } };
        });

    // The area encloses both bars; its full height comes from channel 1.
    EXPECT_EQ (find (green), Area (120, 70, 30, 100));
    expectFollowsPanelAndLeaves ("meter", green);
}
} // namespace
