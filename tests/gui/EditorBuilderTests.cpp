/*
 * Tests how a description becomes living widgets: the order in which kinds are built, the steps
 * that each widget passes through, and the limit on the editor's size. The first test reads the
 * build order from who wins a contested name. The second uses a widget that counts its own steps
 * and creates parts while being initialised, to show that the editor and the widgets do not repeat
 * or miss each other's work.
 */
#include "gui/containers/GUIGroupComponent.h"
#include "gui/embedded/GUIPanner.h"
#include "tests/support/GuiTest.h"

namespace
{
using namespace OV;

using EditorBuilder = GuiTest;

// Model and component in one object that does nothing, just enough for a panner widget to be built
// around.
struct EmptyPanner : PannerModel, juce::Component
{
    juce::Component* getComponent() override { return this; }
    std::vector<juce::Component*> getResizableComponents() override { return {}; }
    void update() override {}
};

/// How often each element went through `init`, `attachToParent` and `openGLInit`, by name.
using StepCounts = std::map<juce::String, std::array<int, 3>>;

/// A kind of widget that counts the steps of its life. It makes two parts of its own kind, as widgets do: one that it
/// brings to life itself, as a slider does its value field, and one that it leaves to the editor, as a list box does
/// its rows.
class CountingWidget : public GUIElement
{
public:
    struct Descriptor : GUIElementDescriptor
    {
        using Widget = CountingWidget;

        // Must be set before the widget is built, since the constructor dereferences it.
        StepCounts* counts = nullptr;
        bool makesParts = false;
    };

    // Looking up the name creates an entry of zeros if there is none. The reference stays valid
    // while other widgets add theirs, because a map does not move its entries.
    CountingWidget (const Descriptor& record, PluginEditorCommons* owner)
        : GUIElement (owner, record), counts ((*record.counts)[record.name]), record (record)
    {
        components.push_back (&component);
    }

    void init() override
    {
        ++counts[0];

        if (! record.makesParts)
            return;

        // This part is registered and then taken through the remaining steps by hand, with its
        // graphics step following in openGLInit. If the editor also did these steps, the counts
        // would rise to 2.
        ownPart = editor->add (describePart (".own"));
        ownPart->resolveReferences();
        ownPart->attach();

        // Here the editor does all the steps, so this widget keeps no pointer to the part.
        editor->addAndInit (describePart (".left"));
    }

    void attachToParent() override
    {
        ++counts[1];
        // The base class does the actual attaching; the override just counts.
        GUIElement::attachToParent();
    }

    void openGLInit (bool notify) override
    {
        ++counts[2];

        // Parts make no parts of their own, so their pointer is null and the chain ends there.
        if (ownPart != nullptr)
            ownPart->initOpenGL (notify);
    }

    juce::Component* getComponent() override { return &component; }

private:
    // Leaves makesParts false, without which each part would create further parts endlessly. The
    // counts are shared, so parts are recorded in the same map under names such as built.own.
    Descriptor describePart (const char* suffix) const
    {
        Descriptor part {
            { .name = record.name + suffix, .layout = fixedLayout ({ 0, 0, 5, 5 }), .parent = record.name }
        };
        part.counts = record.counts;
        return part;
    }

    std::array<int, 3>& counts;
    const Descriptor record;
    juce::Component component;
    // Owned by the editor, which registered it.
    CountingWidget* ownPart = nullptr;
};

TEST_F (EditorBuilder, EveryKindIsBuiltInItsTurnAndRemovedAgain)
{
    EmptyPanner model;

    // Each kind shares one name with the kind after it, and the first to be built keeps a name.
    const auto describeAll = [&] (Description& d, auto... records)
    {
        int kind = 0;

        // Takes the record by copy and adds it under two names, placed in a grid of seven columns.
        // Kind 0 asks for kind0 and kind1, kind 1 for kind1 and kind2, and so on.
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
        // If the kinds are built in order, each takes the second of its names before the next kind
        // asks for it: the slider gets kind1, the text field kind2. A kind built too early would
        // show up under its predecessor's number.
        const auto& built = get ("kind" + juce::String (++name) + ".");
        // The text of a type name depends on the compiler and may carry extra characters, so it is
        // searched rather than compared. For a polymorphic reference typeid gives the actual
        // class.
        EXPECT_TRUE (juce::String (typeid (built).name()).contains (juce::String ("GUI") + widget)) << widget;
        EXPECT_TRUE (built.isLaidOut()) << widget;
    }

    editor().removeElement ({});
    window->settle();
    EXPECT_TRUE (editor().getElements().empty());
    // Catches a component that stayed attached after its element had gone.
    EXPECT_EQ (editor().getNumChildComponents(), 0);
}

TEST_F (EditorBuilder, BringsEveryElementToLifeOnceWhoeverAsks)
{
    StepCounts counts;

    const auto describeWidget = [&counts] (const juce::String& name)
    {
        CountingWidget::Descriptor record { { .name = name, .layout = fixedLayout ({ 10, 10, 50, 50 }) } };
        record.counts = &counts;
        record.makesParts = true;
        return record;
    };

    // A widget that the description's own widgets register as they are built is built with them.
    open (
        [&] (Description& d)
        {
            GroupComponentDescriptor group { { .name = "group", .layout = fixedLayout ({ 0, 0, 5, 5 }) } };
            // Registers a widget while the group is being built, without initialising it, so the
            // builder has to notice the newcomer and take it through every step.
            group.configure = [&] (GUIGroupComponent& built) { built.editor->add (describeWidget ("built")); };
            d.add (group);
        });

    editor().addAndInit (describeWidget ("added"));

    const std::array once { 1, 1, 1 };
    // Two widgets, built and added, with two parts each.
    EXPECT_EQ (counts.size(), 6u);

    for (const auto& [name, steps] : counts)
        EXPECT_EQ (steps, once) << name;

    EXPECT_EQ (get ("built.own").getParentElement(), &get ("built"));
    EXPECT_TRUE (get ("added.left").isLaidOut());
}

TEST_F (EditorBuilder, LimitsTheSizeToHalfTheLargestTexture)
{
    open ([] (Description& d) { *d.sizeSpec = { .sizes = { { 400, 200 }, { 100000, 600 } }, .fixedSize = false }; });

    // The width asked for exceeds the limit and is cut, while the height of 600 is below it and
    // stays. With a largest texture of 16384 pixels the width would end at 8192.
    EXPECT_EQ (editor().getConstrainer()->getMaximumWidth(), editor().getMaxTextureSize() / 2);
    EXPECT_EQ (editor().getConstrainer()->getMaximumHeight(), 600);
}
} // namespace
