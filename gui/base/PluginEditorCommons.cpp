// The editor's life, and what it has to say to the processor and the host.

#include "gui/base/PluginEditorCommons.h"

#include "framework/AudioKernelCommons.h"
#include "framework/PluginProcessorCommons.h"
#include "gl/OpenGLElement.h"
#include "gui/base/ResizeCorner.h"
#include "platform/WindowEvents.h"

namespace OV
{
namespace
{
constexpr auto sizeKey = "PluginEditorResolution";
constexpr auto widthPath = "width", heightPath = "height";

/// How far a stored size may lie outside those of the description.
constexpr int maxStoredSizeFactor = 4;
} // namespace

PluginEditorCommons::PluginEditorCommons (PluginProcessorCommons& owner)
    : juce::AudioProcessorEditor (owner), processor (&owner)
{
    ignoreVanishedWindows();

    const std::scoped_lock lock (*processor->getAudioKernel()->getLock());
    processor->editorOpenQuery.connect (this, [] (bool& isOpen) { isOpen = true; });
}

PluginEditorCommons::~PluginEditorCommons()
{
    tearDown();

    {
        const std::scoped_lock lock (*processor->getAudioKernel()->getLock());
        processor->editorOpenQuery.disconnect (this, true);
    }

    processor->editorBounds = getLocalBounds();
}

void PluginEditorCommons::tearDown()
{
    stopRendering();
    closing = true;

    // An open menu, such as that of a text field, would stay on the screen with the description's look-and-feel.
    closeMenus();

    // No lock is held here, so a widget is free to take the kernel's. One at a time, so that it finds a whole map.
    while (! elements.empty())
        elements.extract (elements.begin());

    openGLElements.clear();
}

void PluginEditorCommons::keepMenu (juce::Component& menuWindow)
{
    std::erase_if (menuWindows, [] (const auto& window) { return window == nullptr; });
    menuWindows.emplace_back (&menuWindow);
}

/// Only this editor's: other instances' menus stay open. Each is let go of its look-and-feel and closed as Escape
/// closes it, whole menus from a sub-menu too, which is what JUCE does to every menu of the process.
void PluginEditorCommons::closeMenus()
{
    const auto windows = std::exchange (menuWindows, {});

    for (const auto& window : windows)
        if (window != nullptr)
            window->setLookAndFeel (nullptr);

    for (const auto& window : windows)
        if (window != nullptr && window->isVisible())
            window->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
}

void PluginEditorCommons::post (std::function<void()> task)
{
    juce::MessageManager::callAsync (
        [editor = weakThis, run = std::move (task)]
        {
            if (editor != nullptr)
                run();
        });
}

void PluginEditorCommons::setScaleFactor (float newScale)
{
    scaleFactor = newScale;
    juce::AudioProcessorEditor::setScaleFactor (newScale);
    resized();
}

int PluginEditorCommons::getControlParameterIndex (juce::Component& control)
{
    for (const auto& [name, element] : elements)
        if (std::ranges::count (element->components, &control) > 0)
            return element->getParameterIndex (&control);

    return -1;
}

void PluginEditorCommons::setControlHighlight (ParameterControlHighlightInfo info)
{
    const auto colour = info.isHighlighted ? info.suggestedColour : juce::Colours::transparentBlack;

    for (const auto& [name, element] : elements)
        for (auto* component : element->components)
            if (element->onHighlight && element->getParameterIndex (component) == info.parameterIndex)
                element->onHighlight (colour);
}

std::vector<ParameterSetEntry> PluginEditorCommons::getState (bool)
{
    const auto size = getLogicalSize();
    return { { sizeKey, { widthPath }, juce::String (size.x) }, { sizeKey, { heightPath }, juce::String (size.y) } };
}

void PluginEditorCommons::setState (PluginStateHandler& handler, bool)
{
    // The size belongs to the main set, whichever snapshot is being restored.
    const auto width = handler.find (false, sizeKey, { widthPath }).value.getIntValue();
    const auto height = handler.find (false, sizeKey, { heightPath }).value.getIntValue();

    // A damaged size would be saved again, and leave the project with an editor too small to use or too large to draw.
    const auto& sizes = getGUIDescription()->sizeSpec->sizes;
    const auto smallest = sizes.front() / maxStoredSizeFactor;
    const auto largest = sizes.front().getUnion (sizes.back()) * maxStoredSizeFactor;

    if (const juce::Rectangle stored (width, height); stored.contains (smallest) && largest.contains (stored))
        setSize (width, height);
}
} // namespace OV
