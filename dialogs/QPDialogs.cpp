/*
 * Builds the four dialogs for one editor and routes its `dialogRequested` signal to three of them.
 * The help pages have no case here; they are opened by calling `overlays.open`, as the About
 * window's button does.
 */
#include "dialogs/QPDialogs.h"

#include "editor/QPPluginEditor.h"

QPDialogs::QPDialogs (QPPluginEditor& editor)
    : inputSelector (editor), linkEditor (editor), overlays (editor), aboutWindow (editor)
{
    using Dialog = QPPluginEditor::Dialog;

    editor.dialogRequested.connect (this,
                                    [this] (Dialog dialog)
                                    {
                                        switch (dialog)
                                        {
                                            case Dialog::about: aboutWindow.openOverlay(); break;
                                            case Dialog::inputSelector: inputSelector.open(); break;
                                            case Dialog::linkGroups: linkEditor.open(); break;
                                        }
                                    });
}
