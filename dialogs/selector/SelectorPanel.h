#pragma once

#include "dialogs/Panel.h"
#include "dialogs/selector/ChannelLabels.h"
#include "dialogs/selector/Routing.h"

/// The two halves of the input selector's window, and what they have in common.
namespace QPSelector
{
using QPLayout::Bounds;

/// The window's measures, fixed when it opens. The host module has wider columns, for the names of its buses.
struct Metrics
{
    static constexpr int gap = 5;     ///< Between two channels' buttons.
    static constexpr int margin = 30; ///< At least, on either side of the channels.

    /// `numChannels` is that of the half that has more.
    Metrics (bool hostedAsModule, int numChannels);

    int getButtonWidth() const { return columnWidth - gap; }

    /// The width of a centred area for so many columns; one that has to scroll or wrap gets all the room there is.
    int getAreaWidth (int numColumns, bool overflows) const;

    const bool isModule;
    const int columnWidth, buttonHeight, width;
};

inline constexpr auto windowName = "dw_InputSelector";

/// Adds widgets that edit the routing, and that then keep the keyboard in the window, where Escape closes it.
class SelectorPanel : public QPLayout::Panel
{
public:
    SelectorPanel (const Panel&, const Metrics&);

    void addCommand (const juce::String& name,
                     Bounds,
                     const juce::String& text,
                     const QPLayout::Help&,
                     std::function<void()> onClick) const;

    /// Shows `state` and gives `onClick` what the user asks for.
    OV::GUIButton&
    addSwitch (const QPLayout::TextButton&, const std::atomic<bool>& state, std::function<void (bool)> onClick) const;

    void addChannelButton (const juce::String& name,
                           juce::Point<int> position,
                           const ChannelLabel&,
                           const std::atomic<bool>& selected,
                           std::function<void (bool)> onClick) const;

    /// The host module's two buttons, `namePrefix` + "beds" and "objs", to the left of `neighbour`. Their bubbles end
    /// in `purpose`.
    void addBusButtons (const juce::String& namePrefix,
                        Bounds neighbour,
                        const juce::String& purpose,
                        const std::function<void (BusKind)>& deselect) const;

    /// Gives the keyboard focus to the window's ground, unless the window is hidden. The editor behind it would take
    /// the keys away from the window, Escape among them.
    void keepKeyboardInWindow() const;

    static constexpr int controlLayer = 5;

    const Metrics metrics;
    const Routing routing;
};

/// The upper half: which channels the detectors hear, and how loud.
void addDetectorMixer (const SelectorPanel&, const std::vector<ChannelLabel>& detectorInputs);

/// The lower half: which channels are processed.
void addInputSelection (const SelectorPanel&, const std::vector<ChannelLabel>& inputs);
} // namespace QPSelector
