/*
 * Shows a piano keyboard as sprites in place of a JUCE component that turns invisible but still
 * handles the mouse and the notes. init settles the look, openGLInit builds the keys, and layout
 * fits the key width and places them. The mouse handlers let JUCE act first and then move the
 * highlight, which is looked up in the key areas stored while placing. While there are no sprite
 * keys, highlighting finds nothing.
 */
#include "gui/piano/GUIPiano.h"

#include "gl/OpenGLElement.h"

namespace OV
{
namespace
{
constexpr int notesPerOctave = 12, whiteKeysPerOctave = 7;
constexpr float outlineWidth = 1.0f;

// Note 61 gives 61 / 12 = 5 octaves of 7 white keys plus table entry 1, which is 1, so 36. For a
// black key the count is also the index of the white key to its right. The note must not be
// negative.
int countWhiteKeysBelow (int note)
{
    static constexpr std::array inOctave { 0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6 };
    return note / notesPerOctave * whiteKeysPerOctave + inOctave[(size_t) (note % notesPerOctave)];
}
} // namespace

GUIPiano::Keyboard::Keyboard (GUIPiano& piano)
    : juce::MidiKeyboardComponent (piano.keyboardState, horizontalKeyboard), owner (piano)
{
    setScrollButtonsVisible (false);
}

juce::Range<float> GUIPiano::Keyboard::getKeyPosition (int note, float whiteKeyWidth) const
{
    const auto line = (float) countWhiteKeysBelow (note) * whiteKeyWidth;

    if (! juce::MidiMessage::isMidiNoteBlack (note))
        return { line, line + whiteKeyWidth };

    // At a white key width of 10 and a proportion of 1, note 61 has its line at 360 and spans 355
    // to 365.
    const auto halfWidth = getBlackNoteWidthProportion() * whiteKeyWidth / 2.0f;
    return { line - halfWidth, line + halfWidth };
}

void GUIPiano::Keyboard::mouseMove (const juce::MouseEvent& e)
{
    juce::MidiKeyboardComponent::mouseMove (e);
    owner.highlight (e.position, /*pressed*/ false);
}

void GUIPiano::Keyboard::mouseEnter (const juce::MouseEvent& e)
{
    mouseMove (e);
    owner.hoverChanged.emit (true);
}

void GUIPiano::Keyboard::mouseExit (const juce::MouseEvent& e)
{
    juce::MidiKeyboardComponent::mouseExit (e);
    owner.clearHighlight (/*pressed*/ false);
    owner.hoverChanged.emit (false);
}

void GUIPiano::Keyboard::mouseDown (const juce::MouseEvent& e)
{
    juce::MidiKeyboardComponent::mouseDown (e);
    owner.highlight (e.position, /*pressed*/ true);
}

void GUIPiano::Keyboard::mouseDrag (const juce::MouseEvent& e)
{
    juce::MidiKeyboardComponent::mouseDrag (e);
    owner.highlight (e.position, /*pressed*/ true);
}

// A release over a key swaps the press colour for the hover colour, and one outside the keys just
// clears it. The key of heldNote keeps its press tint.
void GUIPiano::Keyboard::mouseUp (const juce::MouseEvent& e)
{
    juce::MidiKeyboardComponent::mouseUp (e);
    owner.highlight (e.position, /*pressed*/ false);
}

GUIPiano::GUIPiano (const PianoDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record), configure (record.configure)
{
    components.push_back (&keyboard);
    keyboard.addComponentListener (this);
    keyboardState.addListener (this);
}

void GUIPiano::init()
{
    // Two images are needed, the first for white keys and the second for black ones; with fewer,
    // JUCE paints the keyboard.
    usesOpenGL = usesOpenGL && descriptor.images.size() >= 2;

    // The colour keeps the invisible keyboard from counting as opaque.
    if (usesOpenGL)
    {
        keyboard.setAlpha (0.0f);
        keyboard.setColour (Keyboard::whiteNoteColourId, juce::Colours::transparentBlack);
    }

    // Set ahead of the configurator, which may override it. The hover and press colours are read
    // after it for the same reason.
    keyboard.setBlackNoteWidthProportion (1.0f);

    if (configure)
        configure (*this);

    keyboard.setColour (Keyboard::mouseOverKeyOverlayColourId, hoverColour);
    keyboard.setColour (Keyboard::keyDownOverlayColourId, pressColour);
}

void GUIPiano::openGLInit (bool)
{
    // This points into keys, so it must be dropped before the vector is cleared and refilled.
    highlighted = nullptr;
    keys.clear();
    addKeys (/*black*/ false);
    addKeys (/*black*/ true);
}

void GUIPiano::addKeys (bool black)
{
    const auto sprite = std::span (descriptor.images).subspan (black ? 1 : 0, 1);

    for (auto note = keyboard.getRangeStart(); note <= keyboard.getRangeEnd(); ++note)
    {
        if (juce::MidiMessage::isMidiNoteBlack (note) != black)
            continue;

        auto& key = keys.emplace_back (Key { note, black, WidgetMesh (*this), WidgetMesh (*this), {} });
        key.body.createSprite (sprite);

        if (black)
            key.face.createSprite (sprite);
    }
}

void GUIPiano::layout()
{
    keyboard.setBounds (computeBounds());

    // Key width and total width scale together: with keys of 16, a total of 832 and a component
    // 1040 wide, the new key width is 16 * 1040 / 832 = 20. This has to precede the placing below,
    // which reads the key rectangles.
    if (keyboard.getWidth() > 0)
        keyboard.setKeyWidth (keyboard.getKeyWidth() * (float) keyboard.getWidth() / keyboard.getTotalKeyboardWidth());

    boundsDirty = true;
    updateOpenGLBounds (false);
    laidOut = true;
}

void GUIPiano::updateOpenGLBounds (bool force)
{
    const auto placement = takePlacement (keyboard, force);

    for (auto& key : keys)
    {
        // Clipping is renewed on each call, the position only when takePlacement returns one.
        key.body.clipToParent();
        key.face.clipToParent();

        if (! placement)
            continue;

        // Kept in keyboard coordinates, like the mouse positions tested against it; the meshes
        // need the offset of the placement added.
        key.area = keyboard.getRectangleForKey (key.note);

        const auto area = key.area + placement->area.getPosition().toFloat();
        key.body.place (*placement, area);
        // A black key of 20 by 100 gets a face of 18 by 99, so one unit of the body shows at the
        // left, right and bottom.
        key.face.place (*placement, area.reduced (outlineWidth, 0.0f).withTrimmedBottom (outlineWidth));
    }

    GUIElement::updateOpenGLBounds (force);
}

void GUIPiano::fade (bool visible, int ms)
{
    for (auto& key : keys)
    {
        key.body.fade (visible, ms);
        key.face.fade (visible, ms);
    }
}

void GUIPiano::componentVisibilityChanged (juce::Component& changed)
{
    fade (keyboard.isVisible(), 0);
    GUIElement::componentVisibilityChanged (changed);
}

void GUIPiano::handleNoteOn (juce::MidiKeyboardState*, int channel, int note, float velocity)
{
    noteChanged.emit (channel, note, velocity, true);
}

void GUIPiano::handleNoteOff (juce::MidiKeyboardState*, int channel, int note, float velocity)
{
    noteChanged.emit (channel, note, velocity, false);
}

void GUIPiano::highlight (juce::Point<float> position, bool pressed)
{
    clearHighlight (pressed);

    // Searched from the back, so that a black key wins over the white ones it covers.
    const auto hit =
        std::find_if (keys.rbegin(), keys.rend(), [&] (const Key& key) { return key.area.contains (position); });

    if (hit == keys.rend())
        return;

    highlighted = &*hit;

    if (pressed || hit->note != heldNote)
        tint (*hit, pressed ? pressColour : hoverColour);
}

void GUIPiano::clearHighlight (bool pressed)
{
    auto* key = std::exchange (highlighted, nullptr);

    // Only a press or drag takes the tint off the held key; when hovering, the key is forgotten
    // but keeps its look.
    if (key == nullptr || (! pressed && key->note == heldNote))
        return;

    const auto keyColour = key->isBlack ? blackKeyColour : whiteKeyColour;
    tint (*key, useKeyColours ? keyColour : juce::Colours::transparentBlack);
}

void GUIPiano::tint (Key& key, juce::Colour colour)
{
    if (key.body)
        key.body.getLayer()->setMeshOverlayColour (colour, key.body.get());
}
} // namespace OV
