/*
 * Hosts a foreign view in a native window and keeps that window at the element's place in the
 * layout. A view is attached only if there is a handle, and each change it emits goes to refresh,
 * which invalidates the layout, informs the receivers and lays out again if that is still needed.
 * Until init has run, refresh lays nothing out.
 */
#include "gui/embedded/GUINativeComponent.h"

#include "gui/base/PluginEditorCommons.h"

namespace OV
{
GUINativeComponent::GUINativeComponent (const NativeComponentDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record)
{
    components.push_back (&nativeComponent);
    setNativeComponent (record.view);

    if (record.configure)
        record.configure (*this);

    // Receivers connected by the configurator missed whatever was emitted while attaching.
    onChanged.emit();
}

GUINativeComponent::~GUINativeComponent()
{
    setNativeComponent (nullptr);
}

void GUINativeComponent::setNativeComponent (NativeView* newView)
{
    if (view != nullptr)
    {
        view->changed.disconnect (this, true);
        detachNativeWindow();
    }

    view = newView;

    if (view != nullptr)
    {
        view->changed.connect (this, [this] { refresh(); });
        attachNativeWindow();
    }
}

void GUINativeComponent::attachNativeWindow()
{
    auto* handle = nativeComponent.getNativeHandle();

    if (view == nullptr || attached || handle == nullptr)
        return;

    // Set first, so that a nested call from the view or a receiver returns above instead of
    // attaching twice.
    attached = true;
    view->attach (handle);
    refresh();
}

void GUINativeComponent::detachNativeWindow()
{
    if (std::exchange (attached, false))
        view->detach();
}

void GUINativeComponent::updateLayout()
{
    editor->invalidateLayout (this, /*keepSelf*/ false);
    layOutIfNeeded();
}

void GUINativeComponent::refresh()
{
    editor->invalidateLayout (this, /*keepSelf*/ false);
    onChanged.emit();
    layOutIfNeeded();
}

void GUINativeComponent::layOutIfNeeded()
{
    // A receiver of onChanged may already have laid the element out.
    if (resolved && ! laidOut)
        editor->relayout (this, /*skipSelf*/ false);
}

void GUINativeComponent::layout()
{
    const auto wanted = computeBounds();

    nativeComponent.setBounds (keepNativeSize ? nativeComponent.getBounds().withPosition (wanted.getPosition())
                                              : wanted);
    nativeComponent.updateEmbeddedBounds();

    if (view != nullptr)
        view->setSize (nativeComponent.getWidth(), nativeComponent.getHeight());

    laidOut = true;
}
} // namespace OV
