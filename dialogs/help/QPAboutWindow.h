#pragma once

#include "framework/Signals.h"

class QPPluginEditor;

/// The modal window with the credits, the version and the way back to the help pages. Message thread.
class QPAboutWindow
{
public:
    explicit QPAboutWindow (QPPluginEditor& owner) : editor (owner) {}

    /// Does nothing while the window is open.
    void openOverlay();

    /// May be called from the window's own widgets.
    void closeOverlay();

    OV::Sender<> overlayOpened;
    OV::Sender<> overlayClosed; ///< By every `closeOverlay`, but not when the user closes the window itself.

private:
    QPPluginEditor& editor;
};
