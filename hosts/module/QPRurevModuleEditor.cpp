// The editor's side of QPRurevModule: opening, sizing and scaling it inside a window of the host.

#include "editor/QPPluginEditor.h"
#include "hosts/module/QPRurevModule.h"
#include "product/QPPluginProcessor.h"

namespace
{
constexpr DUZA::Size editorSize { 1000, 560 };
}

void QPRurevModule::openEditor (void* nativeParentWindow)
{
    // The old editor goes first: its destructor disconnects every analyser from the kernel.
    closeEditor();

    container =
        std::make_unique<ScaledContainer> (std::unique_ptr<juce::AudioProcessorEditor> (processor->createEditor()));

    auto& editor = static_cast<QPPluginEditor&> (container->getEditor());
    editor.setScaleFactor (scale);
    editor.onResized = [this] { host->editorResized (this); };

    container->addToDesktop (0, nativeParentWindow);
    container->setVisible (true);
}

void QPRurevModule::closeEditor()
{
    container.reset();
}

void QPRurevModule::setScale (float newScale)
{
    if (! std::isfinite (newScale) || newScale <= 0.0f)
        return;

    scale = newScale;

    if (container != nullptr)
        container->getEditor().setScaleFactor (scale);
}

void QPRurevModule::constrainSize (DUZA::Size& size)
{
    size = editorSize;
}

void QPRurevModule::setSize (DUZA::Size size)
{
    if (container == nullptr)
        return;

    constrainSize (size);
    const auto scaled = [this] (int length) { return static_cast<int> (static_cast<float> (length) * scale); };
    container->getEditor().setSize (size.width, size.height);
    container->setSize (scaled (size.width), scaled (size.height));
}

DUZA::Size QPRurevModule::getSize()
{
    return editorSize;
}
