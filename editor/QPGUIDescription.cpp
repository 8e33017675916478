/*
 * Assembles the editor's description: window size, look, layers, the backdrop and the three rows
 * of sections. The layers and the root group are set up before the rows are added. LF builds on
 * the colours that the base class sets for menus and combo boxes.
 */
#include "editor/QPGUIDescription.h"

#include "editor/patterns/Basics.h"

// A ticked item's text starts 10 further right than a plain one's, which leaves room for the tick.
QPGUIDescription::LF::LF (OV::PluginEditorCommons* owner) : QPLookAndFeel (owner, { .plain = 5, .ticked = 15 })
{
    using Palette::mainColour;

    setColour (juce::ScrollBar::thumbColourId, mainColour);
    setColour (juce::DocumentWindow::textColourId, mainColour);
    setColour (juce::TextButton::buttonColourId, mainColour.withAlpha (0.1f));
    setColour (juce::TextButton::buttonOnColourId, mainColour.withAlpha (0.35f));
    setColour (juce::DrawableButton::backgroundColourId, mainColour.withAlpha (0.1f));
    setColour (juce::DrawableButton::backgroundOnColourId, mainColour.withAlpha (0.35f));
    setColour (juce::DrawableButton::textColourId, mainColour.darker (0.2f));
    setColour (juce::DrawableButton::textColourOnId, mainColour);
    setColour (juce::TextEditor::textColourId, mainColour);
    setColour (juce::TextEditor::highlightColourId, mainColour.withAlpha (0.35f));
    setColour (juce::CaretComponent::caretColourId, mainColour);

    // The main font comes first, because the other two are copies of it and would otherwise keep
    // the old size.
    mainFont = mainFont.withPointHeight (11.0f);
    popupMenuFont = mainFont.withPointHeight (10.0f);
    hintFont = mainFont;
}

QPGUIDescription::LF2::LF2 (OV::PluginEditorCommons* owner) : QPLookAndFeel (owner, { .plain = 20, .ticked = 20 }) {}

QPGUIDescription::QPGUIDescription (QPPluginEditor* editor) : GUIDescriptionCommons (editor), lf2 (editor)
{
    const juce::Rectangle<int> window (1000, 560);

    sizeSpec = std::make_unique<SizeSpec> (SizeSpec { .sizes = { window }, .fixedSize = true, .useOpenGL = true });
    lookAndFeel = std::make_unique<LF> (editor);
    Layers::addTo (*this, *editor);

    const QPLayout::Row frame (*this, *editor, QPLayout::rootGroup);
    add (OV::GroupComponentDescriptor { { .name = QPLayout::rootGroup, .layout = OV::fixedLayout (window) } });
    // Shows the picture's full 2000 x 1120 in a window of 1000 x 560, so it has two pixels per
    // unit for dense displays.
    QPLayout::addPicture (frame, "bg_racks", window, 0, { Layers::background, window * 2 });

    addTopRow (*editor);
    addCenterRow (*editor);
    addBottomRow (*editor);
}
