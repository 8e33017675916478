#pragma once

#include "gui/base/GUIElement.h"
#include "gui/base/WidgetDescriptors.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace OV
{
class AudioParameter;
class ButtonSprite;
class GUIDrawing;
class GUILabel;
class Hint;

/// A push or toggle button that shows the frames of a sprite, a text, or both. It clicks on the press.
///
/// A toggling button shows its parameter or its state function at every update. The configurator runs in init(),
/// after the label has been made. A receiver of a click may remove the button. Message thread only.
class GUIButton : public GUIElement
{
public:
    class MyButton;

    /// The indexes of setColour().
    enum ColourIndex : int
    {
        backgroundOffColour,
        backgroundOnColour,
        labelTextOffColour,
        labelTextOnColour,
        textOffColour, ///< This and the next are also the accent of the background drawing.
        textOnColour,
        overlayColour, ///< This and the next belong to the sprite's meshes.
        replacementColour
    };

    GUIButton (const ButtonDescriptor&, PluginEditorCommons*);
    ~GUIButton() override;

    /// A click sets the parameter to the new state, or flips it when the button does not toggle. An empty or
    /// unknown ID unbinds.
    void bindToParameter (const juce::String& parameterId);

    /// The state of a toggling button without a parameter. A button that does not toggle calls it at every
    /// update too, and ignores the result.
    void setStateFunction (std::function<bool()>);

    /// Emits `stateChanged` but no click.
    void setToggleState (bool on);
    bool getToggleState() const;

    /// Click on the release instead of on the press.
    void clickOnMouseUp();

    /// The part of the sprite that stretches, in sheet pixels from the sprite's corner. From the configurator only.
    void setNineSliceCentre (const juce::Rectangle<int>& centre);

    void setLabelLines (const std::vector<juce::String>& lines, bool relayout);
    void setLabelJustification (juce::Justification);
    void setFont (const juce::FontOptions&);

    /// Takes a ColourIndex and ignores any other.
    void setColour (int index, juce::Colour);
    void setAlpha (float newAlpha);

    /// Replaces the help bubble; the arguments are Hint's.
    void setHint (juce::Rectangle<int> area,
                  const juce::String& layerName,
                  const std::vector<juce::String>& lines,
                  const juce::String& parentName,
                  int delayMs,
                  juce::Colour backgroundColour,
                  juce::Colour textColour);

    /// A disabled button looks the same and still shows its hint, but neither clicks nor signals.
    void setEnabled (bool enabled) override;

    /// With `changeMouse`, a disabled button also lets the mouse through to what lies below.
    void setEnabled (bool enabled, bool changeMouse);

    juce::Component* getComponent() override;
    void init() override;
    void openGLInit (bool notify) override;
    void layout() override;
    void updateOpenGLBounds (bool force) override;
    void update() override;
    bool isVisible() const override;
    void fade (bool visible, int ms) override;
    int getParameterIndex (juce::Component*) override;
    void componentVisibilityChanged (juce::Component&) override;

    Sender<const juce::MouseEvent&> clicked;             ///< A button that does not toggle; carries the press.
    Sender<bool, const juce::MouseEvent&> toggleClicked; ///< A toggling button: (new state, the press).
    Sender<bool> stateChanged; ///< After a toggling click, and whenever an update applies the state.
    Sender<> mouseEntered, mouseExited;
    Sender<const juce::MouseEvent&> mousePressed;
    Sender<> mouseReleased;

    std::function<int()> parameterIndexFunction; ///< Replaces getParameterIndex().
    bool active = true;                          ///< False: the first frame is shown and clicks do nothing.
    int frameFadeMs = 80;                        ///< Of the cross-fade, which counts updates at 60 a second.
    bool fadePreviousFrame = false;              ///< The old frame fades out while the new one fades in.
    bool labelUseResampler = true;

    /// The OpenGL element that draws a background behind a label in a component target; empty for none.
    juce::String backgroundDrawingName;
    int backgroundValue = 1; ///< The `floatValue` of that background's mesh.

    juce::Rectangle<float> nineSliceCentre; ///< Sheet pixels; all zero: the sprite is not sliced.

    ElementPointer<GUILabel> label; ///< "<name>_label_", when there is a label target or no sprite.
    std::unique_ptr<Hint> hint;

private:
    void createLabel();
    void createBackgroundDrawing();
    void remakeFrameImages();
    void setComponentColour (int index, juce::Colour);
    GUIElementDescriptor describeChild (const juce::String& suffix, int layerOffset) const;

    void handleClick (const juce::MouseEvent& lastMouseDown);
    void editParameter (float normalised);
    bool readState() const;
    void updateToggle();
    void updatePush();
    void showFrame (bool on);
    void colourLabel (bool on);
    void colourBackground (float onAmount);

    const bool toggles;
    const int frameMode;
    const ImageReference labelTarget;
    const juce::String labelAreaName;
    Configurator<GUIButton> configure;

    std::unique_ptr<MyButton> button;
    std::unique_ptr<ButtonSprite> sprite; ///< Only with OpenGL.
    ElementPointer<GUIDrawing> backgroundDrawing;
    AudioParameter* parameter = nullptr;
    std::function<bool()> stateFunction;

    std::array<juce::Colour, replacementColour + 1> colours;
    juce::FontOptions labelFont;
    juce::Justification labelJustification = juce::Justification::centred;
    std::vector<juce::String> labelLines;
    float alpha = 1.0f;

    bool glLabel = false; ///< The label is drawn through a component target.
    bool shownState = false;
    bool stateApplied = false;
    juce::Rectangle<int> frameImageSize; ///< Physical pixels for which the inner button's images were made.

    JUCE_DECLARE_NON_COPYABLE (GUIButton)
};
} // namespace OV
