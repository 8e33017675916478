#pragma once

#include "editor/QPLookAndFeel.h"
#include "gui/base/GUIDescriptionCommons.h"

class QPPluginEditor;

/// The editor's layout: its layers and look, and for each section its widgets and its refresh rules.
class QPGUIDescription final : public OV::GUIDescriptionCommons
{
public:
    /// The look of every widget.
    struct LF final : QPLookAndFeel
    {
        explicit LF (OV::PluginEditorCommons*);
    };

    /// For combo boxes whose menu texts should line up whether they are ticked or not.
    struct LF2 final : QPLookAndFeel
    {
        explicit LF2 (OV::PluginEditorCommons*);
    };

    /// One pass over the refresh rules.
    struct Refresh
    {
        /// A fade of 0 would hide a widget's component too, which no later fade brings back.
        static constexpr int instantFadeMs = 1;
        static constexpr int standardFadeMs = 200;

        int fadeMs;         ///< Instant while the editor opens.
        int topologyFadeMs; ///< Instant, too, after a preset or a state has set the topology.
        bool busesChanged;  ///< Since the last pass.
    };

    /// Brings into the widgets what they do not follow by themselves. Runs as the editor opens and then once for each
    /// drawn frame, before the widgets' own updates, so it must be cheap while nothing changes.
    using RefreshRule = std::function<void (const Refresh&)>;

    explicit QPGUIDescription (QPPluginEditor*);

    std::vector<RefreshRule> refreshRules;
    LF2 lf2;

private:
    void addTopRow (QPPluginEditor&);
    void addCenterRow (QPPluginEditor&);
    void addBottomRow (QPPluginEditor&);
};
