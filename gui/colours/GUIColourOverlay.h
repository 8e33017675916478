#pragma once

#include "gui/base/WidgetDescriptors.h"
#include "gui/base/WidgetMesh.h"

namespace OV
{
/// A rectangle of one colour that tints what lies beneath and lets the mouse through.
class GUIColourOverlay : public GUIElement
{
public:
    GUIColourOverlay (const ColourOverlayDescriptor&, PluginEditorCommons*);

    void init() override { update(); }
    void openGLInit (bool notify) override;
    void updateOpenGLBounds (bool force) override;
    void update() override;
    juce::Component* getComponent() override { return &colourComponent; }
    void componentVisibilityChanged (juce::Component&) override;

    juce::Colour colour; ///< A new one shows at the next refresh.

private:
    /// Paints only where there is no mesh.
    struct ColourComp : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (paintColour); }

        juce::Colour paintColour;
    };

    const juce::String glElementName;
    ColourComp colourComponent;
    WidgetMesh mesh { *this };
};
} // namespace OV
