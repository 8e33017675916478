#pragma once

#include "framework/Signals.h"

class QPPluginEditor;

/// The editor's dialogs and overlays, which it opens when the editor's buttons ask. Made with the editor, before that
/// is built, and destroyed before its widgets. Message thread.
class QPDialogs final : private OV::Receiver
{
public:
    explicit QPDialogs (QPPluginEditor&);
};
