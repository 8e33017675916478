/*
 * Sets the colours that both looks of the editor share and draws the items of popup menus.
 * drawPopupMenuItem paints from back to front: background, tick or icon, submenu arrow, text,
 * shortcut. It narrows one content rectangle along the way, so the order of the steps decides
 * where things land. The text goes through drawMenuText, which renders it larger and scales it to
 * the display's real pixels.
 */
#include "editor/QPLookAndFeel.h"

#include "BinaryData.h"
#include "editor/Palette.h"
#include "gui/base/PluginEditorCommons.h"

QPLookAndFeel::QPLookAndFeel (OV::PluginEditorCommons* owner, TextIndents textIndents)
    : LookAndFeelCommons (owner, BinaryData::BaiJamjureeMedium_ttf, BinaryData::BaiJamjureeMedium_ttfSize),
      indents (textIndents)
{
    setColour (juce::PopupMenu::backgroundColourId, Palette::darkColour.withAlpha (0.95f));
    setColour (juce::PopupMenu::highlightedBackgroundColourId, Palette::mainColour.withAlpha (0.25f));
    setColour (juce::PopupMenu::textColourId, Palette::mainColour);
    setColour (juce::PopupMenu::highlightedTextColourId, Palette::mainColour);
    setColour (juce::ComboBox::backgroundColourId, Palette::darkColour);
    setColour (juce::ComboBox::outlineColourId, Palette::darkColour);
    setColour (juce::ComboBox::focusedOutlineColourId, Palette::darkColour);
    setColour (juce::ComboBox::textColourId, Palette::mainColour);
    setColour (juce::ComboBox::arrowColourId, Palette::mainColour);
}

void QPLookAndFeel::drawPopupMenuItem (juce::Graphics& g,
                                       const juce::Rectangle<int>& area,
                                       bool isSeparator,
                                       bool isActive,
                                       bool isHighlighted,
                                       bool isTicked,
                                       bool hasSubMenu,
                                       const juce::String& text,
                                       const juce::String& shortcutKeyText,
                                       const juce::Drawable* icon,
                                       const juce::Colour* textColour)
{
    constexpr float arrowHeightPerAscent = 0.4f, arrowThickness = 1.0f;
    constexpr int rightMargin = 3;

    if (isSeparator)
    {
        drawPopupMenuSeparator (g, area);
        return;
    }

    // Painted first, as everything after it lies on top. It also yields the colour for the text.
    const auto colour = drawPopupMenuItemBackground (g, area, isActive, isHighlighted, textColour);
    auto content = getPopupMenuItemContent (area);
    const auto height = static_cast<float> (content.getHeight());
    const auto font = getPopupMenuFontWithin (height);

    // Uses the content before anything is cut off: a square at its left end, so 100 x 20 gives 20
    // x 20. The minimum keeps it inside a very narrow item.
    drawPopupMenuMark (g, content.withWidth (std::min (content.getWidth(), content.getHeight())).toFloat(), icon,
                       isTicked);

    if (icon != nullptr)
        content.removeFromLeft (juce::roundToInt (height * 0.5f));

    if (hasSubMenu)
        drawSubMenuArrow (g, content, arrowHeightPerAscent, arrowThickness);

    // Comes on top of the room for an icon: at a height of 20, a ticked item with an icon and an
    // indent of 15 starts its text at 10 + 15 = 25.
    content.removeFromLeft (isTicked ? indents.ticked : indents.plain);
    content.removeFromRight (rightMargin);
    content.translate (0, -1);

    drawMenuText (g, text, content, font, colour);
    drawPopupMenuShortcut (g, shortcutKeyText, content, font);
}

void QPLookAndFeel::drawMenuText (juce::Graphics& g,
                                  const juce::String& text,
                                  juce::Rectangle<int> area,
                                  const juce::Font& font,
                                  juce::Colour colour) const
{
    constexpr int oversampling = 2;

    // The size in physical pixels. An area of 100 x 20 at a scale of 1.5 is drawn at 200 x 40,
    // reduced to 150 x 30 and placed in the 100 x 20 area, so its pixels match the display's.
    const auto size = area.toFloat() * editor->getDisplayScale();
    const auto width = static_cast<int> (size.getWidth());
    const auto height = static_cast<int> (size.getHeight());

    // The casts round down, so a size below one pixel becomes 0. An image needs at least one pixel
    // each way, and an area used up by the indents ends here too.
    if (width < 1 || height < 1)
        return;

    juce::Image large (juce::Image::ARGB, oversampling * area.getWidth(), oversampling * area.getHeight(), true,
                       juce::SoftwareImageType());

    {
        // The inner block ends this context before the image is read for scaling.
        juce::Graphics onImage (large);
        onImage.setFont (font.withHeight (oversampling * font.getHeight()));
        onImage.setColour (colour);
        // One line at most: text that is too long is squeezed and then shortened instead of
        // wrapping.
        onImage.drawFittedText (text, large.getBounds(), juce::Justification::centredLeft, 1);
    }

    // The picture already has the colour's alpha.
    const juce::Graphics::ScopedSaveState keepColour (g);
    // An image is drawn with the context's opacity, so a colour with an alpha of 0.5 would
    // otherwise count twice and give 0.25. The saved state puts the context back for the shortcut,
    // which is drawn next and is passed no colour.
    g.setOpacity (1.0f);
    g.drawImage (large.rescaled (width, height, juce::Graphics::highResamplingQuality), area.toFloat());
}
