/*
 * Carries the shared behaviour of widgets: finding references and images by name, joining the
 * parent, placing components, and passing visibility, enablement and mesh updates down the tree.
 * Links between parent and child are raw pointers that attachToParent makes and the destructor
 * undoes at both ends. Layout marks the bounds dirty and then asks for a mesh update, in which
 * takePlacement compares the component's area with the last one it recorded. Work that might
 * outlive the element goes through post, which holds it weakly.
 */
#include "gui/base/GUIElement.h"

#include "gl/OGLDescriptors.h"
#include "gui/base/PluginEditorCommons.h"

namespace OV
{
GUIElement::GUIElement (PluginEditorCommons* owner, const GUIElementDescriptor& descriptorToCopy)
    : editor (owner), descriptor (descriptorToCopy)
{
}

GUIElement::~GUIElement()
{
    // A closing editor destroys its elements by name, so either end of a link may go first.
    for (auto* child : children)
        child->parentElement = nullptr;

    // Otherwise the parent would keep a dangling pointer in its children, which it follows when it
    // passes on calls such as setEnabled.
    if (parentElement != nullptr)
        parentElement->removeChild (this);
}

juce::Rectangle<int> GUIElement::getBounds() const
{
    // An element without components reports an empty rectangle rather than failing.
    return components.empty() ? juce::Rectangle<int>() : components.front()->getBounds();
}

void GUIElement::resolveReferences()
{
    // The flag is set before the work starts, so a call that comes back here from within init
    // returns at once.
    if (std::exchange (referencesResolved, true))
        return;

    // Settled before init, so that init can already choose between JUCE painting and meshes.
    usesOpenGL = editor->useOpenGL && editor->isOutsideDialogs (descriptor.name);

    atlasImages.clear();
    svgElements.clear();

    for (const auto& image : descriptor.images)
        resolveImage (image.imageSet);

    // These have to be in place before init, because computeBounds hands them to the layout
    // function.
    resolvedReferences = editor->findElements (descriptor.references);
    init();
}

void GUIElement::resolveImage (const juce::String& imageSet)
{
    // A name that matches no layer adds nothing, so positions in atlasImages and svgElements need
    // not match those in descriptor.images. The lookups with at throw if the editor has not loaded
    // the sheet or drawing yet.
    for (const auto& layer : editor->getGUIDescription()->openGLDescriptors)
    {
        if (layer->name != imageSet)
            continue;

        // A component target has no loaded picture to point to, so the search ends here.
        if (dynamic_cast<const OGLTargetDescriptor*> (layer.get()) != nullptr)
            return;

        if (dynamic_cast<const OGLTextureAtlasDescriptor*> (layer.get()) != nullptr)
            atlasImages.push_back (&editor->atlasImages.at (imageSet));
        else if (dynamic_cast<const OGLSVGDescriptor*> (layer.get()) != nullptr)
            svgElements.push_back (editor->svgDrawables.at (imageSet).get());
    }
}

void GUIElement::attach()
{
    if (! std::exchange (attached, true))
        attachToParent();
}

void GUIElement::initOpenGL (bool notify)
{
    if (! std::exchange (openGLInitialised, true))
        openGLInit (notify);
}

void GUIElement::attachToParent()
{
    parentElement = editor->findElement (descriptor.parent);

    // The count keeps a repeated call from listing this element twice, which would pass each later
    // call to it twice.
    if (parentElement != nullptr && std::ranges::count (parentElement->children, this) == 0)
        parentElement->children.push_back (this);

    juce::Component* const target = parentElement != nullptr ? parentElement->getComponent() : editor;

    // The parent must exist, and be a widget that can hold others.
    jassert (target != nullptr && (parentElement != nullptr || descriptor.parent.isEmpty()));

    // isParentOf also finds deeper descendants, so a component that already sits somewhere below
    // the target is left where it is.
    for (auto* component : components)
        if (target != nullptr && component != nullptr && ! target->isParentOf (component))
            target->addAndMakeVisible (component, descriptor.layer);

    parentAttached();
}

void GUIElement::layout()
{
    if (! components.empty())
        components.front()->setBounds (computeBounds());

    // Set before the mesh update, so that takePlacement reports a placement even if the area came
    // out the same.
    boundsDirty = true;
    updateOpenGLBounds (false);
    laidOut = true;
}

void GUIElement::updateOpenGLBounds (bool force)
{
    for (auto* child : children)
        child->updateOpenGLBounds (force);
}

void GUIElement::setEnabled (bool enabled)
{
    for (auto* child : children)
        child->setEnabled (enabled);
}

void GUIElement::setVisible (bool visible, int fadeMs)
{
    if (fadeMs == 0)
    {
        // Children are not told here; they follow through componentVisibilityChanged if the widget
        // listens to its container.
        for (auto* component : components)
            component->setVisible (visible);
    }
    else
    {
        fade (visible, fadeMs);
        setChildrenVisible (visible, fadeMs);
    }
}

void GUIElement::setChildrenVisible (bool visible, int fadeMs)
{
    // Hiding a child can end an edit or a hover, and with that add or remove its siblings.
    for (const auto& child : std::vector<ElementPointer<GUIElement>> (children.begin(), children.end()))
        if (child != nullptr && ! child->ownVisibility)
            child->setVisible (visible, fadeMs);
}

bool GUIElement::isVisible() const
{
    return ! components.empty() && components.front()->isVisible();
}

void GUIElement::toFront()
{
    // False leaves the keyboard focus where it is.
    for (auto* component : components)
        component->toFront (false);
}

juce::Rectangle<int> GUIElement::getVisibleArea() const
{
    const auto outer = parentElement != nullptr ? parentElement->getVisibleArea() : editor->getLocalBounds();
    const auto clip = getClipBounds();

    // Only a clip with both sides zero means no clipping; one with a single zero side still cuts
    // the area down to nothing.
    if (clip.getWidth() == 0 && clip.getHeight() == 0)
        return outer;

    const auto left = std::max (outer.getX(), clip.getX());
    const auto top = std::max (outer.getY(), clip.getY());

    // The sizes are held at zero where the areas do not meet: an outer span of 0 to 100 and a clip
    // of 120 to 150 give left 120, right 100 and a width of 0, not -20.
    return { left, top, std::max (0, std::min (outer.getRight(), clip.getRight()) - left),
             std::max (0, std::min (outer.getBottom(), clip.getBottom()) - top) };
}

void GUIElement::componentVisibilityChanged (juce::Component&)
{
    if (auto* container = getComponent())
        setChildrenVisible (container->isVisible(), 0);
}

void GUIElement::removeChild (GUIElement* child)
{
    std::erase (children, child);
}

juce::Rectangle<int> GUIElement::computeBounds (int part) const
{
    return descriptor.layout (part, resolvedReferences);
}

juce::Rectangle<int> GUIElement::getAreaInEditor (const juce::Component& component) const
{
    return component.getLocalBounds() + PluginEditorCommons::getOffsetWithin (component, editor);
}

LookAndFeelCommons& GUIElement::getLookAndFeel() const
{
    return *editor->getGUIDescription()->lookAndFeel;
}

void GUIElement::post (std::function<void()> task)
{
    // The weak pointer is checked when the task runs, not when it is queued, so the task itself
    // may capture this element.
    editor->post (
        [element = ElementPointer<GUIElement> (this), run = std::move (task)]
        {
            if (element != nullptr)
                run();
        });
}

void GUIElement::removeLater()
{
    // Editor and name are copied into the task, so the removal does not read them from the element
    // it destroys.
    post ([owner = editor, name = descriptor.name] { owner->removeElement (name); });
}

std::optional<MeshPlacement> GUIElement::takePlacement (const juce::Component& component, bool force)
{
    const auto area = getAreaInEditor (component);

    // A change of display scale alone does not get past this test; the caller has to pass force
    // for it.
    if (area == placedArea && ! boundsDirty && ! force)
        return std::nullopt;

    const auto scale = std::max (1.0f, editor->getDisplayScale());
    // Comparing without origins tells a move from a resize. Going from (10, 10, 50, 20) to (30,
    // 10, 50, 20) leaves boundsChanged false unless boundsDirty is set. The first placement always
    // reports a changed scale, since lastDisplayScale starts at 0 and scale is at least 1. The old
    // values are read here, so they may only be overwritten below.
    const MeshPlacement placement { .area = area,
                                    .boundsChanged =
                                        boundsDirty || area.withZeroOrigin() != placedArea.withZeroOrigin(),
                                    .scaleChanged = ! juce::exactlyEqual (scale, lastDisplayScale) };
    placedArea = area;
    lastDisplayScale = scale;
    boundsDirty = false;
    return placement;
}
} // namespace OV
