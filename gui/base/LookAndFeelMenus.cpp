// The popup menus of LookAndFeelCommons.

#include "gui/base/LookAndFeelCommons.h"

#include "gui/base/PluginEditorCommons.h"

namespace OV
{
// Measures and paints popup menus and passes each new menu window to the editor, if there is one,
// so that the editor can close it later; with a null editor the menu goes untracked. An item is
// painted as a chain of steps that share two things: the colour left set on the graphics context
// by the background step, and a content rectangle from which the mark, the icon gap and the arrow
// are cut before the text takes the rest. That makes the order of the steps matter. Measuring and
// painting get their fonts from the same source.
void LookAndFeelCommons::preparePopupMenuWindow (juce::Component& menuWindow)
{
    juce::LookAndFeel_V4::preparePopupMenuWindow (menuWindow);

    if (editor != nullptr)
        editor->keepMenu (menuWindow);
}

// Measuring, item text and sub-menu arrow all start from this virtual call, so an override changes
// them together.
juce::Font LookAndFeelCommons::getPopupMenuFont()
{
    return popupMenuFont;
}

// Only ever shrinks: a font of height 17 stays 17 within 20 and becomes 15 within 15.
juce::Font LookAndFeelCommons::getPopupMenuFontWithin (float maxHeight)
{
    const auto font = getPopupMenuFont();
    return font.getHeight() > maxHeight ? font.withHeight (maxHeight) : font;
}

// A standard height of zero or less means that the caller sets none, and the height then follows
// from the font. With a standard height of 26 the font may be at most 26 / 1.3 = 20 high and the
// item is 26 high; without one, a font of 17 gives 17 * 1.3 = 22.1, so 22.
void LookAndFeelCommons::getIdealPopupMenuItemSize (
    const juce::String& text, bool isSeparator, int standardMenuItemHeight, int& idealWidth, int& idealHeight)
{
    constexpr float itemHeightPerFontHeight = 1.3f;
    const auto hasStandardHeight = standardMenuItemHeight > 0;

    if (isSeparator)
    {
        idealWidth = 50;
        // Integer division: a standard height of 24 gives a separator 2 pixels high.
        idealHeight = hasStandardHeight ? standardMenuItemHeight / 10 : 10;
        return;
    }

    const auto font =
        hasStandardHeight
            ? getPopupMenuFontWithin (static_cast<float> (standardMenuItemHeight) / itemHeightPerFontHeight)
            : getPopupMenuFont();

    idealHeight =
        hasStandardHeight ? standardMenuItemHeight : juce::roundToInt (font.getHeight() * itemHeightPerFontHeight);
    // The two extra heights leave room for the square that holds the mark, which is as wide as the
    // item is high, and for what surrounds the text. With a height of 22 and a text 80 wide the
    // item asks for 124.
    idealWidth = 2 * idealHeight + static_cast<int> (juce::GlyphArrangement::getStringWidth (font, text));
}

void LookAndFeelCommons::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    constexpr float cornerSize = 5.0f;

    const auto colour = findColour (juce::PopupMenu::backgroundColourId);

    // In these cases JUCE makes the window opaque and fills it with white, which would show at the corners.
    if (colour.isOpaque() || ! juce::Desktop::canUseSemiTransparentWindows())
        g.fillAll (juce::Colours::black);

    // Must come after the black fill, which would otherwise cover it. Where there was no such
    // fill, the corners outside the rounded shape are left unpainted.
    g.setColour (colour);
    g.fillRoundedRectangle (juce::Rectangle (width, height).toFloat(), cornerSize);
}

void LookAndFeelCommons::drawPopupMenuItem (juce::Graphics& g,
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
    constexpr float arrowHeightPerAscent = 0.6f, arrowThickness = 2.0f;
    constexpr int textRightMargin = 3;

    if (isSeparator)
    {
        drawPopupMenuSeparator (g, area);
        return;
    }

    // The returned colour is not needed here, because the call also leaves it set on `g` for the
    // tick, the arrow and the texts.
    drawPopupMenuItemBackground (g, area, isActive, isHighlighted, textColour);

    auto content = getPopupMenuItemContent (area);
    const auto height = static_cast<float> (content.getHeight());
    const auto font = getPopupMenuFontWithin (height);

    // The square is cut off even when there is neither icon nor tick, so that the texts of ticked
    // and unticked items line up.
    drawPopupMenuMark (g, content.removeFromLeft (content.getHeight()).toFloat(), icon, isTicked);

    // Only an icon gets a gap after it, half the item's height: 12 pixels in an item 24 high.
    if (icon != nullptr)
        content.removeFromLeft (juce::roundToInt (height * 0.5f));

    // Shortens `content` from the right, so it has to run before the texts are laid into it.
    if (hasSubMenu)
        drawSubMenuArrow (g, content, arrowHeightPerAscent, arrowThickness);

    content.removeFromRight (textRightMargin);
    g.setFont (font);
    g.drawFittedText (text, content, juce::Justification::centredLeft, 1);
    // Gets the same rectangle as the text, and comes last because it changes the font of `g`.
    drawPopupMenuShortcut (g, shortcutKeyText, content, font);
}

void LookAndFeelCommons::drawPopupMenuSeparator (juce::Graphics& g, juce::Rectangle<int> area)
{
    constexpr int sideMargin = 5;
    constexpr juce::uint8 lineAlpha = 76;

    auto line = area.reduced (sideMargin, 0);
    // Drops the rows above the middle one: at a height of 9 it removes 4, the line takes the next,
    // and 4 remain below.
    line.removeFromTop (juce::roundToInt (static_cast<float> (line.getHeight()) * 0.5f - 0.5f));

    // Replaces the alpha of the text colour, about 30 percent (76 of 255), whatever it was before.
    g.setColour (findColour (juce::PopupMenu::textColourId).withAlpha (lineAlpha));
    g.fillRect (line.removeFromTop (1));
}

// An inactive item gets half the alpha of its colour and no highlight, even under the mouse. On an
// active highlighted item the highlighted text colour wins over the item's own `textColour`.
juce::Colour LookAndFeelCommons::drawPopupMenuItemBackground (
    juce::Graphics& g, juce::Rectangle<int> area, bool isActive, bool isHighlighted, const juce::Colour* textColour)
{
    constexpr float highlightCornerSize = 2.0f;

    auto colour = textColour != nullptr ? *textColour : findColour (juce::PopupMenu::textColourId);

    if (! isActive)
    {
        colour = colour.withMultipliedAlpha (0.5f);
    }
    else if (isHighlighted)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRoundedRectangle (area.toFloat(), highlightCornerSize);
        colour = findColour (juce::PopupMenu::highlightedTextColourId);
    }

    // Has to follow the highlight, which leaves its own fill colour set on `g`.
    g.setColour (colour);
    return colour;
}

juce::Rectangle<int> LookAndFeelCommons::getPopupMenuItemContent (juce::Rectangle<int> area)
{
    // Narrow items get smaller margins: a width of 60 gives 3 on each side, and from 100 upwards
    // it is 5.
    return area.reduced (std::min (5, area.getWidth() / 20), 0);
}

void LookAndFeelCommons::drawPopupMenuMark (juce::Graphics& g,
                                            juce::Rectangle<float> iconArea,
                                            const juce::Drawable* icon,
                                            bool isTicked)
{
    if (icon != nullptr)
    {
        // Small icons keep their size and are centred; only those larger than the square are
        // scaled down.
        icon->drawWithin (g, iconArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                          1.0f);
    }
    else if (isTicked)
    {
        const auto tick = getTickShape (0.5f);
        // A quarter off each side leaves the middle half: 12 by 12 in a square of 24.
        const auto tickArea = iconArea.reduced (iconArea.getWidth() / 4, iconArea.getHeight() / 4);
        g.fillPath (tick, tick.getTransformToScaleToFit (tickArea, true));
    }
}

// Strokes in the colour already set on `g`. `content` is changed for the caller, which keeps later
// text off the arrow. With an ascent of 15 and a factor of 0.6 the arrow is 9 high, takes a strip
// 9 wide, and has its tip 5.4 from the strip's left edge.
void LookAndFeelCommons::drawSubMenuArrow (juce::Graphics& g,
                                           juce::Rectangle<int>& content,
                                           float heightPerAscent,
                                           float thickness)
{
    const auto height = heightPerAscent * getPopupMenuFont().getAscent();
    const auto x = static_cast<float> (content.removeFromRight (static_cast<int> (height)).getX());
    const auto y = static_cast<float> (content.getCentreY());

    juce::Path arrow;
    arrow.startNewSubPath (x, y - height / 2);
    arrow.lineTo (x + 0.6f * height, y);
    arrow.lineTo (x, y + height / 2);
    g.strokePath (arrow, juce::PathStrokeType (thickness));
}

void LookAndFeelCommons::drawPopupMenuShortcut (juce::Graphics& g,
                                                const juce::String& shortcutKeyText,
                                                juce::Rectangle<int> textArea,
                                                const juce::Font& itemFont)
{
    if (shortcutKeyText.isEmpty())
        return;

    // Three quarters of the item's font, so 12 beside a text of 16, and slightly narrowed.
    g.setFont (itemFont.withHeight (itemFont.getHeight() * 0.75f).withHorizontalScale (0.95f));
    g.drawText (shortcutKeyText, textArea, juce::Justification::centredRight, true);
}
} // namespace OV
