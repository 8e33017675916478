/*
 * Turns the channels' levels into bars and clip indicators. At each refresh `update` first
 * rebuilds if the channel count or the style has changed, then `readLevels` stores the levels in
 * `channels`, and `showLevels` copies them to the meshes or the component is repainted. `meshes`
 * matches `channels` by index, so both are renewed together in `rebuild`. The descriptor's
 * callbacks for levels and layout are called without the render lock, as they may take the
 * kernel's.
 */
#include "gui/displays/GUIMetering.h"

#include "gl/OpenGLElement.h"
#include "gui/base/PluginEditorCommons.h"

namespace OV
{
// `countChannels` reads `settings`, so that member must stay declared before `channels`.
GUIMetering::GUIMetering (const MeteringDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record), settings (record), channels (countChannels())
{
    component.onPaint = [this] (juce::Graphics& g)
    {
        if (paintCallback != nullptr && ! channels.empty())
            paintCallback (g, *this);
    };

    component.setInterceptsMouseClicks (true, false);
    // Resets the values in place and keeps the number of channels; the meshes follow at the next
    // `update`.
    component.clicked.connect (this, [this] { std::ranges::fill (channels, ChannelState {}); });
    components.push_back (&component);

    if (settings.configure != nullptr)
        settings.configure (*this);
}

size_t GUIMetering::countChannels() const
{
    // A negative count becomes 0 here; cast directly, it would turn into a huge size.
    return (size_t) std::max (0, settings.channelCount());
}

void GUIMetering::init()
{
    component.addComponentListener (this);
}

void GUIMetering::openGLInit (bool)
{
    createMeshes();
}

void GUIMetering::createMeshes()
{
    // `showLevels` below takes this lock again on the same thread, so it has to be one that can be
    // locked recursively.
    const std::scoped_lock lock (editor->renderLock);

    meshes.clear();

    for (size_t i = 0; i < channels.size(); ++i)
    {
        auto& [indicator, bar] = meshes.emplace_back (ChannelMeshes { WidgetMesh (*this), WidgetMesh (*this) });
        indicator.create (settings.indicatorElement, {}, 1, juce::Colours::black);

        if (descriptor.images.empty())
            bar.create (settings.barElement);
        else
            bar.createSprite (descriptor.images);
    }

    // New bars know neither the gap nor the levels. This also applies a gap that the configurator
    // set before there were any meshes.
    setBarGap (barGap);
    showLevels();
}

void GUIMetering::setBarGap (float gap)
{
    barGap = gap;

    for (const auto& channel : meshes)
        if (channel.bar)
            channel.bar.get()->floatValue = gap;
}

void GUIMetering::updateOpenGLBounds (bool force)
{
    if (const auto placement = meshes.empty() ? std::nullopt : takePlacement (component, force))
    {
        // `computeBounds` answers in the coordinates of the component's own position. If that is
        // (10, 20) and the placement's area starts at (110, 70), the shift is (100, 50), and a bar
        // at (12, 24) lands on (112, 74).
        const auto toEditor = placement->area.getPosition() - component.getPosition();

        for (int part = 1; auto& [indicator, bar] : meshes)
        {
            // The layout function may take the kernel's lock, so it runs outside the render lock.
            const auto barArea = (computeBounds (part++) + toEditor).toFloat();
            // The shared counter makes the order matter: the bar takes the odd part, the indicator
            // the even one after it.
            const auto indicatorArea = (computeBounds (part++) + toEditor).toFloat();
            const std::scoped_lock lock (editor->renderLock);

            bar.place (*placement, barArea);
            bar.clipToParent();
            indicator.place (*placement, indicatorArea);
            indicator.clipToParent();

            if (bar)
            {
                // Only the last two values are written here; the first two belong to `showLevels`,
                // so neither method undoes the other.
                bar.get()->floatVec4[2] = barArea.getWidth();
                bar.get()->floatVec4[3] = barArea.getHeight();
            }
        }
    }

    GUIElement::updateOpenGLBounds (force);
}

bool GUIMetering::isRebuildDue() const
{
    // An empty `appliedStyle` differs from both true and false, so the first `update` rebuilds
    // even if the channel count is right.
    return countChannels() != channels.size() || appliedStyle != alternateStyle;
}

void GUIMetering::rebuild()
{
    // The style and the channels come first, because `createMeshes` makes one pair for each
    // channel and shows both at once. Afterwards the new meshes still need the component's
    // visibility and a place.
    appliedStyle = alternateStyle;
    channels.assign (countChannels(), {});

    if (usesOpenGL)
        createMeshes();

    showMeshes();
    layout();
}

void GUIMetering::update()
{
    if (isRebuildDue())
        rebuild();

    // The host may have changed the channels again meanwhile.
    if (isRebuildDue())
        return;

    readLevels();

    if (usesOpenGL)
        showLevels();
    else if (paintCallback != nullptr)
        component.repaint();
}

/// The level callbacks take the kernel's lock, so no render lock is held here.
void GUIMetering::readLevels()
{
    const auto fall = decayStep;

    for (int index = 0; auto& channel : channels)
    {
        // With a step of 0.006, a bar at 0.5 falls to 0.494 if the new level is 0.3, but jumps to
        // 0.8 if the level is 0.8.
        channel.value = std::max (channel.value - fall, settings.level (index++, *this));

        // A level of exactly 1 already counts as clipped. After a level of 1.2 the value is held
        // at 1; if 0.2 follows, it falls to 0.994 while `clipped` stays set, since only a click or
        // a rebuild clears it.
        if (channel.value >= 1.0f)
            channel = { .value = 1.0f, .clipped = true };
    }
}

void GUIMetering::showLevels()
{
    const std::scoped_lock lock (editor->renderLock);

    for (size_t i = 0; i < meshes.size(); ++i)
    {
        const auto [value, clipped] = channels[i];

        if (auto* bar = meshes[i].bar.get())
        {
            bar->floatVec4[0] = value;
            // Before the first rebuild no style has been applied, so the requested one is shown.
            bar->floatVec4[1] = appliedStyle.value_or (alternateStyle) ? 0.0f : 1.0f;
        }

        if (auto* indicator = meshes[i].indicator.get())
        {
            indicator->replacementColour = clipped ? settings.clipColour : settings.colour;
            indicator->floatValue = clipped ? 1.0f : 0.0f;
        }
    }
}

void GUIMetering::showMeshes()
{
    for (auto& [indicator, bar] : meshes)
    {
        indicator.setVisible (component.isVisible());
        bar.setVisible (component.isVisible());
    }
}

void GUIMetering::componentVisibilityChanged (juce::Component& changed)
{
    showMeshes();
    GUIElement::componentVisibilityChanged (changed);
}
} // namespace OV
