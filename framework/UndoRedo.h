#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

namespace OV
{
class AudioParameter;

/// One undo history, in which every edit is a step of its own. Message thread.
class UndoRedo
{
public:
    /// One edit, as the two functions that take it back and make it.
    class Action final : public juce::UndoableAction
    {
    public:
        Action (std::function<void()> undoEdit, std::function<void()> redoEdit);

        /// The values are normalised; the host hears of each change as a gesture.
        Action (AudioParameter* parameter, float newValue, float oldValue);

        bool perform() override;
        bool undo() override;
        int getSizeInUnits() override { return 10; }

    private:
        std::function<void()> undoFunction, redoFunction;
    };

    /// Records an edit and runs `redoEdit` at once. The functions may run after the editor has closed.
    bool perform (std::function<void()> undoEdit, std::function<void()> redoEdit);

    /// Records and applies a change between two normalised values, unless they are equal.
    void addParameterChange (AudioParameter* parameter, float newValue, float oldValue);

    /// False when there is no such step.
    bool undo() { return manager.undo(); }
    bool redo() { return manager.redo(); }

    bool canUndo() const { return manager.canUndo(); }
    bool canRedo() const { return manager.canRedo(); }

private:
    bool record (std::unique_ptr<Action> action);

    juce::UndoManager manager;
};
} // namespace OV
