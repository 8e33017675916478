/*
 * Lays out the top row: logo, dialog buttons, presets, undo and snapshots. Clicks change the
 * editor, the processor or the preset handler, and the rules given to onRefresh read that state
 * back to decide what is visible. The preset menu, for example, only flips showPresetActions; the
 * next refresh then exchanges the preset's name for the three actions.
 */
#include "editor/patterns/Basics.h"
#include "editor/patterns/Buttons.h"
#include "gui/presets/PresetHandlerGUI.h"

namespace QPLayout
{
namespace
{
using Dialog = QPPluginEditor::Dialog;

/// The row's square buttons differ only in their x.
Bounds square (int x)
{
    return { x, 24, 40, 40 };
}

void addDialogButtons (const Row& row)
{
    // Clicks come after addTopRow() has returned and its Row is gone. Callbacks therefore hold the
    // editor, or a copy of the row, but not a reference to the row.
    const auto opens = [&editor = row.editor] (Dialog dialog)
    { return [&editor, dialog] { editor.dialogRequested.emit (dialog); }; };

    const Button logo {
        "button_logo", { 79, 29, 152, 27 }, QPSprites::logo, { { "brontel", "Zerpak" }, { -17, -20, 170, 35 } }
    };
    const Button maker { "button_aboutWindow2", { 800, 27, 140, 28 }, QPSprites::maker };
    const Button links { .name = "button_paramlinkeditor",
                         .bounds = square (753),
                         .sprite = QPSprites::linkGroups,
                         .help = { { "Parameter Linking Editor" }, { -60, -20, 160, 20 } },
                         .clicksOnRelease = true };

    addPushButton (row, logo, opens (Dialog::about));
    addPushButton (row, maker, opens (Dialog::about));
    addPushButton (row, links, opens (Dialog::linkGroups));
}

void addPresetName (const Row& row)
{
    const Button button { "button_preset", { 260, 33, 180, 17 }, QPSprites::presetName };

    const auto configure = [row] (OV::GUIButton& widget)
    {
        const auto showList = [row, &widget] (const juce::MouseEvent&)
        { row.editor.getPresetHandlerGUI().loadFromPresetList (widget.getComponent()); };

        widget.clicked.connect (&widget, showList);
    };

    // Made with describe() instead of addPushButton(), so that the label's area can be changed
    // before the record is added. The text loses 13 pixels at both ends: 260 to 440 becomes 273 to
    // 427.
    auto record = describe (row, button, /* toggles */ false, configure);

    // A long name stays clear of the sprite's arrow.
    record.labelTarget = textArea (Layers::labels, button.bounds.reduced (13, 0));
    row.add (std::move (record));

    // The lambda is mutable because `shown` remembers the last name, which spares the label a new
    // text on passes where the preset is the same. That memory belongs to the rule, so a copy of
    // the rule carries its own.
    row.onRefresh (
        [row, name = button.name, shown = Watched<juce::String>()] (const Refresh& pass) mutable
        {
            if (const auto preset = row.kernel.presetHandler->getPresetName(); shown.changesTo (preset))
                row.get<OV::GUIButton> (name).setLabelLines ({ preset }, false);

            // The exact opposite of the condition in addPresetAction(). The two must stay
            // complementary, as the name and the actions occupy the same place.
            row.showControl (name, ! row.editor.showPresetActions, pass.fadeMs);
        });
}

/// These share the place of the preset's name, which comes back when one of them has been used.
void addPresetAction (
    const Row& row, const juce::String& name, int x, const QPSprite& sprite, std::function<void()> action)
{
    // The flag is cleared before the action runs, so the name returns with the next refresh
    // whatever the action does, even if the user cancels the dialog it opened.
    const auto onRelease = [&editor = row.editor, action]
    {
        editor.showPresetActions = false;
        action();
    };

    row.add (describe (row, { name, { x, 33, 58, 17 }, sprite }, /* toggles */ false,
                       [onRelease] (OV::GUIButton& widget) { widget.mouseReleased.connect (&widget, onRelease); }));

    row.onRefresh ([row, name] (const Refresh& pass)
                   { row.showControl (name, row.editor.showPresetActions, pass.fadeMs); });
}

// A null folder means there is nothing to reveal, and the user gets an alert instead.
void revealPresetFolder (const Row& row)
{
    if (const auto* folder = row.kernel.presetHandler->getPresetFolder())
        folder->revealToUser();
    else
        OV::PresetHandlerGUI::alertPresetFolderDoesNotExist (&row.editor);
}

void addPresets (const Row& row)
{
    auto& editor = row.editor;

    addPicture (row, "button_presetBG", { 251, 25, 198, 34 }, 1, QPSprites::plate);
    addPresetName (row);
    // The three actions fill exactly the name's 260 to 440: each is 58 wide with a gap of 3, so
    // they start at 260, 321 and 382, and the last ends at 440.
    addPresetAction (row, "button_presetfolder", 260, QPSprites::presetFolder, [row] { revealPresetFolder (row); });
    addPresetAction (row, "button_presetload", 321, QPSprites::presetLoad,
                     [&editor] { editor.getPresetHandlerGUI().openLoadDialog(); });
    addPresetAction (row, "button_presetsave", 382, QPSprites::presetSave,
                     [&editor] { editor.getPresetHandlerGUI().openSaveDialog(); });
    addPushButton (
        row, { "button_presetmenu", square (456), QPSprites::presetMenu, { { "Preset Menu" }, { -20, -20, 80, 20 } } },
        [&editor] { editor.showPresetActions = ! editor.showPresetActions; });
}

void addUndo (const Row& row)
{
    auto& processor = row.processor;
    const Bounds bubble (0, -20, 40, 20);

    addPushButton (row, { "button_undo", square (516), QPSprites::undo, { { "Undo" }, bubble } },
                   [&processor] { processor.getUndoRedo().undo(); });
    addPushButton (row, { "button_redo", square (555), QPSprites::redo, { { "Redo" }, bubble } },
                   [&processor] { processor.getUndoRedo().redo(); });
}

/// The two copy buttons share a place: the one to be seen copies the current snapshot over the other.
void addSnapshot (const Row& row,
                  int index,
                  const juce::String& letter,
                  int x,
                  const QPSprite& selectSprite,
                  const QPSprite& copySprite)
{
    // `index` must be 0 or 1, because the other snapshot is found as 1 - index. While B (1) is
    // current, the copy button of A (0) is the visible one and calls copySnapshot (1, 0).
    auto& state = row.processor.getStateHandler();
    const Bounds bubble (-40, -20, 120, 20);
    const auto isCurrent = [&state, index] { return state.getCurrentSnapshot() == index; };
    const auto copyName = "button_copySnapTo" + letter;

    addChoice (row,
               { .name = "button_select" + letter,
                 .bounds = square (x),
                 .sprite = selectSprite,
                 .help = { { "Select Snapshot " + letter }, bubble },
                 .clicksOnRelease = true },
               isCurrent, [&state, index] { state.switchToSnapshot (index); });

    addPushButton (row, { copyName, square (654), copySprite, { { "Copy to Snapshot " + letter }, bubble } },
                   [&state, index] { state.copySnapshot (1 - index, index); });

    // No fade here: both copy buttons sit at 654, and a fade would show them on top of each other.
    row.onRefresh ([row, copyName, isCurrent] (const Refresh&) { row.show (copyName, ! isCurrent(), 0); });
}
} // namespace
} // namespace QPLayout

void QPGUIDescription::addTopRow (QPPluginEditor& editor)
{
    using namespace QPLayout;
    const Row row (*this, editor, rootGroup);

    addDialogButtons (row);
    addPresets (row);
    addUndo (row);
    // The letters also form the widgets' names, so they have to differ between the two calls.
    addSnapshot (row, 0, "A", 615, QPSprites::selectA, QPSprites::copyToA);
    addSnapshot (row, 1, "B", 693, QPSprites::selectB, QPSprites::copyToB);
}
