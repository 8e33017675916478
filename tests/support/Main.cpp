/*
 * Runs the GoogleTest suite with JUCE's GUI runtime up, in a temporary home that is emptied after
 * each test.
 */
#include "tests/support/TemporaryHome.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
/// No test finds another's files.
class EmptyHomeForEachTest : public testing::EmptyTestEventListener
{
    void OnTestEnd (const testing::TestInfo&) override { home.clear(); }

    TemporaryHome home;
};
} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    // Sets `HOME` before JUCE starts; GoogleTest owns the listener.
    testing::UnitTest::GetInstance()->listeners().Append (std::make_unique<EmptyHomeForEachTest>().release());

    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    return RUN_ALL_TESTS();
}
