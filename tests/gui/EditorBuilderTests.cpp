#include "gui/embedded/GUIPanner.h"
#include "tests/support/GuiTest.h"

namespace
{
using namespace OV;

using EditorBuilder = GuiTest;

struct EmptyPanner : PannerModel, juce::Component
{
    juce::Component* getComponent() override { return this; }
    std::vector<juce::Component*> getResizableComponents() override { return {}; }
    void update() override {}
};

TEST_F (EditorBuilder, EveryKindIsBuiltInItsTurnAndRemovedAgain)
{
    EmptyPanner model;

    // Each kind shares one name with the kind after it, and the first to be built keeps a name.
    const auto describeAll = [&] (Description& d, auto... records)
    {
        int kind = 0;

        const auto addTwice = [&] (auto record)
        {
            record.layout = fixedLayout ({ 10 + kind % 7 * 55, 10 + kind / 7 * 90, 50, 80 });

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
        EXPECT_TRUE (juce::String (typeid (built).name()).contains (juce::String ("GUI") + widget)) << widget;
        EXPECT_TRUE (built.isLaidOut()) << widget;
    }

    editor().removeElement ({});
    window->settle();
    EXPECT_TRUE (editor().getElements().empty());
    EXPECT_EQ (editor().getNumChildComponents(), 0);
}

TEST_F (EditorBuilder, LimitsTheSizeToHalfTheLargestTexture)
{
    open ([] (Description& d) { *d.sizeSpec = { .sizes = { { 400, 200 }, { 100000, 600 } }, .fixedSize = false }; });

    EXPECT_EQ (editor().getConstrainer()->getMaximumWidth(), editor().getMaxTextureSize() / 2);
    EXPECT_EQ (editor().getConstrainer()->getMaximumHeight(), 600);
}
} // namespace
