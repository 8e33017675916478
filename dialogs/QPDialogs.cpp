#include "dialogs/QPDialogs.h"

#include "editor/QPPluginEditor.h"

QPDialogs::QPDialogs (QPPluginEditor& editor)
{
    using Dialog = QPPluginEditor::Dialog;

    editor.dialogRequested.connect (this,
                                    [] (Dialog dialog)
                                    {
                                        switch (dialog)
                                        {
                                            case Dialog::about: break;
                                            case Dialog::inputSelector: break;
                                            case Dialog::linkGroups: break;
                                        }
                                    });
}
