#pragma once

#include "gui/base/WidgetDescriptors.h"
#include "gui/base/WidgetMesh.h"

#include <juce_audio_utils/juce_audio_utils.h>

namespace OV
{
/// A horizontal piano keyboard whose range fills its width. JUCE's keyboard turns the mouse into notes; with OpenGL
/// the keys are sprites, tinted by their overlay colour, and without it JUCE paints them.
class GUIPiano : public GUIElement, private juce::MidiKeyboardState::Listener
{
public:
    class Keyboard : public juce::MidiKeyboardComponent
    {
    public:
        explicit Keyboard (GUIPiano&);

        /// Every black key is centred on the line between its neighbours.
        juce::Range<float> getKeyPosition (int note, float whiteKeyWidth) const override;
        juce::String getWhiteNoteText (int) override { return {}; }

        void mouseMove (const juce::MouseEvent&) override;
        void mouseEnter (const juce::MouseEvent&) override;
        void mouseExit (const juce::MouseEvent&) override;
        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;

    private:
        GUIPiano& owner;
    };

    GUIPiano (const PianoDescriptor&, PluginEditorCommons*);

    /// Runs the configurator, which is the place to set the keyboard's range: later the keys are fixed.
    void init() override;
    void openGLInit (bool notify) override;
    void layout() override;
    void updateOpenGLBounds (bool force) override;
    void fade (bool visible, int ms) override;
    juce::Component* getComponent() override { return &keyboard; }
    void componentVisibilityChanged (juce::Component&) override;

    /// MIDI channel, note, velocity, and whether the note begins; on the thread that changes `keyboardState`.
    Sender<int, int, float, bool> noteChanged;
    Sender<bool> hoverChanged;

    juce::Colour hoverColour { 0x730000ff };
    juce::Colour pressColour { 0xe60000ff };
    int heldNote = -1; ///< This note's key keeps its tint under a hovering mouse.

    bool useKeyColours = false; ///< A key that the mouse has left takes one of these tints, rather than none.
    juce::Colour whiteKeyColour, blackKeyColour;

    juce::MidiKeyboardState keyboardState;
    Keyboard keyboard { *this };

private:
    struct Key
    {
        int note;
        bool isBlack;
        WidgetMesh body;             ///< All of a white key, the outline of a black one. It takes the tint.
        WidgetMesh face;             ///< Black keys only.
        juce::Rectangle<float> area; ///< In the keyboard.
    };

    void handleNoteOn (juce::MidiKeyboardState*, int channel, int note, float velocity) override;
    void handleNoteOff (juce::MidiKeyboardState*, int channel, int note, float velocity) override;

    void addKeys (bool black);
    void highlight (juce::Point<float> position, bool pressed);
    void clearHighlight (bool pressed);
    static void tint (Key&, juce::Colour);

    Configurator<GUIPiano> configure;
    std::vector<Key> keys; ///< The white ones, then the black ones, which cover them.
    Key* highlighted = nullptr;
};
} // namespace OV
