#pragma once

#include "gui/base/WidgetDescriptors.h"

#include <memory>
#include <tuple>

namespace OV
{
class LookAndFeelCommons;
class PluginEditorCommons;
struct OGLShaderDescriptor;

/// An editor's layout as data: its size, its OpenGL layers, one record for each widget, and its look-and-feel.
/// A product derives from it and fills it in its constructor; the editor reads it once, when it is built.
class GUIDescriptionCommons
{
public:
    struct SizeSpec
    {
        /// The first is the default size. Unless the size is fixed it is also the minimum, and the second the maximum.
        std::vector<juce::Rectangle<int>> sizes {};
        bool fixedSize = true;
        bool useOpenGL = true;
        bool keepAspectRatio = false; ///< The resize corner keeps the proportions of the first size.
    };

    explicit GUIDescriptionCommons (PluginEditorCommons* editor);
    virtual ~GUIDescriptionCommons();

    /// Appends a record to the list of its kind. The result is valid until the next record of that kind is added.
    template <typename Descriptor>
    Descriptor& add (Descriptor record)
    {
        return std::get<std::vector<Descriptor>&> (widgetLists()).emplace_back (std::move (record));
    }

    /// Appends an OpenGL layer with default settings. Layers are drawn in the order of adding.
    template <typename LayerDescriptor = OGLShaderDescriptor>
    LayerDescriptor& addLayer (const juce::String& name)
    {
        auto layer = std::make_unique<LayerDescriptor>();
        auto& added = *layer;
        added.name = name;
        openGLDescriptors.push_back (std::move (layer));
        return added;
    }

    /// Visits every record, kind by kind in the order of the lists below.
    template <typename Visitor>
    void forEachWidget (Visitor&& visit)
    {
        const auto visitList = [&] (const auto& list)
        {
            for (const auto& record : list)
                visit (record);
        };

        std::apply ([&] (const auto&... lists) { (visitList (lists), ...); }, widgetLists());
    }

    std::unique_ptr<SizeSpec> sizeSpec; ///< Must be set before the editor is built.
    std::vector<std::unique_ptr<OGLShaderDescriptor>> openGLDescriptors;

    std::vector<SliderDescriptor> sliders;
    std::vector<TextFieldDescriptor> textFields;
    std::vector<TickBoxesDescriptor> tickBoxes;
    std::vector<ButtonDescriptor> buttons;
    std::vector<ComboBoxDescriptor> comboBoxes;
    std::vector<GroupComponentDescriptor> groupComponents;
    std::vector<ImageDescriptor> images;
    std::vector<LabelDescriptor> labels;
    std::vector<ViewportDescriptor> viewports;
    std::vector<PannerDescriptor> panners;
    std::vector<DialogWindowDescriptor> dialogWindows;
    std::vector<ListBoxDescriptor> listBoxes;
    std::vector<ColourSelectorDescriptor> colourSelectors;
    std::vector<ColourOverlayDescriptor> colourOverlays;
    std::vector<DrawingDescriptor> drawings;
    std::vector<MeteringDescriptor> meterings;
    std::vector<FrequencyAnalyserDescriptor> frequencyAnalysers;
    std::vector<EQCurveDescriptor> eqCurves;
    std::vector<PianoDescriptor> pianos;
    std::vector<MeshObjectDescriptor> meshObjects;
    std::vector<NativeComponentDescriptor> nativeComponents;

    std::unique_ptr<LookAndFeelCommons> lookAndFeel; ///< Never null; may be replaced while the store is filled.
    int resizeCornerSize = 20;

private:
    template <typename... Descriptors>
    using Lists = std::tuple<std::vector<Descriptors>&...>;

    using WidgetLists = Lists<SliderDescriptor,
                              TextFieldDescriptor,
                              TickBoxesDescriptor,
                              ButtonDescriptor,
                              ComboBoxDescriptor,
                              GroupComponentDescriptor,
                              ImageDescriptor,
                              LabelDescriptor,
                              ViewportDescriptor,
                              PannerDescriptor,
                              DialogWindowDescriptor,
                              ListBoxDescriptor,
                              ColourSelectorDescriptor,
                              ColourOverlayDescriptor,
                              DrawingDescriptor,
                              MeteringDescriptor,
                              FrequencyAnalyserDescriptor,
                              EQCurveDescriptor,
                              PianoDescriptor,
                              MeshObjectDescriptor,
                              NativeComponentDescriptor>;

    WidgetLists widgetLists();

    JUCE_DECLARE_NON_COPYABLE (GUIDescriptionCommons)
};
} // namespace OV
