#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/// The display that the test runs on, seen as a user sees it: a real mouse, a real keyboard and the screen's pixels.
/// Every action returns when JUCE has handled its events. Positions are in screen pixels.
namespace TestDesktop
{
enum class Button
{
    left = 1,
    middle,
    right
};

/// Runs the message loop until the condition holds; false if it does not within the time.
[[nodiscard]] bool waitUntil (const std::function<bool()>& condition, int timeoutMs = 15000);

/// Handles the messages and X events that are waiting.
void handlePendingEvents();

/// Returns when the window manager has shown and placed a window of JUCE's, and JUCE knows where it lies. The window
/// manager moves a new window in its own time, and JUCE may read a place from the window system in between and then
/// send it back, so only the two agreeing is a sign of the end. Throws if they do not agree within the time.
void waitUntilPlaced (juce::Component& window);

void moveMouse (juce::Point<int> position);

/// Presses never add up to a double click, however quickly they follow each other.
void pressMouse (Button = Button::left);
void releaseMouse (Button = Button::left);
void click (Button = Button::left);
void doubleClick();

/// Positive notches turn the wheel away from the user. Throws if a notch does not reach a window of JUCE's.
void turnWheel (int notches);

/// Keys have X's names: "Return", "Escape", "BackSpace", "Shift_L", "Control_L", "Alt_L", "a".
void pressKey (const char* name);

/// Printable ASCII.
void typeText (const juce::String& text);

/// Holds a key down while it lives.
class HeldKey
{
public:
    explicit HeldKey (const char* name);
    ~HeldKey();

private:
    const unsigned code;

    JUCE_DECLARE_NON_COPYABLE (HeldKey)
};

juce::Image capture (juce::Rectangle<int> area);

/// What the screen shows of a component that JUCE paints, such as a dialog or a menu, once it is up to date.
juce::Image capture (juce::Component&);

/// The smallest rectangle around the pixels that are near a colour; empty if there are none.
juce::Rectangle<int> findColour (const juce::Image&, juce::Colour, int tolerance = 8);

/// Whether no channel differs by more than the tolerance.
bool isNear (juce::Colour, juce::Colour, int tolerance = 8);

/// Whether any pixel of two pictures of one size is not near its counterpart.
bool differ (const juce::Image&, const juce::Image&);

/// Writes `name`.png into the folder named by BRONTEL_PICTURES; does nothing if that is not set.
void savePicture (const juce::Image&, const juce::String& name);
} // namespace TestDesktop

/// For GoogleTest's messages.
namespace juce
{
inline void PrintTo (const Colour& colour, std::ostream* out)
{
    *out << '#' << colour.toDisplayString (true);
}

template <typename Value>
void PrintTo (const Rectangle<Value>& rectangle, std::ostream* out)
{
    *out << '(' << rectangle.toString() << ')';
}
} // namespace juce
