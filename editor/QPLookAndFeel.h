#pragma once

#include "gui/base/LookAndFeelCommons.h"

/// The toolkit's look in the product's typeface, with menus and combo boxes in the product's colours. Menu texts are
/// drawn at twice their size and reduced, which keeps them smooth at any display scale.
class QPLookAndFeel : public OV::LookAndFeelCommons
{
public:
    /// How far a menu item's text stands from its left margin, in pixels.
    struct TextIndents
    {
        int plain, ticked;
    };

    QPLookAndFeel (OV::PluginEditorCommons*, TextIndents);

    void drawPopupMenuItem (juce::Graphics&,
                            const juce::Rectangle<int>& area,
                            bool isSeparator,
                            bool isActive,
                            bool isHighlighted,
                            bool isTicked,
                            bool hasSubMenu,
                            const juce::String& text,
                            const juce::String& shortcutKeyText,
                            const juce::Drawable* icon,
                            const juce::Colour* textColour) override;

private:
    void
    drawMenuText (juce::Graphics&, const juce::String&, juce::Rectangle<int>, const juce::Font&, juce::Colour) const;

    const TextIndents indents;
};
