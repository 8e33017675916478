/*
 * Checks what an OV::AudioParameter reports to its host, its receivers, its slaves and the undo
 * history. Each test gets a fresh `Parameters` fixture and works mainly on the logarithmic
 * `ratio`, whose normalised and plain values differ. Values go in through `setValue`, as from a
 * host, or `applyValue`, as from a control, and `host.heard` then holds the listener calls in
 * their order. Edits that are meant to form one undo step go through `drag`.
 */
#include "tests/framework/SmallProduct.h"

namespace
{
using namespace SmallProduct;

struct Parameters : testing::Test
{
    /// What a control does while it is dragged through these plain values.
    void drag (std::initializer_list<float> values)
    {
        // The undoable change lies within the gesture and spans all values, so the history sees
        // just the value before the first and the one after the last: 5, 6, 7, 8 becomes one step
        // from 5 to 8.
        ratio.beginGesture();
        ratio.beginUndoableChange();

        for (const auto value : values)
            ratio.applyValue (value, { .notifyHost = true, .notifyReceivers = true, .valueIsPlain = true });

        ratio.endUndoableChange();
        ratio.endGesture();
    }

    Processor processor;
    OV::AudioParameter& ratio = processor.ratio;
    // Declared after the processor and so destroyed before it, because its destructor still
    // removes itself from the processor's listeners.
    HostLog host { processor };
    OV::Receiver receiver;
};

TEST_F (Parameters, ShowTheHostTheirDescription)
{
    // The plain default of 5 in normalised form: (log10 (5) + 1) / 3 = 0.5663.
    EXPECT_NEAR (ratio.getDefaultValue(), 0.5663233f, 1e-6f);
    EXPECT_NEAR (ratio.getPlainValue(), 5.0f, 1e-4f);
    EXPECT_EQ (ratio.getNumSteps(), 2147483647);
    EXPECT_EQ (ratio.getName (3), "Rat");
    EXPECT_EQ (processor.slope.getNumSteps(), 6);
    EXPECT_TRUE (processor.slope.isDiscrete());

    EXPECT_EQ (processor.trim.getText (0.1234567f, 0), "0.123457");
    EXPECT_EQ (processor.trim.getText (-18.0f, 2), "-1");
    // The number in front is read and the result is not clamped: (log10 (1000) + 1) / 3 = 4/3,
    // beyond the usual end at 1.
    EXPECT_FLOAT_EQ (ratio.getValueForText ("1000 to 1"), 4.0f / 3.0f);

    EXPECT_EQ (processor.findParameter ("DO NOT USE"), processor.getParameters().getLast());
    EXPECT_EQ (processor.findParameter ("DO_NOT_USE"), nullptr);
}

TEST_F (Parameters, UnderAaxTheDefaultIsTheCurrentValue)
{
    // A processor reads this type while it is constructed. It is set back right after, or
    // processors made later on this thread would count as AAX too.
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_AAX);
    Processor aax;
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);

    aax.trim.setValue (0.25f);
    EXPECT_EQ (aax.trim.getDefaultValue(), 0.25f);
    EXPECT_EQ (aax.trim.getStoredDefault(), 0.5f);
}

TEST_F (Parameters, RefuseWhatIsNotFinite)
{
    ratio.setValue (1.5f);
    ratio.setValue (std::nanf (""));
    ratio.setValue (std::numeric_limits<float>::infinity());
    // The logarithm of a plain 0 is minus infinity, so the value is refused before a gesture
    // opens, and the host hears nothing.
    ratio.applyValue (0.0f, { .notifyHost = true, .valueIsPlain = true, .asGesture = true });

    EXPECT_EQ (ratio.getValue(), 1.5f);
    EXPECT_EQ (host.heard, "");

    for (const auto* text : { "0", "-1", "inf", "nan", "loud" })
        EXPECT_EQ (ratio.getValueForText (text), 1.5f) << text;
}

TEST_F (Parameters, TellOnlyWhomTheyAreAskedTo)
{
    ratio.valueChanged.connect (&receiver, [&] (int index, float) { host.heard += std::to_string (index); });
    ratio.valueApplied.connect (&receiver, [&] (float, bool) { host.heard += 'a'; });

    // The rows depend on their order: the last repeats the 0.3 of the one before, so
    // `valueChanged` stays silent while the host and `valueApplied` are still told.
    const std::tuple<float, OV::ApplyOptions, std::string> cases[] {
        { 0.1f, {}, "a" },
        { 0.2f, { .notifyHost = true, .notifyReceivers = true }, "1a" },
        { 0.3f, { .notifyHost = true, .notifyReceivers = true, .asGesture = true }, "<v1a>" },
        { 0.3f, { .notifyHost = true, .notifyReceivers = true, .asGesture = true }, "<va>" },
    };

    for (const auto& [value, options, expected] : cases)
    {
        ratio.applyValue (value, options);
        EXPECT_EQ (std::exchange (host.heard, {}), expected);
    }
}

TEST_F (Parameters, IgnoreTheHostDuringAGesture)
{
    ratio.beginGesture();
    // Gestures are not counted: the second begin is not passed on to the host, and a single
    // `endGesture` closes both.
    ratio.beginGesture();
    ratio.applyValue (0.2f, { .notifyHost = true, .asGesture = true });
    ratio.setValue (0.9f);
    EXPECT_EQ (ratio.getValue(), 0.2f);

    ratio.endGesture();
    ratio.setValue (0.9f);
    EXPECT_EQ (ratio.getValue(), 0.9f);
    EXPECT_EQ (host.heard, "<v>");
}

TEST_F (Parameters, LetTheHostEchoAValue)
{
    // The echo arrives while `applyValue` is still notifying; it must not set off a second
    // notification.
    host.onValue = [&] { ratio.setValue (ratio.getValue()); };
    ratio.applyValue (0.2f, { .notifyHost = true, .asGesture = true });
    EXPECT_EQ (host.heard, "<v>");
}

TEST_F (Parameters, LeadTheirSlaves)
{
    ratio.addSlaveParameter (&processor.trim);
    ratio.beginGesture();
    EXPECT_TRUE (processor.trim.isGestureOpen());

    // The slave gets the plain 10, not the normalised 2/3. As the trim converts nothing, its value
    // then reads 10.
    ratio.applyValue (10.0f, { .valueIsPlain = true });
    ratio.applyValue (0.3f, { .propagateToSlaves = false });
    ratio.endGesture();
    EXPECT_EQ (processor.trim.getValue(), 10.0f);
    EXPECT_FALSE (processor.trim.isGestureOpen());
}

TEST_F (Parameters, OneEditIsOneUndoStep)
{
    auto& history = processor.getHistory();
    drag ({ 6.0f, 7.0f, 8.0f });
    drag ({ 9.0f, 10.0f });
    // This drag ends where it began and leaves no step, so the first undo leads from 10 to 8, the
    // second to 5, and a third finds nothing.
    drag ({ 20.0f, 10.0f });

    host.heard.clear();
    EXPECT_TRUE (history.undo());
    EXPECT_NEAR (ratio.getPlainValue(), 8.0f, 1e-4f);
    EXPECT_EQ (host.heard, "<v>");

    EXPECT_TRUE (history.undo());
    EXPECT_NEAR (ratio.getPlainValue(), 5.0f, 1e-4f);
    EXPECT_FALSE (history.undo());

    EXPECT_TRUE (history.redo());
    EXPECT_NEAR (ratio.getPlainValue(), 8.0f, 1e-4f);

    // A new edit discards the step from 8 to 10 that could still have been redone.
    drag ({ 2.0f });
    EXPECT_FALSE (history.redo());
}

TEST_F (Parameters, AClickWithoutAMoveIsNoUndoStep)
{
    // Sweeps the range to catch a value that would come back slightly changed from a conversion to
    // plain and be taken for a move.
    for (int percent = 0; percent <= 100; ++percent)
    {
        ratio.setValue (static_cast<float> (percent) / 100.0f);
        drag ({});
    }

    EXPECT_FALSE (processor.getHistory().canUndo());
}

TEST (UndoRedo, RunsAnEditsFunctions)
{
    OV::UndoRedo history;
    std::string calls;
    // The function that undoes comes first. `perform` runs the second one at once, hence the
    // leading "r".
    history.perform ([&] { calls += 'u'; }, [&] { calls += 'r'; });
    history.undo();
    history.redo();
    EXPECT_EQ (calls, "rur");
}
} // namespace
