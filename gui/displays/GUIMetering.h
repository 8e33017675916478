#pragma once

#include "gui/base/WidgetDescriptors.h"
#include "gui/base/WidgetMesh.h"
#include "gui/displays/PaintedComponent.h"

namespace OV
{
/// A bar and a clip indicator for each channel. A bar rises at once and falls by a step at each refresh; an indicator
/// stays lit until the meter is clicked.
///
/// The layout function gives the meter for part 0, channel c's bar for 2c + 1 and its indicator for 2c + 2.
/// A bar's shader gets `floatV4` = (level, 1 or 0 by style, width, height) and `floatV` = the gap; an indicator's gets
/// its replacement colour and `floatV` = 1 once clipped.
class GUIMetering : public GUIElement
{
public:
    struct ChannelState
    {
        float value = 0.0f;
        bool clipped = false;
    };

    /// Runs the configurator.
    GUIMetering (const MeteringDescriptor&, PluginEditorCommons*);

    /// Sets every bar's `floatV`, whose meaning is the shader's. Takes no lock.
    void setBarGap (float gap);

    const std::vector<ChannelState>& getChannels() const { return channels; }

    void init() override;
    void openGLInit (bool notify) override;
    void updateOpenGLBounds (bool force) override;
    void update() override;
    juce::Component* getComponent() override { return &component; }
    void componentVisibilityChanged (juce::Component&) override;

    std::function<void (juce::Graphics&, GUIMetering&)> paintCallback; ///< Draws the meter without OpenGL.
    float decayStep = 0.006f;                                          ///< The fall at each refresh.
    bool alternateStyle = false; ///< Makes the second value of the bars 0. A change clears the meter.

private:
    struct Drawing : PaintedComponent
    {
        void mouseDown (const juce::MouseEvent&) override { clicked.emit(); }

        Sender<> clicked;
    };

    struct ChannelMeshes
    {
        WidgetMesh indicator, bar;
    };

    size_t countChannels() const;
    bool isRebuildDue() const;
    void rebuild();
    void createMeshes();
    void showMeshes();
    void readLevels();
    void showLevels();

    const MeteringDescriptor settings;
    std::vector<ChannelState> channels;
    std::vector<ChannelMeshes> meshes;
    std::optional<bool> appliedStyle;
    float barGap = 0.0f;
    Drawing component;
};
} // namespace OV
