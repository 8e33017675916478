#pragma once

#include "gui/base/GUIElement.h"
#include "gui/base/WidgetDescriptors.h"

namespace OV
{
/// The owner of a panner's display and controls.
class PannerModel
{
public:
    virtual ~PannerModel() = default;

    /// Always the same one, and never null.
    virtual juce::Component* getComponent() = 0;

    /// The components whose `resized` must run when that one changes its size.
    virtual std::vector<juce::Component*> getResizableComponents() = 0;

    virtual void update() = 0;
};

/// Gives a PannerModel's component a place in the layout.
class GUIPanner : public GUIElement
{
public:
    GUIPanner (const PannerDescriptor&, PluginEditorCommons*);
    ~GUIPanner() override;

    void update() override;
    juce::Component* getComponent() override { return model->getComponent(); }

    PannerModel* const model;

    /// Set it, from any thread, to have the model updated once at the next refresh.
    std::atomic<bool> updatePending { false };

private:
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;

    juce::Component::SafePointer<juce::Component> watched;
};
} // namespace OV
