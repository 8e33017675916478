#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace OV
{
class PluginEditorCommons;

/// The look-and-feel that every other one of the editor derives from: its fonts, a dark palette, and flat scroll bars,
/// buttons, combo boxes, menus, alerts and window frames. Constructing one makes it the default of the process.
/// Message thread only.
class LookAndFeelCommons : public juce::LookAndFeel_V4
{
public:
    /// The light blue of texts and the slate of controls in the toolkit's own palette.
    static constexpr juce::uint32 defaultTextColour = 0xff66ccff;
    static constexpr juce::uint32 defaultControlColour = 0xff232c32;

    /// `fontData` is a TrueType font in memory; with null the fonts use the system's sans-serif typeface.
    LookAndFeelCommons (PluginEditorCommons* editor, const void* fontData, size_t fontDataSize);

    void drawScrollbar (juce::Graphics&,
                        juce::ScrollBar&,
                        int x,
                        int y,
                        int width,
                        int height,
                        bool isScrollbarVertical,
                        int thumbStartPosition,
                        int thumbSize,
                        bool isMouseOver,
                        bool isMouseDown) override;

    void drawButtonBackground (juce::Graphics&,
                               juce::Button&,
                               const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted,
                               bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    void drawAlertBox (juce::Graphics&,
                       juce::AlertWindow&,
                       const juce::Rectangle<int>& textArea,
                       juce::TextLayout&) override;
    int getAlertWindowButtonHeight() override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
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
    juce::Font getPopupMenuFont() override;

    /// Hands every menu window that takes this look to the editor, which closes those that are still open when it
    /// closes.
    void preparePopupMenuWindow (juce::Component& menuWindow) override;
    void getIdealPopupMenuItemSize (const juce::String& text,
                                    bool isSeparator,
                                    int standardMenuItemHeight,
                                    int& idealWidth,
                                    int& idealHeight) override;

    void drawComboBox (juce::Graphics&,
                       int width,
                       int height,
                       bool isButtonDown,
                       int buttonX,
                       int buttonY,
                       int buttonW,
                       int buttonH,
                       juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox&, juce::Label&) override;

    void fillResizableWindowBackground (
        juce::Graphics&, int width, int height, const juce::BorderSize<int>&, juce::ResizableWindow&) override;
    void drawDocumentWindowTitleBar (juce::DocumentWindow&,
                                     juce::Graphics&,
                                     int width,
                                     int height,
                                     int titleSpaceX,
                                     int titleSpaceW,
                                     const juce::Image* icon,
                                     bool drawTitleTextOnLeft) override;
    juce::Button* createDocumentWindowButton (int buttonType) override;

    void drawGroupComponentOutline (juce::Graphics&,
                                    int width,
                                    int height,
                                    const juce::String& text,
                                    const juce::Justification& position,
                                    juce::GroupComponent&) override;

    /// The fonts may be replaced at any time; every drawing reads them anew.
    juce::FontOptions mainFont; ///< Group titles, combo boxes, window titles and alert icons.
    juce::FontOptions textButtonFont;
    juce::FontOptions popupMenuFont;
    juce::FontOptions textFieldFont;
    juce::FontOptions sliderFont;
    juce::FontOptions hintFont;

protected:
    // The pieces of a menu item, for look-and-feels that arrange them differently.

    void drawPopupMenuSeparator (juce::Graphics&, juce::Rectangle<int> area);

    /// Fills the highlight, if there is one, and sets the colour of everything else on the item, which it returns.
    juce::Colour drawPopupMenuItemBackground (
        juce::Graphics&, juce::Rectangle<int> area, bool isActive, bool isHighlighted, const juce::Colour* textColour);

    /// The item's area without its side margins.
    static juce::Rectangle<int> getPopupMenuItemContent (juce::Rectangle<int> area);

    /// The menu font, made smaller if it is taller than `maxHeight`.
    juce::Font getPopupMenuFontWithin (float maxHeight);

    /// Draws the icon or, if there is none, the tick of a ticked item.
    void
    drawPopupMenuMark (juce::Graphics&, juce::Rectangle<float> iconArea, const juce::Drawable* icon, bool isTicked);

    /// Takes the room for a sub-menu arrow from the right of `content` and draws the arrow there.
    void drawSubMenuArrow (juce::Graphics&, juce::Rectangle<int>& content, float heightPerAscent, float thickness);

    static void drawPopupMenuShortcut (juce::Graphics&,
                                       const juce::String& shortcutKeyText,
                                       juce::Rectangle<int> textArea,
                                       const juce::Font& itemFont);

    PluginEditorCommons* const editor;

private:
    void setDefaultColours();
    void drawAlertIcon (juce::Graphics&, juce::MessageBoxIconType, int size) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeelCommons)
};
} // namespace OV
