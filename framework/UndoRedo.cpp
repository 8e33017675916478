/*
 * Turns edits into pairs of functions and hands them to one juce::UndoManager. Both public ways to
 * add an edit end in record(), where the manager takes ownership and makes the edit by calling
 * perform().
 */
#include "framework/UndoRedo.h"

#include "framework/AudioParameter.h"

namespace OV
{
namespace
{
std::function<void()> applyAsEdit (AudioParameter* parameter, float value)
{
    // The function keeps the bare pointer, so the parameter must outlive the history.
    return [parameter, value]
    { parameter->applyValue (value, { .notifyHost = true, .notifyReceivers = true, .asGesture = true }); };
}
} // namespace

UndoRedo::Action::Action (std::function<void()> undoEdit, std::function<void()> redoEdit)
    : undoFunction (std::move (undoEdit)), redoFunction (std::move (redoEdit))
{
}

UndoRedo::Action::Action (AudioParameter* parameter, float newValue, float oldValue)
    : Action (applyAsEdit (parameter, oldValue), applyAsEdit (parameter, newValue))
{
}

bool UndoRedo::Action::perform()
{
    redoFunction();
    // The manager keeps an action only when its perform() returns true.
    return true;
}

bool UndoRedo::Action::undo()
{
    undoFunction();
    return true;
}

bool UndoRedo::perform (std::function<void()> undoEdit, std::function<void()> redoEdit)
{
    return record (std::make_unique<Action> (std::move (undoEdit), std::move (redoEdit)));
}

void UndoRedo::addParameterChange (AudioParameter* parameter, float newValue, float oldValue)
{
    // An equal pair would leave an undo step with no effect.
    if (! juce::exactlyEqual (newValue, oldValue))
        record (std::make_unique<Action> (parameter, newValue, oldValue));
}

bool UndoRedo::record (std::unique_ptr<Action> action)
{
    // Without a new transaction, one undo would take back several edits.
    manager.beginNewTransaction();
    return manager.perform (action.release());
}
} // namespace OV
