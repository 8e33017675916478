// The combo boxes of LookAndFeelCommons. One that OpenGL draws is laid out at its size in pixels for its snapshot, so
// its font, text margins and arrow grow with the raster scale.

#include "gui/base/LookAndFeelCommons.h"
#include "gui/base/PluginEditorCommons.h"
#include "gui/lists/GUIComboBox.h"

namespace OV
{
namespace
{
float getScaleOf (const juce::ComboBox& box, const PluginEditorCommons* editor)
{
    if (editor == nullptr || editor->closing)
        return 1.0f;

    const auto* element = editor->findElement<GUIComboBox> (box.getName());
    return element != nullptr && element->usesOpenGL ? editor->getRasterScale() : 1.0f;
}

/// The width of the box without the strip on the right that holds the arrow.
int getWidthLeftOfArrow (int boxWidth, float scale)
{
    return static_cast<int> (static_cast<float> (boxWidth) - (10.0f * scale + 10.0f));
}
} // namespace

void LookAndFeelCommons::drawComboBox (
    juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox& box)
{
    constexpr float cornerSize = 3.0f, disabledArrowAlpha = 0.2f;
    const auto area = juce::Rectangle (width, height).toFloat();

    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (area, cornerSize);
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRoundedRectangle (area.reduced (0.5f), cornerSize, 1.0f);

    const auto scale = getScaleOf (box, editor);
    const auto anchor = juce::Point (getWidthLeftOfArrow (width, scale) + 15, height / 2).toFloat();

    juce::Path arrow;
    arrow.startNewSubPath (anchor + juce::Point (-5.0f, -1.0f) * scale);
    arrow.lineTo (anchor + juce::Point (-2.0f, 1.5f) * scale);
    arrow.lineTo (anchor + juce::Point (1.0f, -1.0f) * scale);

    const auto arrowColour = box.findColour (juce::ComboBox::arrowColourId);
    g.setColour (box.isEnabled() ? arrowColour : arrowColour.withMultipliedAlpha (disabledArrowAlpha));
    g.strokePath (arrow, juce::PathStrokeType (scale));
}

juce::Font LookAndFeelCommons::getComboBoxFont (juce::ComboBox& box)
{
    const auto scale = getScaleOf (box, editor);

    // Font options hold either a point height or a height.
    return mainFont.getPointHeight() > 0.0f ? mainFont.withPointHeight (mainFont.getPointHeight() * scale)
                                            : mainFont.withHeight (juce::Font (mainFont).getHeight() * scale);
}

void LookAndFeelCommons::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    constexpr int textMargin = 5;

    if (editor != nullptr && editor->closing)
        return;

    const auto scale = getScaleOf (box, editor);
    const auto hasArrow = ! box.findColour (juce::ComboBox::arrowColourId).isTransparent();
    const auto width = hasArrow ? getWidthLeftOfArrow (box.getWidth(), scale) : box.getWidth() - 2 * textMargin;

    label.setBounds (static_cast<int> (textMargin * scale), 1, width, box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
}

juce::PopupMenu::Options LookAndFeelCommons::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label&)
{
    return juce::PopupMenu::Options()
        .withTargetComponent (box)
        .withItemThatMustBeVisible (box.getSelectedId())
        .withMinimumWidth (box.getWidth())
        .withMaximumNumColumns (1)
        .withStandardItemHeight (box.getHeight());
}
} // namespace OV
