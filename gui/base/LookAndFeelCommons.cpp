/*
 * Sets up the fonts and default colours that the editor's JUCE widgets share, and paints scroll
 * bars, button backgrounds, text editor outlines and titled groups. The constructor fills the
 * colour table, derives the other fonts from the main one and then installs the object as JUCE's
 * default look-and-feel. The drawing methods look their colours up through the component they
 * paint, so a colour set on a single widget overrides the table.
 */
#include "gui/base/LookAndFeelCommons.h"

namespace OV
{
namespace
{
constexpr float fontSize = 14.0f;
constexpr float embeddedFontStretch = 1.1f;
} // namespace

// hintFont is not touched again in the body, so it keeps the plain typeface at height 14 while the
// other fonts take on the embedded one. The editor pointer is only stored here, so the owner may
// still be under construction.
LookAndFeelCommons::LookAndFeelCommons (PluginEditorCommons* owner, const void* fontData, size_t fontDataSize)
    : mainFont ({}, fontSize, juce::Font::plain), hintFont (mainFont), editor (owner)
{
    setDefaultColours();

    // Without font data the plain typeface from the initialiser list stays, and it is not
    // stretched.
    if (fontData != nullptr)
        mainFont = juce::FontOptions (juce::Typeface::createSystemTypefaceFor (fontData, fontDataSize))
                       .withHorizontalScale (embeddedFontStretch);

    // Gives either typeface its size as a point height, which getComboBoxFont tests for when it
    // scales the font.
    mainFont = mainFont.withPointHeight (fontSize);
    // These are copies, taken once mainFont is complete; a later change to mainFont does not reach
    // them.
    textButtonFont = popupMenuFont = textFieldFont = sliderFont = mainFont;

    // The default is shared by the whole process: components without a look-and-feel of their own
    // or from a parent use this one, and the last object constructed takes over from earlier ones.
    setDefaultLookAndFeel (this);
}

void LookAndFeelCommons::setDefaultColours()
{
    // Colours are written as ARGB with the alpha in the top byte, so 0xe6 in the table below means
    // 230 of 255, about 90 percent opaque.
    constexpr juce::uint32 transparent = 0x00000000, black = 0xff000000, grey = 0xff808080, highlight = 0xff33667f;
    constexpr auto text = defaultTextColour, control = defaultControlColour;

    // The table holds plain integers so that it can be built at compile time; the loop turns them
    // into colours. If an id were listed twice, the later row would win.
    static constexpr std::pair<int, juce::uint32> palette[] {
        { juce::ListBox::backgroundColourId, black },
        { juce::TextEditor::backgroundColourId, transparent },
        { juce::TextEditor::outlineColourId, transparent },
        { juce::TextEditor::textColourId, text },
        { juce::GroupComponent::outlineColourId, black },
        { juce::GroupComponent::textColourId, black },
        { juce::PopupMenu::backgroundColourId, 0xe6090b0d },
        { juce::PopupMenu::highlightedBackgroundColourId, highlight },
        { juce::PopupMenu::textColourId, text },
        { juce::PopupMenu::highlightedTextColourId, text },
        { juce::TextButton::buttonColourId, control },
        { juce::TextButton::buttonOnColourId, highlight },
        { juce::TextButton::textColourOffId, text },
        { juce::TextButton::textColourOnId, text },
        { juce::DrawableButton::backgroundColourId, control },
        { juce::DrawableButton::backgroundOnColourId, highlight },
        { juce::DrawableButton::textColourId, text },
        { juce::DrawableButton::textColourOnId, text },
        { juce::AlertWindow::backgroundColourId, black },
        { juce::AlertWindow::outlineColourId, grey },
        { juce::AlertWindow::textColourId, grey },
        { juce::BubbleComponent::backgroundColourId, 0xb2000000 },
        { juce::BubbleComponent::outlineColourId, 0xb2808080 },
        { juce::TooltipWindow::textColourId, 0xccffffff },
        { juce::ComboBox::backgroundColourId, control },
        { juce::ComboBox::outlineColourId, control },
        { juce::ComboBox::focusedOutlineColourId, control },
        { juce::ComboBox::textColourId, text },
        { juce::ComboBox::arrowColourId, text },
        { juce::ScrollBar::thumbColourId, text },
        { juce::ScrollBar::backgroundColourId, transparent },
        { juce::DocumentWindow::textColourId, text },
    };

    for (const auto& [id, argb] : palette)
        setColour (id, juce::Colour (argb));

    // This entry belongs to the colour scheme and has no colour id, so the table cannot hold it.
    // Drawing code that asks the scheme for a widget background gets a transparent one.
    getCurrentColourScheme().setUIColour (ColourScheme::widgetBackground, juce::Colours::transparentBlack);
}

void LookAndFeelCommons::drawScrollbar (juce::Graphics& g,
                                        juce::ScrollBar& scrollBar,
                                        int x,
                                        int y,
                                        int width,
                                        int height,
                                        bool isScrollbarVertical,
                                        int thumbStartPosition,
                                        int thumbSize,
                                        bool isMouseOver,
                                        bool)
{
    constexpr int thumbInset = 2;
    constexpr float thumbCornerSize = 2.0f;
    constexpr juce::uint8 idleThumbAlpha = 128;

    g.setColour (scrollBar.findColour (juce::ScrollBar::backgroundColourId));
    g.fillRect (x, y, width, height);

    // The thumb position and size run along the bar, so they are y and height when it is vertical,
    // x and width when it is horizontal. The other two values come from the bar itself.
    const auto thumb = isScrollbarVertical ? juce::Rectangle (x, thumbStartPosition, width, thumbSize)
                                           : juce::Rectangle (thumbStartPosition, y, thumbSize, height);
    const auto colour = scrollBar.findColour (juce::ScrollBar::thumbColourId);

    // withAlpha replaces the alpha instead of scaling it: an idle thumb is about half opaque
    // whatever the alpha of its colour, and only a hovered one shows the colour as set.
    g.setColour (isMouseOver ? colour : colour.withAlpha (idleThumbAlpha));
    // The inset is taken from each side, so a bar 10 pixels wide gets a thumb 6 wide, and a thumb
    // of 4 pixels or less vanishes.
    g.fillRoundedRectangle (thumb.reduced (thumbInset).toFloat(), thumbCornerSize);
}

void LookAndFeelCommons::drawButtonBackground (juce::Graphics& g,
                                               juce::Button& button,
                                               const juce::Colour&,
                                               bool shouldDrawButtonAsHighlighted,
                                               bool shouldDrawButtonAsDown)
{
    constexpr float cornerSize = 3.0f;

    // A toggle shows its state and a plain button shows the press, so a toggle held down does not
    // look switched on until its state changes.
    const auto isOn = button.getClickingTogglesState() ? button.getToggleState() : shouldDrawButtonAsDown;
    const auto offColour = button.findColour (juce::TextButton::buttonColourId);
    const auto onColour = button.findColour (juce::TextButton::buttonOnColourId);

    // The on colour comes before the hover colour, which is halfway between off and on. A button
    // whose off colour is transparent gets no hover colour, so it stays invisible under the mouse.
    if (isOn)
        g.setColour (onColour);
    else if (shouldDrawButtonAsHighlighted && ! offColour.isTransparent())
        g.setColour (offColour.interpolatedWith (onColour, 0.5f));
    else
        g.setColour (offColour);

    g.fillRoundedRectangle (button.getLocalBounds().toFloat(), cornerSize);
}

juce::Font LookAndFeelCommons::getTextButtonFont (juce::TextButton&, int)
{
    // The same font serves every button; the height passed in is ignored, so the text does not
    // grow with the button.
    return textButtonFont;
}

void LookAndFeelCommons::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& textEditor)
{
    // The palette makes this colour transparent, so a frame appears only where an outline colour
    // has been set. Focus makes no difference to it.
    g.setColour (textEditor.findColour (juce::TextEditor::outlineColourId));
    g.drawRect (0, 0, width, height);
}

void LookAndFeelCommons::drawGroupComponentOutline (juce::Graphics& g,
                                                    int width,
                                                    int height,
                                                    const juce::String& text,
                                                    const juce::Justification& position,
                                                    juce::GroupComponent& group)
{
    constexpr int titleTop = 5, titleHeight = 13, titleMargin = 2;

    // Most groups are only containers: without a title there is no frame either.
    if (text.isEmpty() || width <= 2 * titleMargin || height <= 0)
        return;

    const juce::Font font (mainFont.withPointHeight (titleHeight));
    // Multiplied into the colours below, so a disabled group fades to half while keeping any
    // transparency its colours already have.
    const auto alpha = group.isEnabled() ? 1.0f : 0.5f;
    const auto textWidth = static_cast<int> (juce::GlyphArrangement::getStringWidth (font, text));
    // The width includes a margin on both sides and is capped to fit the group. The check above
    // leaves at least 1 pixel here, since the group is wider than the two margins.
    const auto titleWidth = std::min (width - 2 * titleMargin, textWidth + 2 * titleMargin);
    // The left position serves for any justification that is neither centred nor right.
    auto titleX = titleMargin;

    if (position.testFlags (juce::Justification::horizontallyCentred))
        titleX = (width - titleWidth) / 2;
    else if (position.testFlags (juce::Justification::right))
        titleX = width - titleWidth - titleMargin;

    g.setColour (group.findColour (juce::GroupComponent::outlineColourId).withMultipliedAlpha (alpha));
    // The top edge is drawn in two pieces that leave a gap as wide as the title. For a group 100
    // wide with 30 pixels of centred text, titleWidth is 34 and titleX is 33, so the line covers 0
    // to 33 and 67 to 100.
    g.drawRect (titleX + titleWidth, 0, width - titleX - titleWidth, 1);
    g.drawRect (width - 1, 0, 1, height);
    g.drawRect (0, height - 1, width, 1);
    g.drawRect (0, 0, 1, height);
    g.drawRect (0, 0, titleX, 1);

    g.setColour (group.findColour (juce::GroupComponent::textColourId).withMultipliedAlpha (alpha));
    g.setFont (font);
    // The last argument shortens the text with an ellipsis when the cap has made titleWidth too
    // small for it.
    g.drawText (text, titleX, titleTop, titleWidth, titleHeight, juce::Justification::centred, true);
}
} // namespace OV
