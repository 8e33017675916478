/*
 * Keeps a separate native window glued to a JUCE component. Inner is a black desktop window,
 * Embedder places it in the component's top-level window, and Embedding watches the component and
 * repeats the placement on each move, resize, change of peer or visibility. The window is made
 * once, and hiding the component only detaches the embedder, so the handle stays the same.
 */
#include "platform/NativeComponent.h"

#include <juce_gui_extra/juce_gui_extra.h>

namespace OV
{
namespace
{
struct Inner final : juce::Component
{
    Inner()
    {
        setOpaque (true);
        addToDesktop (0);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
};

#if JUCE_WINDOWS
struct Embedder final : juce::HWNDComponent
{
    explicit Embedder (void* window) { setHWND (window); }

    // Gives the Windows embedder the method name that XEmbedComponent already has, so follow()
    // needs no platform switch.
    void updateEmbeddedBounds() { updateHWNDBounds(); }
};
#else
struct Embedder final : juce::XEmbedComponent
{
    explicit Embedder (void* window)
        : juce::XEmbedComponent (reinterpret_cast<unsigned long> (window), /*wantsKeyboardFocus*/ false)
    {
    }
};
#endif
} // namespace

class NativeComponent::Embedding final : private juce::ComponentMovementWatcher
{
public:
    explicit Embedding (NativeComponent& component) : juce::ComponentMovementWatcher (&component), owner (component)
    {
        embedder.setOpaque (true);
        inner.setVisible (true);
    }

    void* getHandle() const { return inner.getWindowHandle(); }

    /// X11's embedder would show its window even while it is hidden, so it is a child only when it is to be seen.
    void follow()
    {
        if (! owner.isShowing())
        {
            owner.removeChildComponent (&embedder);
            return;
        }

        // A showing component has a peer, so the pointer needs no check here.
        const auto pixels = owner.getPeer()->getAreaCoveredBy (owner);
        inner.setSize (pixels.getWidth(), pixels.getHeight());

        embedder.setBounds (owner.getLocalBounds());
        owner.addAndMakeVisible (embedder, 0);
        // Asked for explicitly because setBounds does nothing when the local bounds are unchanged,
        // as when the owner or one of its parents has only moved.
        embedder.updateEmbeddedBounds();
    }

private:
    using juce::ComponentMovementWatcher::componentMovedOrResized;
    using juce::ComponentMovementWatcher::componentVisibilityChanged;

    void componentMovedOrResized (bool, bool) override { follow(); }
    void componentPeerChanged() override { follow(); }
    void componentVisibilityChanged() override { follow(); }

    NativeComponent& owner;
    // Must stay declared before the embedder, whose initialiser reads this window's handle.
    Inner inner;
    Embedder embedder { getHandle() }; ///< Lets go of the window before that is destroyed.
};

NativeComponent::NativeComponent() : embedding (std::make_unique<Embedding> (*this)) {}

// Defined here because unique_ptr can delete an Embedding only where that class is complete.
NativeComponent::~NativeComponent() = default;

void* NativeComponent::getNativeHandle() const
{
    return embedding->getHandle();
}

void NativeComponent::updateEmbeddedBounds()
{
    embedding->follow();
}
} // namespace OV
