#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace OV
{
/// A black native child window that stays over this component, for code that draws into a window of its own.
/// The window keeps its handle for the component's life, whichever window the component is moved to.
class NativeComponent : public juce::Component
{
public:
    NativeComponent();
    ~NativeComponent() override;

    /// An HWND, or an X11 window's ID; null if the system made no window.
    void* getNativeHandle() const;

    /// Moves and sizes the window now.
    void updateEmbeddedBounds();

    void resized() override { updateEmbeddedBounds(); }

private:
    class Embedding;
    std::unique_ptr<Embedding> embedding;
};
} // namespace OV
