/*
 * Assembles a slider from its parts and keeps them in step. The constructor makes the value text
 * and the pop-up or JUCE's own controls, init() makes the component and runs the configurator,
 * openGLInit() adds the meshes and layout() places everything. Which parts exist depends on the
 * descriptor and on how far this sequence has come, hence the null checks. Changes of alpha,
 * enablement and visibility are passed on to each part they concern.
 */
#include "gui/sliders/GUISlider.h"

#include "gui/base/PluginEditorCommons.h"
#include "gui/containers/GUIViewport.h"
#include "gui/sliders/GSlider.h"
#include "gui/sliders/SliderJuceControls.h"
#include "gui/sliders/SliderMeshes.h"
#include "gui/text/GUITextField.h"
#include "gui/text/Hint.h"

namespace OV
{
namespace
{
constexpr int popupLayerOffset = 5;
} // namespace

GUISlider::GUISlider (const SliderDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record), configure (record.configure), valueGetter ([] (int) { return 0.0f; })
{
    // Until a mapping is set or a parameter bound, plain and normalised values are the same, and
    // the getter gives 0, so both can be called from the start.
    plainToNormalised = normalisedToPlain = [] (int, float value) { return value; };

    if (record.useJuceSlider)
    {
        juceControls = std::make_unique<JuceControls> (*this);
        // The order matters: layout() passes the position in this list to computeBounds(), with 0
        // for the slider and 1 for its text.
        components = { &juceControls->slider, &juceControls->textEditor };
    }
    else
    {
        createTextField (record.textFieldImage);
    }

    if (record.withPopup)
        createPopupElement();
}

GUISlider::~GUISlider()
{
    // Comes first, while the parts that an edit may use still exist.
    endEdit();

    // The component is a member and dies after this body, when JUCE would still notify its
    // listeners.
    if (gslider != nullptr)
        gslider->removeComponentListener (this);

    // A closing editor destroys the two parts itself, later. Meanwhile the keyboard focus may pass to the field.
    if (textField != nullptr)
    {
        textField->onFocusGained = nullptr;
        editor->removeElement (textField->getDescriptor().name);
    }

    if (popupElement != nullptr)
        editor->removeElement (popupElement->getDescriptor().name);
}

void GUISlider::createPopupElement()
{
    // Reads `popupArea` when it is called, so the configurator can set it after the pop-up was
    // made. It captures this slider, so the pop-up must not outlive it.
    const auto place = [this] (int, const LayoutReferences&)
    {
        const auto area = popupArea ? popupArea (resolvedReferences) : juce::Rectangle<int>();
        // An area of (10, -30, 80, 20) for a slider at (100, 200) becomes (110, 170, 80, 20).
        return area + computeBounds().getPosition();
    };

    popupElement = editor->add (ViewportDescriptor { { .name = descriptor.name + "popup",
                                                       .layout = place,
                                                       .parent = descriptor.parent,
                                                       .layer = descriptor.layer + popupLayerOffset } });
    popupElement->ownVisibility = true;
}

void GUISlider::init()
{
    // Meshes need images and a GSlider; without either, the slider falls back to JUCE's painting.
    usesOpenGL = usesOpenGL && juceControls == nullptr && ! descriptor.images.empty();

    if (juceControls == nullptr)
    {
        gslider = std::make_unique<GSlider> (*this);
        gslider->addComponentListener (this);
        components = { gslider.get() };
        initTextEntry();
    }

    if (configure)
        configure (*this);

    if (popupElement != nullptr)
    {
        popupElement->resolveReferences();
        popupElement->attach();
    }

    // Comes after the configurator, which may have changed the getter, the mappings or the binding
    // that decide the value shown.
    refreshValue();
}

void GUISlider::openGLInit (bool notify)
{
    meshes = std::make_unique<Meshes> (*this);
    // Visibility and alpha set earlier reached the components but no meshes, so the new meshes
    // catch up here. This needs `gslider`.
    meshes->fade (gslider->isVisible(), 0);
    meshes->setAlpha (alpha);
    boundsDirty = true;

    for (auto* part : std::initializer_list<GUIElement*> { textField.get(), popupElement.get() })
        if (part != nullptr && part->usesOpenGL)
            part->initOpenGL (notify);
}

void GUISlider::layout()
{
    for (size_t i = 0; i < components.size(); ++i)
        components[i]->setBounds (computeBounds ((int) i));

    boundsDirty = true;
    updateOpenGLBounds (false);

    if (textField != nullptr)
        textField->layout();

    if (popupElement != nullptr)
    {
        popupElement->layout();
        // The pop-up must not take the mouse from the slider it may cover.
        popupElement->components.front()->setInterceptsMouseClicks (false, false);
        // A layout while the pop-up is open leaves it shown; otherwise it is hidden, without a
        // fade.
        popupElement->setVisible (gslider != nullptr && gslider->isPopupElementShown(), 0);
    }

    laidOut = true;
}

void GUISlider::updateOpenGLBounds (bool force)
{
    if (meshes != nullptr)
        if (const auto placement = takePlacement (*gslider, force))
            meshes->place (*placement);

    GUIElement::updateOpenGLBounds (force);
}

juce::Rectangle<int> GUISlider::getBounds() const
{
    // JUCE's union ignores an empty rectangle, so a missing text field does not stretch the result
    // to the origin. The pop-up is not counted.
    auto bounds = textField != nullptr ? textField->getBounds() : juce::Rectangle<int>();

    for (const auto* component : components)
        bounds = bounds.getUnion (component->getBounds());

    return bounds;
}

void GUISlider::setSliderStyle (int newStyle)
{
    if (juceControls != nullptr)
    {
        juceControls->setStyle (newStyle);
        return;
    }

    style = newStyle;
    // Existing thumbs keep their values and added ones start at 0. Both lists must stay equally
    // long.
    values.resize ((size_t) SliderStyle::describe (style).numThumbs);
    lastPolledValues.resize (values.size());
}

void GUISlider::setFilmstrip (int imageIndex, int frames, int framesPerColumn)
{
    // Before init() there is no GSlider, and the call does nothing, as it does for an index out of
    // range.
    if (gslider == nullptr || ! juce::isPositiveAndBelow (imageIndex, gslider->filmstrips.size()))
        return;

    const auto& image = descriptor.images[(size_t) imageIndex];
    auto& strip = gslider->filmstrips[(size_t) imageIndex];

    // Replaces the whole strip but carries the angles over, so they may be set before or after
    // this call.
    strip = { .frames = frames,
              .framesPerColumn = framesPerColumn,
              .direction = image.frameStrip,
              .startAngle = strip.startAngle,
              .endAngle = strip.endAngle,
              .sourceArea = image.area.toFloat() };
}

void GUISlider::setHint (juce::Rectangle<int> area,
                         const juce::String& layerName,
                         const std::vector<juce::String>& lines,
                         const juce::String& parentName,
                         int /*delayMs*/,
                         juce::Colour backgroundColour,
                         juce::Colour textColour)
{
    hint = std::make_unique<Hint> (*this, area, layerName, lines, parentName, Hint::standardDelayMs, backgroundColour,
                                   textColour);
}

void GUISlider::setEnabled (bool enabled, bool updateText, float disabledAlpha)
{
    // Stores the state and compares it in one go. An unchanged state ends the call, so disabling
    // again with another alpha does not apply that alpha.
    if (std::exchange (enabledState, enabled) == enabled)
        return;

    for (auto* component : components)
        component->setInterceptsMouseClicks (enabled, enabled);

    if (meshes != nullptr)
        meshes->enabledStateChanged();

    if (textField != nullptr)
        textField->setEditable (enabled, updateText, 1.0f);

    setAlpha (enabled ? 1.0f : disabledAlpha);
    refreshValue();
}

void GUISlider::setEnabled (bool enabled)
{
    // Also spares the base class a call for an unchanged state. An alpha of 1 means this overload
    // does not dim the slider.
    if (enabled == isEnabled())
        return;

    setEnabled (enabled, /*updateText*/ false, 1.0f);
    GUIElement::setEnabled (enabled);
}

void GUISlider::setAlpha (float newAlpha)
{
    // Remembered for meshes that openGLInit() makes later.
    alpha = newAlpha;

    for (auto* component : components)
        component->setAlpha (alpha);

    if (textField != nullptr)
        textField->setAlpha (alpha);

    if (meshes != nullptr)
        meshes->setAlpha (alpha);
}

void GUISlider::setVisible (bool visible, int fadeMs)
{
    GUIElement::setVisible (visible, fadeMs);

    // The text field is an element of its own and not among `components`, so it has to be told
    // separately.
    if (textField != nullptr)
        textField->setVisible (visible, fadeMs);
}

void GUISlider::fade (bool visible, int ms)
{
    if (meshes != nullptr)
        meshes->fade (visible, ms);
}

void GUISlider::componentVisibilityChanged (juce::Component& component)
{
    // The meshes are not part of the JUCE component, so they follow its visibility from here, at
    // once.
    fade (component.isVisible(), 0);
    refreshValue();
}
} // namespace OV
