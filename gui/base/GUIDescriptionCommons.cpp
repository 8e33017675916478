/*
 * Supplies the default look-and-feel, built from the embedded font, and the tuple of references
 * through which add and forEachWidget reach the record vectors.
 */
#include "gui/base/GUIDescriptionCommons.h"

#include "BinaryData.h"
#include "gl/OGLDescriptors.h"
#include "gui/base/LookAndFeelCommons.h"

namespace OV
{
GUIDescriptionCommons::GUIDescriptionCommons (PluginEditorCommons* editor)
    : lookAndFeel (std::make_unique<LookAndFeelCommons> (
        editor, BinaryData::BaiJamjureeMedium_ttf, (size_t) BinaryData::BaiJamjureeMedium_ttfSize))
{
}

GUIDescriptionCommons::~GUIDescriptionCommons() = default;

GUIDescriptionCommons::WidgetLists GUIDescriptionCommons::widgetLists()
{
    // std::tie binds the members themselves, so add appends to the real lists. The order must
    // match WidgetLists, and forEachWidget visits in it.
    return std::tie (sliders, textFields, tickBoxes, buttons, comboBoxes, groupComponents, images, labels, viewports,
                     panners, dialogWindows, listBoxes, colourSelectors, colourOverlays, drawings, meterings,
                     frequencyAnalysers, eqCurves, pianos, meshObjects, nativeComponents);
}
} // namespace OV
