#pragma once

#include "framework/Signals.h"
#include "gui/base/GUIElementDescriptor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <any>
#include <optional>

namespace OV
{
class LookAndFeelCommons;
class PluginEditorCommons;

/// Where a widget's meshes have to go, and why.
struct MeshPlacement
{
    juce::Rectangle<int> area; ///< In editor coordinates.
    bool boundsChanged = true; ///< The widget was laid out anew, rather than just moved with its parent.
    bool scaleChanged = true;  ///< What it has painted into a component target needs painting again.
};

/// The base of every widget: some JUCE components, built from a descriptor and owned by the editor under its name.
///
/// The editor drives its life: construction, `resolveReferences` (which ends in `init`), `attach` (which calls
/// `attachToParent`), `initOpenGL` (which calls `openGLInit`), `layout`, and then `update` after every drawn frame.
/// Message thread only; the render thread sees nothing of a widget but its meshes (see WidgetMesh and TargetArea).
///
/// A widget that registers its own parts brings them to life itself, and the editor's build, which walks every
/// registered element, reaches them again. So the first three steps act only the first time they are asked for: each
/// element is initialised once, whoever asks first.
class GUIElement : public AlignerReference, public juce::ComponentListener, public Receiver
{
public:
    GUIElement (PluginEditorCommons* owner, const GUIElementDescriptor& descriptorToCopy);
    ~GUIElement() override;

    /// Those of the first component.
    juce::Rectangle<int> getBounds() const override;
    bool isLaidOut() const override { return laidOut; }

    /// Decides `usesOpenGL`, looks up the images and references, and calls `init`. Only the first call does anything.
    void resolveReferences();
    virtual void init() {}

    /// Calls `attachToParent`, the first time only.
    void attach();

    /// Calls `openGLInit`, the first time only. The editor asks for it only when `usesOpenGL` is set.
    void initOpenGL (bool notify);

    /// Adds the components to the parent's `getComponent()`, or to the editor, and calls `parentAttached`. Reached
    /// through `attach`.
    virtual void attachToParent();
    virtual void parentAttached() {}

    /// Creates the meshes. Reached through `initOpenGL`.
    virtual void openGLInit (bool /*notify*/) {}

    /// Gives the first component `computeBounds()`, sets `boundsDirty`, calls `updateOpenGLBounds` and sets `laidOut`.
    virtual void layout();

    /// Moves the meshes to where the components are. The base passes the call to the children.
    virtual void updateOpenGLBounds (bool force);

    /// Called at most once for each drawn frame. It may add and remove other elements.
    virtual void update() {}

    /// The base only passes the call to the children.
    virtual void setEnabled (bool enabled);

    /// With a `fadeMs` of 0 shows or hides the components; otherwise fades this element and its children.
    virtual void setVisible (bool visible, int fadeMs);
    virtual void fade (bool /*visible*/, int /*ms*/) {}
    virtual bool isVisible() const;
    virtual void toFront();

    /// The component that child elements are added to; null unless the widget can be a parent.
    virtual juce::Component* getComponent() { return nullptr; }

    /// The index of the parameter that one of the components controls, or -1.
    virtual int getParameterIndex (juce::Component*) { return -1; }

    /// The rectangle, in editor coordinates, to which the children's meshes are clipped; empty for none.
    virtual juce::Rectangle<int> getClipBounds() const { return {}; }

    /// The part of the editor in which the element can be seen: the editor cut by every clip on the way down.
    juce::Rectangle<int> getVisibleArea() const;

    /// The children take the visibility of `getComponent()`. A widget that wants this listens to its component.
    void componentVisibilityChanged (juce::Component&) override;

    const GUIElementDescriptor& getDescriptor() const { return descriptor; }
    GUIElement* getParentElement() const { return parentElement; }
    void clearLaidOut() { laidOut = false; }
    void removeChild (GUIElement* child);

    /// What the descriptor's layout function gives.
    juce::Rectangle<int> computeBounds (int part = 0) const;

    /// The bounds of a component, in editor coordinates.
    juce::Rectangle<int> getAreaInEditor (const juce::Component&) const;

    /// That of the editor's description; it outlives the element.
    LookAndFeelCommons& getLookAndFeel() const;

    /// Runs a task after the current event, unless the element is gone by then.
    void post (std::function<void()> task);

    /// Removes the element and its children after the current event: the safe way from inside its own callbacks.
    void removeLater();

    PluginEditorCommons* const editor;

    bool usesOpenGL = false;    ///< False in dialog windows and in editors without OpenGL, where JUCE paints.
    bool ownVisibility = false; ///< The element does not follow its parent's visibility.
    bool removing = false;      ///< Set just before the editor removes the element; not when the editor closes.
    std::any userData;          ///< For the layout's callbacks.

    /// Called with the colour in which the host wants the element's parameter marked, or with transparent black.
    std::function<void (juce::Colour)> onHighlight;

    std::vector<juce::Component*> components; ///< What the element puts into its parent; filled by the widget.
    std::vector<GUIElement*> children;        ///< In the order of attaching; the editor owns them.
    LayoutReferences resolvedReferences;

protected:
    /// The heart of `updateOpenGLBounds`: nothing while the component is where it was at the last call, unless
    /// `boundsDirty` or `force` is set. Clears `boundsDirty` and records `lastDisplayScale`.
    std::optional<MeshPlacement> takePlacement (const juce::Component&, bool force);

    GUIElementDescriptor descriptor;
    GUIElement* parentElement = nullptr;
    std::vector<juce::Image*> atlasImages;    ///< The sheet of each image reference that names one.
    std::vector<juce::Drawable*> svgElements; ///< The drawing of each image reference that names one.
    bool laidOut = false;
    bool boundsDirty = true;       ///< The bounds were set since the meshes were last placed.
    float lastDisplayScale = 0.0f; ///< At least 1 once the meshes have been placed.

private:
    void resolveImage (const juce::String& imageSet);
    void setChildrenVisible (bool visible, int fadeMs);

    juce::Rectangle<int> placedArea;
    bool referencesResolved = false, attached = false, openGLInitialised = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (GUIElement)
    JUCE_DECLARE_NON_COPYABLE (GUIElement)
};

/// A pointer to a widget that turns null when the editor destroys the widget. Message thread only.
template <typename Widget>
class ElementPointer
{
public:
    ElementPointer() = default;
    ElementPointer (Widget* widget) : element (widget) {}

    Widget* get() const { return static_cast<Widget*> (element.get()); }
    operator Widget*() const { return get(); }
    Widget* operator->() const { return get(); }

private:
    juce::WeakReference<GUIElement> element;
};
} // namespace OV
