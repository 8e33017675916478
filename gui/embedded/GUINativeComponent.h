#pragma once

#include "gui/base/GUIElement.h"
#include "gui/base/WidgetDescriptors.h"
#include "platform/NativeComponent.h"

namespace OV
{
/// Something from outside the toolkit that draws into a native window.
class NativeView
{
public:
    virtual ~NativeView() = default;

    virtual void attach (void* windowHandle) = 0;
    virtual void detach() = 0;
    virtual void setSize (int width, int height) = 0;

    Sender<> changed; ///< The view emits it to be laid out again.
};

/// Gives a NativeView a window, and that window a place in the layout.
class GUINativeComponent : public GUIElement
{
public:
    /// Attaches the descriptor's view and runs the configurator.
    GUINativeComponent (const NativeComponentDescriptor&, PluginEditorCommons*);
    ~GUINativeComponent() override;

    /// Detaches the present view and attaches the new one, which may be null and must outlive its time here.
    void setNativeComponent (NativeView*);

    /// Both do nothing without a view, or if it is that way already.
    void attachNativeWindow();
    void detachNativeWindow();
    bool isAttached() const { return attached; }

    /// Lays out the element and everything in it again.
    void updateLayout();

    /// The same, after giving the receivers of `onChanged` the chance to do it.
    void refresh();

    void init() override { resolved = true; }
    void layout() override;
    juce::Component* getComponent() override { return &nativeComponent; }

    Sender<> onChanged;
    bool keepNativeSize = false; ///< The layout only moves the window.
    NativeComponent nativeComponent;

private:
    void layOutIfNeeded();

    NativeView* view = nullptr;
    bool attached = false;
    bool resolved = false; ///< Until then the layout function has no references to work with.
};
} // namespace OV
