#pragma once

#include "tests/hosts/RemoteInput.h"
#include "tests/hosts/stress/Dice.h"

#include <thread>

/// Clicks, drags and types in the windows on the display for as long as it lives. It has a thread of its own.
class RandomUser
{
public:
    /// Throws unless the display is a private one of tools/with-display.
    explicit RandomUser (Dice ownDice);

    /// Call it at each turn of the message loop. The user is never many actions ahead, or a sanitised
    /// program would not come to the end of its events.
    void programResponded() { actionsAhead = 0; }

    int getNumActions() const { return numActions; }

private:
    struct Target
    {
        juce::Rectangle<int> area;
        juce::String title;
    };

    void coverDesktop() const;
    void studyEditor();

    /// The program's windows that can be seen, the frontmost last.
    std::vector<Target> findWindows() const;

    void act();
    void useWindow (juce::Rectangle<int> window);
    void useMouse (juce::Point<int> position);
    void drag (juce::Point<int> start);
    void type();
    void answerFileChooser (juce::Rectangle<int> window);

    Dice dice;
    const RemoteInput input;

    /// In the editor's logical pixels, since unaimed clicks would hardly ever find the small controls: all of them,
    /// hidden ones too, and the runs of buttons that open a dialog, a menu or a file chooser.
    std::vector<juce::Rectangle<int>> controls;
    std::vector<std::vector<juce::Rectangle<int>>> waysToWindows;

    std::atomic<int> numActions { 0 }, actionsAhead { 0 };
    std::jthread thread;
};
