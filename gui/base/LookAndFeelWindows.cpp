// The window frames and alert boxes of LookAndFeelCommons.

#include "gui/base/LookAndFeelCommons.h"

namespace OV
{
namespace
{
// Paints window backgrounds, title bars, title-bar buttons and alert boxes with rounded shapes.
// Button symbols are paths in arbitrary units that are scaled to the button at each paint, so only
// their proportions matter. The buttons' resting patch takes the same scheme colour as the title
// bar and so blends into it when both use one look-and-feel. An alert is painted from back to
// front: background, icon, then text, all clipped to the box. The corner size below is shared by
// window backgrounds and button patches.
constexpr float windowCornerSize = 5.0f;

/// A title-bar button: a symbol on a rounded patch that lights up under the mouse.
class LookAndFeel__DocumentWindowButton final : public juce::Button
{
public:
    // `normal` is shown while the toggle state is off and `toggled` while it is on. JUCE's
    // document window sets that state on its maximise button when it is full screen; buttons
    // without a second state pass the same path twice.
    LookAndFeel__DocumentWindowButton (const juce::String& name,
                                       juce::Colour symbolColour,
                                       juce::Path normal,
                                       juce::Path toggled)
        : juce::Button (name),
          colour (symbolColour),
          normalShape (std::move (normal)),
          toggledShape (std::move (toggled))
    {
    }

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override
    {
        constexpr float symbolInsetPerHeight = 0.35f, dimmedAlpha = 0.6f;
        const auto area = getLocalBounds().toFloat();

        // The patch is always filled; without the mouse over it, it merely takes the window's
        // colour. Both colours are looked up at each paint, unlike the symbol's.
        g.setColour (highlighted ? findColour (juce::DrawableButton::backgroundOnColourId) : getWindowBackground());
        g.fillRoundedRectangle (area, windowCornerSize);

        const auto& shape = getToggleState() ? toggledShape : normalShape;
        g.setColour (down || ! isEnabled() ? colour.withAlpha (dimmedAlpha) : colour);
        // The inset is measured by the height on all four sides: a button of 30 by 20 loses 7 at
        // each edge, which leaves 16 by 6. The symbol keeps its proportions within that.
        g.fillPath (shape,
                    shape.getTransformToScaleToFit (area.reduced (symbolInsetPerHeight * area.getHeight()), true));
    }

private:
    // Asks the enclosing window's look-and-feel for its scheme. Grey is the fallback for a button
    // outside any resizable window, or in one whose look-and-feel does not derive from
    // `LookAndFeel_V4`.
    juce::Colour getWindowBackground() const
    {
        if (auto* window = findParentComponentOfClass<juce::ResizableWindow>())
            if (auto* windowLookAndFeel = dynamic_cast<juce::LookAndFeel_V4*> (&window->getLookAndFeel()))
                return windowLookAndFeel->getCurrentColourScheme().getUIColour (
                    juce::LookAndFeel_V4::ColourScheme::widgetBackground);

        return juce::Colours::grey;
    }

    const juce::Colour colour;
    const juce::Path normalShape, toggledShape;
};

/// Strokes in a unit square.
juce::Path makeSymbol (std::initializer_list<juce::Line<float>> strokes)
{
    constexpr float thickness = 0.15f;
    juce::Path symbol;

    // Each stroke is added as a thin closed outline, because `paintButton` fills its shapes and a
    // bare line has no area to fill.
    for (const auto& stroke : strokes)
        symbol.addLineSegment (stroke, thickness);

    return symbol;
}

// Two overlapping windows: an open corner outline behind a square that runs from 45 to 145. The
// coordinates need not match the unit square of the other symbols, since painting scales every
// shape to fit.
juce::Path makeFullScreenSymbol()
{
    juce::Path symbol;
    symbol.startNewSubPath (45.0f, 100.0f);
    symbol.lineTo (0.0f, 100.0f);
    symbol.lineTo (0.0f, 0.0f);
    symbol.lineTo (100.0f, 0.0f);
    symbol.lineTo (100.0f, 45.0f);
    symbol.addRectangle (45.0f, 45.0f, 100.0f, 100.0f);
    juce::PathStrokeType (30.0f).createStrokedPath (symbol, symbol);
    return symbol;
}
} // namespace

void LookAndFeelCommons::fillResizableWindowBackground (
    juce::Graphics& g, int width, int height, const juce::BorderSize<int>&, juce::ResizableWindow& window)
{
    // Asked of the window, so that a colour set on that one window wins over the look-and-feel's.
    g.setColour (window.findColour (juce::ResizableWindow::backgroundColourId));
    g.fillRoundedRectangle (juce::Rectangle (width, height).toFloat(), windowCornerSize);
}

void LookAndFeelCommons::drawDocumentWindowTitleBar (
    juce::DocumentWindow& window, juce::Graphics& g, int width, int height, int, int, const juce::Image*, bool)
{
    if (width <= 0 || height <= 0)
        return;

    // The same scheme entry that `getWindowBackground` reads for the buttons; change both together
    // or the resting patches will show.
    g.fillAll (getCurrentColourScheme().getUIColour (ColourScheme::widgetBackground));

    g.setFont (mainFont.withPointHeight (static_cast<float> (height) * 0.5f));
    g.setColour (window.findColour (juce::DocumentWindow::textColourId));
    // Centred on the whole bar, not on the title space that JUCE passes in; a name that is too
    // long ends in an ellipsis.
    g.drawText (window.getName(), 0, 0, width, height, juce::Justification::centred, true);
}

// The caller owns the new button. Each button type is matched as a single value, and any other
// yields null.
juce::Button* LookAndFeelCommons::createDocumentWindowButton (int buttonType)
{
    // The coordinates are x1, y1, x2, y2 with y growing downwards, so `falling` runs from the top
    // left to the bottom right.
    const juce::Line falling (0.0f, 0.0f, 1.0f, 1.0f), rising (1.0f, 0.0f, 0.0f, 1.0f);
    const juce::Line horizontal (0.0f, 0.5f, 1.0f, 0.5f), vertical (0.5f, 0.0f, 0.5f, 1.0f);
    // Copied into the button when it is made; a later change of this colour reaches only buttons
    // created afterwards.
    const auto colour = findColour (juce::DrawableButton::textColourOnId);

    switch (buttonType)
    {
        case juce::DocumentWindow::closeButton:
        {
            const auto cross = makeSymbol ({ falling, rising });
            return new LookAndFeel__DocumentWindowButton ("close", colour, cross, cross);
        }

        case juce::DocumentWindow::minimiseButton:
        {
            const auto dash = makeSymbol ({ horizontal });
            return new LookAndFeel__DocumentWindowButton ("minimise", colour, dash, dash);
        }

        case juce::DocumentWindow::maximiseButton:
            // A plus sign normally, the overlapping windows while toggled.
            return new LookAndFeel__DocumentWindowButton ("maximise", colour, makeSymbol ({ vertical, horizontal }),
                                                          makeFullScreenSymbol());

        default: return nullptr;
    }
}

int LookAndFeelCommons::getAlertWindowButtonHeight()
{
    return 24;
}

void LookAndFeelCommons::drawAlertBox (juce::Graphics& g,
                                       juce::AlertWindow& alert,
                                       const juce::Rectangle<int>& textArea,
                                       juce::TextLayout& textLayout)
{
    constexpr float cornerSize = 14.0f;
    constexpr int maxIconSize = 130, iconColumnWidth = 80, textTop = 30, textBottomMargin = 20;

    const auto bounds = alert.getLocalBounds().reduced (1);
    // The icon starts above and to the left of the box, so this clip is what cuts it off at the
    // edges.
    g.reduceClipRegion (bounds);
    g.setColour (alert.findColour (juce::AlertWindow::backgroundColourId));
    g.fillRoundedRectangle (bounds.toFloat(), cornerSize);

    auto textX = bounds.getX();

    if (alert.getAlertType() != juce::MessageBoxIconType::NoIcon)
    {
        // At most 130, less in low boxes: a height of 90 gives 110.
        auto iconSize = std::min (maxIconSize, bounds.getHeight() + 20);

        // Extra components or a third button need room of their own, so the icon is then also tied
        // to the text: a text area 40 high limits it to 90.
        if (alert.containsAnyExtraComponents() || alert.getNumButtons() > 2)
            iconSize = std::min (iconSize, textArea.getHeight() + 50);

        // Drawn before the text because it can be wider than its column: at size 130 it reaches to
        // x = 117, while the text starts at 81.
        drawAlertIcon (g, alert.getAlertType(), iconSize);
        textX += iconColumnWidth;
    }

    const auto textHeight = bounds.getHeight() - getAlertWindowButtonHeight() - textBottomMargin;
    g.setColour (alert.findColour (juce::AlertWindow::textColourId));
    textLayout.draw (g, juce::Rectangle (textX, textTop, bounds.getWidth(), textHeight).toFloat());
}

void LookAndFeelCommons::drawAlertIcon (juce::Graphics& g, juce::MessageBoxIconType type, int size) const
{
    constexpr juce::uint32 warningColour = 0x66ff2a00, noticeColour = 0x6600b0b9;

    // Shifted up and left by a tenth of its size: 130 gives an origin of -13, -13.
    const auto area = juce::Rectangle (size / -10, size / -10, size, size).toFloat();
    const auto isWarning = type == juce::MessageBoxIconType::WarningIcon;
    // Everything but a warning or an information alert gets the question mark; `drawAlertBox` does
    // not call this for alerts without an icon.
    const auto* character = isWarning ? "!" : type == juce::MessageBoxIconType::InfoIcon ? "i" : "?";
    juce::Path icon;

    if (isWarning)
    {
        icon.addTriangle ({ area.getCentreX(), area.getY() }, area.getBottomRight(), area.getBottomLeft());
        icon = icon.createPathWithRoundedCorners (5.0f);
    }
    else
    {
        icon.addEllipse (area);
    }

    // An embedded typeface has only its own weight, and JUCE would swap it for a system font if asked for another.
    auto font = mainFont.withHeight (0.9f * area.getHeight());

    if (font.getTypeface() == nullptr)
        font = font.withStyle ("bold");

    juce::GlyphArrangement glyphs;
    glyphs.addFittedText (font, character, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                          juce::Justification::centred, 1);
    // Appends the character's outline to the shape already in `icon`. Both must be in one path for
    // the winding rule to have any effect between them.
    glyphs.createPath (icon);

    // The even-odd rule cuts the character out of the shape.
    icon.setUsingNonZeroWinding (false);
    g.setColour (juce::Colour (isWarning ? warningColour : noticeColour));
    // One single fill keeps the translucent colour even, and the box's background shows through
    // the character.
    g.fillPath (icon);
}
} // namespace OV
