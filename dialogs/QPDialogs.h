#pragma once

#include "dialogs/help/QPAboutWindow.h"
#include "dialogs/help/QPOverlays.h"
#include "dialogs/links/QPParamLinkEditor.h"
#include "dialogs/selector/QPInputSelector.h"

/// The editor's dialogs and overlays, which it opens when the editor's buttons ask. Made with the editor, before that
/// is built, and destroyed before its widgets. Message thread.
class QPDialogs final : private OV::Receiver
{
public:
    explicit QPDialogs (QPPluginEditor&);

    QPInputSelector inputSelector;
    QPParamLinkEditor linkEditor;
    QPOverlays overlays;
    QPAboutWindow aboutWindow;
};
