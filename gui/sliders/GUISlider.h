#pragma once

#include "gui/base/GUIElement.h"
#include "gui/base/WidgetDescriptors.h"
#include "gui/sliders/SliderStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace OV
{
class AudioParameter;
class GUITextField;
class GUIViewport;
class Hint;

/// A knob or fader with one to three thumbs and a value text, either bound to a parameter or driven by a getter.
///
/// The layout callback is asked with index 0 for the slider and with index 1 for its value text. The configurator
/// runs at the end of init(), when `gslider` and `textField` are ready. Message thread only.
class GUISlider : public GUIElement
{
public:
    class GSlider; ///< The slider's component: gui/sliders/GSlider.h

    /// Converts a thumb's value between plain and normalised.
    using Mapping = std::function<float (int thumb, float value)>;

    GUISlider (const SliderDescriptor&, PluginEditorCommons*);

    /// Finishes an edit that is still open. The value text and the pop-up leave the editor with the slider.
    ~GUISlider() override;

    /// Takes over the mappings, steps and value of the processor's parameter; a negative index unbinds.
    void assignToAudioParameter (int parameterIndex);

    /// An empty or unknown ID unbinds.
    void assignToAudioParameter (const juce::String& parameterId);

    /// One of SliderStyle's constants; SliderStyle::verticalDrag at first.
    void setSliderStyle (int newStyle);

    /// Lays an image out as a film strip. From the configurator only.
    void setFilmstrip (int imageIndex, int frames, int framesPerColumn);

    /// The source of an unbound slider's plain values, polled at every update. A bound slider calls it too, and
    /// ignores the result.
    void setValueGetter (std::function<float (int thumb)>);
    void setPlainToNormalised (Mapping);
    void setNormalisedToPlain (Mapping);

    /// Replaces the help bubble; the arguments are Hint's. A slider's bubble always waits one second.
    void setHint (juce::Rectangle<int> area,
                  const juce::String& layerName,
                  const std::vector<juce::String>& lines,
                  const juce::String& parentName,
                  int delayMs,
                  juce::Colour backgroundColour,
                  juce::Colour textColour);

    /// Shows the value and hands it to the bound parameter; `notify` emits both value signals.
    void setPlainValue (float plain, bool notifyHost, bool notify, int thumb);
    void setNormalisedValue (float normalised, bool notifyHost, bool notify, int thumb);
    float getPlainValue (int thumb) const;
    float getNormalisedValue (int thumb) const;

    /// Shows the parameter's or the getter's value, and tells nobody.
    void refreshValue();

    /// A disabled slider lets the mouse through and still follows its value. Cheap when the state is unchanged.
    void setEnabled (bool enabled, bool updateText, float disabledAlpha);
    void setEnabled (bool enabled) override;
    bool isEnabled() const { return enabledState; }
    void setAlpha (float newAlpha);

    /// Rounds a number to at most so many decimals; adds no zeros.
    static juce::String formatValue (const juce::String& number, int numDecimals);

    /// Digits with at most one point or comma and a leading minus.
    static bool isValidNumber (const juce::String& text);

    juce::Rectangle<int> getBounds() const override;
    void init() override;
    void openGLInit (bool notify) override;
    void layout() override;
    void updateOpenGLBounds (bool force) override;
    void update() override;
    void setVisible (bool visible, int fadeMs) override;
    void fade (bool visible, int ms) override;
    int getParameterIndex (juce::Component*) override;
    void componentVisibilityChanged (juce::Component&) override;

    /// (hovered thumb or -1, plain value) after a change made with notification: the user's edits only.
    Sender<int, float> hoverValueChanged;

    /// (thumb, plain value) after such a change, and after one that an update finds in the parameter or the getter.
    Sender<int, float> valueChanged;

    Sender<int, float> wheelValueChanged;                 ///< (thumb, plain value) after each wheel step.
    Sender<int, const juce::MouseEvent&> mouseDownSignal; ///< Emitted once more by a double click.
    Sender<int, const juce::MouseEvent&> mouseUpSignal;
    Sender<int> thumbEntered, thumbExited;
    Sender<> doubleClicked; ///< After the reset.

    /// (clear image, area, scale) whenever the value is shown, if an image reference names a component target.
    Sender<juce::Image&, juce::Rectangle<int>, float> drawIntoTarget;

    int steps = 0; ///< n > 0: the value has n + 1 positions. Binding and unbinding set it.
    int decimals = 0;
    juce::String unit;
    float dragSensitivity = 1.0f;
    bool liveTextEntry = false;     ///< Typed values apply while they are being typed.
    bool resetWithAltClick = false; ///< Instead of with a double click.

    std::function<float (int thumb)> resetValue; ///< The plain value that a reset gives an unbound slider.
    std::function<juce::Rectangle<float> (int strip)> thumbArea; ///< Places a strip's mesh, in editor coordinates.
    std::function<float (int thumb)> popupValue;                 ///< Replaces the value in the desktop bubble.
    std::function<void()> popupTick; ///< Called by every update while the pop-up element is shown.

    /// The pop-up element's offset from the slider, and its size.
    std::function<juce::Rectangle<int> (const LayoutReferences&)> popupArea;

    ElementPointer<GUITextField> textField;   ///< "<name>__textField"; null with `useJuceSlider`.
    ElementPointer<GUIViewport> popupElement; ///< "<name>popup"; null without `withPopup`.
    std::unique_ptr<GSlider> gslider;         ///< Made by init(); null with `useJuceSlider`.
    std::unique_ptr<Hint> hint;

private:
    class JuceControls;
    class Meshes;

    void createTextField (const ImageReference& textImage);
    void createPopupElement();
    void initTextEntry();

    float storeValue (int thumb, float plain);
    void showValue (float plain);
    void showParameterValue();
    void showGetterValue (int thumb, float plain);
    void pollParameter();
    void pollGetter();
    juce::String getValueText (float plain) const;

    /// An edit is one host gesture and one undo step, however many values it goes through.
    void beginEdit();
    void endEdit();
    void commitValue (float plain);
    void resetThumb (int thumb);
    void showTextAgain();

    juce::Range<float> getPlainRange() const;
    juce::String extractNumber (const juce::String& text) const;
    void commitTypedNumber (const juce::String& number);
    void typedTextChanged (juce::TextEditor&);
    void typingEnded (const juce::String& text);

    Configurator<GUISlider> configure;
    std::unique_ptr<JuceControls> juceControls;
    std::unique_ptr<Meshes> meshes;

    AudioParameter* parameter = nullptr;
    Mapping plainToNormalised, normalisedToPlain;
    std::function<float (int thumb)> valueGetter;
    std::vector<float> values { 0.0f };           ///< Normalised, one per thumb.
    std::vector<float> lastPolledValues { 0.0f }; ///< Plain from the getter, normalised from a parameter.
    int style = SliderStyle::verticalDrag;
    float alpha = 1.0f;
    bool enabledState = true;
    bool editOpen = false;
    bool typingCancelled = false;

    JUCE_DECLARE_NON_COPYABLE (GUISlider)
};
} // namespace OV
