/*
 * Plays a restless user on an X display. The constructor covers the desktop and measures the
 * controls of an editor of its own before it starts the thread, which then reads those lists
 * without a lock. Each action looks up the visible windows afresh, then answers a file chooser,
 * types, or uses the mouse in one of them. A counter that the message loop sets back to zero keeps
 * the thread from running far ahead of the program.
 */
#include "tests/hosts/stress/RandomUser.h"

#include "editor/QPPluginEditor.h"
#include "product/QPPluginProcessor.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace
{
constexpr int editorWidth = 1000, editorHeight = 560;

constexpr int maxActionsAhead = 10;

/// Anything thinner is a shadow, or one of the window manager's helpers.
constexpr int thinnestWindow = 20;

void collectControls (const juce::Component& editor,
                      const juce::Component& parent,
                      std::vector<juce::Rectangle<int>>& areas)
{
    for (const auto* child : parent.getChildren())
    {
        auto takesClicks = false, childrenTakeClicks = false;
        child->getInterceptsMouseClicks (takesClicks, childrenTakeClicks);
        // Clipped to the editor, so that no aimed click lands outside: in an editor 1000 wide, a
        // control at x = 980 that is 40 wide keeps 20. What is clipped away entirely is not
        // listed, but its children are still visited.
        const auto area =
            editor.getLocalArea (child, child->getLocalBounds()).getIntersection (editor.getLocalBounds());

        if (takesClicks && ! area.isEmpty())
            areas.push_back (area);

        collectControls (editor, *child, areas);
    }
}

std::vector<Window> findChildren (Display* display, Window parent)
{
    Window other = 0, *children = nullptr;
    unsigned count = 0;
    // X lists the children from the bottom of the stack to the top, an order that findWindows()
    // relies on.
    XQueryTree (display, parent, &other, &other, &children, &count);
    std::vector<Window> found (children, children + count);
    XFree (children);
    return found;
}

/// The windows in the window manager's frames, the frontmost last.
std::vector<Window> findManagedWindows (Display* display)
{
    constexpr long maxWindows = 256;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;

    XGetWindowProperty (display, DefaultRootWindow (display), XInternAtom (display, "_NET_CLIENT_LIST_STACKING", False),
                        0, maxWindows, False, XA_WINDOW, &type, &format, &count, &remaining, &data);

    // Xlib hands out 32-bit properties as an array of longs, which is what Window is, so the cast
    // holds where a long has 64 bits too. Without the property the count stays 0 and the list is
    // empty.
    const auto* windows = reinterpret_cast<const Window*> (data);
    std::vector<Window> found (windows, windows + count);
    XFree (data);
    return found;
}

juce::String getTitle (Display* display, Window window)
{
    char* name = nullptr;
    XFetchName (display, window, &name);
    const auto title = juce::String::fromUTF8 (name);
    XFree (name);
    return title;
}
} // namespace

RandomUser::RandomUser (Dice ownDice) : dice (ownDice)
{
    if (std::getenv ("BRONTEL_PRIVATE_DISPLAY") == nullptr)
        throw std::runtime_error ("This test clicks into every window: run it through tools/with-display");

    // A window can go at any moment, and X's default is to end the program at a failed request.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
    coverDesktop();
    studyEditor();

    thread = std::jthread (
        [this] (const std::stop_token& stop)
        {
            // From 0, ten turns act. Later ones only pause, until programResponded() sets the
            // count back.
            for (; ! stop.stop_requested(); dice.pause (5, 100))
                if (actionsAhead++ < maxActionsAhead)
                    act();
        });
}

void RandomUser::studyEditor()
{
    // Declared before the editor, so that it is destroyed after it. Only the rectangles outlast
    // this function.
    QPPluginProcessor processor;
    const std::unique_ptr<QPPluginEditor> editor (static_cast<QPPluginEditor*> (processor.createEditor()));
    collectControls (*editor, *editor, controls);

    // Each string is one way, its buttons separated by spaces and clicked from left to right. The
    // last three go through the preset menu and so give two rectangles each.
    for (const auto* buttons : { "button_logo", "button_inputselector", "button_paramlinkeditor", "button_preset",
                                 "button_presetmenu button_presetfolder", "button_presetmenu button_presetload",
                                 "button_presetmenu button_presetsave" })
    {
        auto& way = waysToWindows.emplace_back();

        for (const auto& name : juce::StringArray::fromTokens (buttons, false))
        {
            const auto& button = *editor->getElements().at (name);
            way.push_back (button.getAreaInEditor (*button.components.at (0)));
        }
    }
}

/// A click that comes too late for its window would open the window manager's menu.
void RandomUser::coverDesktop() const
{
    auto* display = input.getDisplay();
    const auto* screen = DefaultScreenOfDisplay (display);

    XSetWindowAttributes attributes {};
    // Keeps the window manager from framing the cover, while the mask below keeps clicks on it
    // from reaching the root window.
    attributes.override_redirect = True;
    attributes.do_not_propagate_mask = ButtonPressMask | ButtonReleaseMask;

    const auto cover = XCreateWindow (display, screen->root, 0, 0, static_cast<unsigned> (screen->width),
                                      static_cast<unsigned> (screen->height), 0, 0, InputOnly, nullptr,
                                      CWOverrideRedirect | CWDontPropagate, &attributes);
    // Lowered before it is mapped, so that it never lies over a window that is already there.
    XLowerWindow (display, cover);
    XMapWindow (display, cover);
    XSync (display, False);
}

std::vector<RandomUser::Target> RandomUser::findWindows() const
{
    auto* display = input.getDisplay();
    const auto root = DefaultRootWindow (display);
    std::vector<Target> targets;

    const auto add = [&] (Window window, bool onlyIfUnmanaged)
    {
        XWindowAttributes found {};
        Window child = 0;

        // A window may vanish between the listing and these requests; a failed one just leaves it
        // out. InputOutput also rules out the desktop cover, which is InputOnly. The last request
        // replaces a position relative to the parent, such as a frame, by one on the screen.
        if (XGetWindowAttributes (display, window, &found) != 0 && found.map_state == IsViewable
            && found.c_class == InputOutput && std::min (found.width, found.height) >= thinnestWindow
            && (found.override_redirect != False || ! onlyIfUnmanaged)
            && XTranslateCoordinates (display, window, root, 0, 0, &found.x, &found.y, &child) != False)
            targets.push_back ({ { found.x, found.y, found.width, found.height }, getTitle (display, window) });
    };

    for (const auto window : findManagedWindows (display))
        add (window, /* onlyIfUnmanaged */ false);

    // Menus bypass the window manager and so are missing from its list. They are added last, so
    // that back() is an open menu if there is one.
    for (const auto menu : findChildren (display, root))
        add (menu, /* onlyIfUnmanaged */ true);

    return targets;
}

void RandomUser::act()
{
    const auto windows = findWindows();

    if (windows.empty())
        return;

    ++numActions;
    // A chooser goes before everything else, even if it is not the frontmost window.
    const auto chooser = std::ranges::find_if (windows, [] (const Target& w) { return w.title.endsWith (" Preset"); });

    if (chooser != windows.end())
    {
        answerFileChooser (chooser->area);
    }
    else if (dice.oneIn (8))
    {
        type();
    }
    else
    {
        useWindow (dice.oneIn (8) ? dice.pick (windows).area : windows.back().area);
    }
}

void RandomUser::useWindow (juce::Rectangle<int> window)
{
    const auto scale = static_cast<float> (window.getWidth()) / editorWidth;
    // An editor is known by its proportions: at a width of 1500 the scale is 1.5, and the height
    // must be within 2 pixels of 840.
    const auto isEditor = std::abs (static_cast<float> (window.getHeight()) - editorHeight * scale) < 2.0f;
    const auto onScreen = [&] (juce::Rectangle<int> control) { return control * scale + window.getPosition(); };

    if (isEditor && dice.oneIn (12))
    {
        for (const auto& button : dice.pick (waysToWindows))
        {
            input.moveMouse (onScreen (button).getCentre());
            input.click (RemoteInput::left);
            // Gives a menu time to open before the next button of the way is clicked in it.
            dice.pause (100, 400);
        }

        return;
    }

    const auto area = isEditor && ! dice.oneIn (5) ? onScreen (dice.pick (controls)) : window;
    // A statement of its own, since the order in which arguments are evaluated is not fixed, and
    // the same seed must give the same point.
    const auto across = dice.nextFloat();
    useMouse (area.getRelativePoint (across, dice.nextFloat()));
}

void RandomUser::useMouse (juce::Point<int> position)
{
    // Not Alt, with which the window manager takes the mouse for itself.
    const auto* heldKey = dice.oneIn (6) ? dice.pick ({ "Shift_L", "Control_L" }) : nullptr;

    if (heldKey != nullptr)
        input.setKey (heldKey, true);

    input.moveMouse (position);

    if (dice.oneIn (4))
    {
        drag (position);
    }
    else
    {
        using enum RemoteInput::Button;
        const auto button = dice.pick ({ left, left, left, left, left, left, right, middle, wheelUp, wheelDown });

        // One time in five a double click, or two steps of the wheel.
        for (auto clicks = dice.oneIn (5) ? 2 : 1; clicks > 0; --clicks)
            input.click (button);

        // A right click opens a control's value field.
        if (button == right)
            type();
    }

    // Must be reached on every path, or the key would stay down for all later actions.
    if (heldKey != nullptr)
        input.setKey (heldKey, false);

    // Long enough for a hint.
    if (dice.oneIn (50))
        dice.pause (600, 1200);
}

void RandomUser::drag (juce::Point<int> start)
{
    const auto reach = dice.pick ({ 10, 100, 400 });
    input.setButton (RemoteInput::left, true);

    for (auto moves = dice.between (1, 6); moves > 0; --moves)
    {
        dice.pause (0, 40);
        // Measured from the start, not from the last move: with a reach of 100, a drag from x =
        // 500 stays between 400 and 600. The braces also fix the order of the two throws.
        input.moveMouse (start + juce::Point<int> { dice.between (-reach, reach), dice.between (-reach, reach) });
    }

    input.setButton (RemoteInput::left, false);
}

void RandomUser::type()
{
    for (auto keys = dice.between (0, 4); keys > 0; --keys)
        input.strike (dice.pick ({ "0", "1", "5", "9", "minus", "period", "comma", "e", "k", "space", "BackSpace",
                                   "Delete", "Tab", "Home", "End", "Left", "Right", "Up", "Down" }));

    // Struck even after no other key, so that a value field is either confirmed or left.
    input.strike (dice.oneIn (5) ? "Escape" : "Return");
}

/// Random clicks would lead out of the preset folder, and save files all over the machine.
void RandomUser::answerFileChooser (juce::Rectangle<int> window)
{
    constexpr int nameFieldAboveBottom = 64;

    // Counted in screen pixels from the lower edge, whatever the editor's scale: a window that
    // ends at y = 600 is clicked at 536.
    input.moveMouse ({ window.getCentreX(), window.getBottom() - nameFieldAboveBottom });
    input.click (RemoteInput::left);
    input.strike (dice.pick ({ "a", "b" }));
    input.strike (dice.pick ({ "Return", "Return", "Escape" }));
}
