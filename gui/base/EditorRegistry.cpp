// The editor's elements by name, and the layout pass over them.

#include "gl/OpenGLElement.h"
#include "gui/base/PluginEditorCommons.h"
#include "gui/base/ResizeCorner.h"
#include "gui/containers/GUIDialogWindow.h"

namespace OV
{
namespace
{
/// Stands in for an element that does not exist, or no longer does, so that layout functions never meet a null.
const AlignerReference* missingElement()
{
    // One shared instance with empty bounds. It counts as laid out, so nothing ever waits for it.
    static const struct : AlignerReference
    {
        juce::Rectangle<int> getBounds() const override { return {}; }
        bool isLaidOut() const override { return true; }
    } missing;

    return &missing;
}

using WeakElements = std::vector<ElementPointer<GUIElement>>;

// Only references to siblings in the same pending list count. Waiting for an element elsewhere
// would be pointless, because this pass cannot place it.
bool waitsForSibling (const GUIElement& element, const WeakElements& siblings)
{
    return std::ranges::any_of (element.resolvedReferences,
                                [&] (const AlignerReference* reference)
                                {
                                    return ! reference->isLaidOut()
                                           && std::ranges::any_of (siblings, [reference] (const auto& sibling)
                                                                   { return sibling.get() == reference; });
                                });
}
} // namespace

void PluginEditorCommons::registerElement (std::unique_ptr<GUIElement> element)
{
    // Copied before the element is moved away. If the name is already taken, the existing element
    // stays and the new one is destroyed on return.
    const auto name = element->getDescriptor().name;
    elements.try_emplace (name, std::move (element));
}

// Takes a single element through the steps that buildGUI() runs for all of them, in the same
// order, and then lays it out with its children.
void PluginEditorCommons::bringToLife (GUIElement& element)
{
    element.resolveReferences();
    element.attach();

    if (element.usesOpenGL)
        element.initOpenGL (true);

    relayout (&element, /*skipSelf*/ false);

    // An element without a visibility of its own follows its parent's.
    if (auto* parent = element.getParentElement(); parent != nullptr && ! element.ownVisibility)
        element.setVisible (parent->isVisible(), 0);
}

// The visitor may remove elements, even the one being visited. The weak pointer reveals that, and
// the copied name then tells where to go on: if "b" of "a", "b", "c" removes itself, the walk
// resumes at "c".
void PluginEditorCommons::forEachElement (const std::function<void (GUIElement&)>& visit)
{
    for (auto next = elements.begin(); next != elements.end();)
    {
        const auto name = next->first;
        const ElementPointer<GUIElement> visited (next->second.get());
        visit (*visited);
        next = visited != nullptr ? std::next (next) : elements.upper_bound (name);
    }
}

// Gives exactly one entry per name, in the same order, so a layout function can rely on positions.
// An empty name means the editor.
LayoutReferences PluginEditorCommons::findElements (const std::vector<juce::String>& names) const
{
    LayoutReferences found;

    for (const auto& name : names)
    {
        if (name.isEmpty())
            found.push_back (this);
        else if (const auto* element = findElement (name))
            found.push_back (element);
        else
            found.push_back (missingElement());
    }

    return found;
}

OpenGLElement* PluginEditorCommons::findOpenGLElement (const juce::String& name) const
{
    const auto found = std::ranges::find (openGLElements, name, &OpenGLElementList::value_type::first);
    return found != openGLElements.end() ? found->second.get() : nullptr;
}

// The name is taken by value because callers may pass a string that lives inside the element, as
// the loop below does with the map's own key.
void PluginEditorCommons::removeElement (juce::String name, bool childrenOnly)
{
    if (closing)
        return;

    const auto isChild = [&name] (const auto& entry) { return entry.second->getDescriptor().parent == name; };

    // A destructor may remove further elements, so every search starts afresh.
    for (auto child = std::ranges::find_if (elements, isChild); child != elements.end();
         child = std::ranges::find_if (elements, isChild))
        removeElement (child->first);

    // Looked up only after the children are gone, since their destructors may have removed this
    // element as well.
    auto* element = childrenOnly ? nullptr : findElement (name);

    if (element == nullptr)
        return;

    element->removing = true;

    if (auto* parent = element->getParentElement())
        parent->removeChild (element);

    // Other elements keep raw pointers to what they refer to, and these would dangle once the
    // element is destroyed.
    for (const auto& entry : elements)
        std::ranges::replace (entry.second->resolvedReferences, element, missingElement());

    // The node, and the element in it, is destroyed only when the map is whole again.
    elements.extract (name);
}

// Climbs to the topmost ancestor and tests only that one. An unknown name, or a parent that cannot
// be found, counts as outside.
bool PluginEditorCommons::isOutsideDialogs (const juce::String& name) const
{
    auto* top = findElement (name);

    while (top != nullptr && top->getDescriptor().parent.isNotEmpty())
        top = findElement (top->getDescriptor().parent);

    return dynamic_cast<GUIDialogWindow*> (top) == nullptr;
}

// Clears the whole subtree, or every element if given null. keepSelf spares only the element
// passed in, never its descendants.
void PluginEditorCommons::invalidateLayout (GUIElement* element, bool keepSelf)
{
    for (const auto& entry : elements)
        if (entry.second->getParentElement() == element)
            invalidateLayout (entry.second.get(), false);

    if (element != nullptr && ! keepSelf)
        element->clearLaidOut();
}

// Repeats until a pass places nothing. If "a" refers to its sibling "b", the first pass skips "a"
// and places "b", the second places "a", and the third finds nothing left. Siblings that refer to
// each other in a circle stay unplaced, but the loop still ends.
void PluginEditorCommons::layoutChildren (GUIElement* parent)
{
    if (parent != nullptr && parent->children.empty())
        return;

    for (bool placedAny = true; placedAny;)
    {
        WeakElements pending;

        for (const auto& entry : elements)
            if (entry.second->getParentElement() == parent && ! entry.second->isLaidOut())
                pending.emplace_back (entry.second.get());

        placedAny = false;

        for (const auto& element : pending)
        {
            // Laying out an earlier sibling may have removed this one.
            if (element == nullptr)
                continue;

            // What it refers to may have been replaced since the last pass.
            element->resolvedReferences = findElements (element->getDescriptor().references);

            if (waitsForSibling (*element, pending))
                continue;

            relayout (element, /*skipSelf*/ false);
            placedAny = placedAny || (element != nullptr && element->isLaidOut());
        }
    }
}

// Children that already count as laid out keep their bounds. To move them too, call
// invalidateLayout() first.
void PluginEditorCommons::relayout (GUIElement* element, bool skipSelf)
{
    if (! skipSelf)
        element->layout();

    layoutChildren (element);
}

void PluginEditorCommons::arrangeLayers()
{
    // Sorted by rising layer, so the highest is brought to the front last and ends up on top.
    // Within a layer the elements keep the order of their names.
    std::multimap<int, ElementPointer<GUIElement>> byLayer;

    for (const auto& entry : elements)
        byLayer.emplace (entry.second->getDescriptor().layer, entry.second.get());

    for (const auto& entry : byLayer)
        if (entry.second != nullptr)
            entry.second->toFront();
}

void PluginEditorCommons::resized()
{
    logicalSize = juce::Point (getWidth(), getHeight());

    const auto* description = getGUIDescription();

    // A component can be resized before its description exists, and then there is nothing to lay
    // out.
    if (description == nullptr)
        return;

    // layoutChildren() skips whatever is laid out, so all marks are cleared before it starts.
    for (const auto& entry : elements)
        entry.second->clearLaidOut();

    layoutChildren (nullptr);

    if (resizeCorner != nullptr)
    {
        const auto side = description->resizeCornerSize;
        // In a 500x300 editor a corner of 16 sits at (484, 284). It is raised again because
        // elements may have come to the front.
        resizeCorner->setBounds (getWidth() - side, getHeight() - side, side, side);
        resizeCorner->toFront (false);
    }
}

// Adds up positions on the way to the ancestor: (10, 5) inside a panel at (20, 30) gives (30, 35).
// If the ancestor is null or not a parent, the sum runs to the top and includes the outermost
// component's own position.
juce::Point<int> PluginEditorCommons::getOffsetWithin (const juce::Component& component,
                                                       const juce::Component* ancestor)
{
    juce::Point<int> offset;

    for (const auto* step = &component; step != nullptr && step != ancestor; step = step->getParentComponent())
        offset += step->getPosition();

    return offset;
}
} // namespace OV
