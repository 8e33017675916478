#include "tests/support/TestDesktop.h"

#include "platform/WindowEvents.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

namespace TestDesktop
{
namespace
{
constexpr unsigned wheelUpButton = 4, wheelDownButton = 5;
constexpr int generousDoubleClickMs = 2000;

/// A press on something that is not one of our windows is never reported.
constexpr int pressTimeoutMs = 2000;

/// For events that must reach a window of ours; they take milliseconds unless they are lost.
constexpr int deliveryTimeoutMs = 10000;

/// A connection of our own, so that the events reach JUCE the way a user's do.
Display* display()
{
    static const std::unique_ptr<Display, decltype (&XCloseDisplay)> connection (XOpenDisplay (nullptr), XCloseDisplay);

    if (connection == nullptr)
        throw std::runtime_error ("No X display: run the test through tools/with-display");

    return connection.get();
}

/// Returns when the window manager has dealt with all that came before: it maps, places and focuses windows, and passes
/// presses on, in its own time. It answers this question about a window that is never shown in its turn, or else the
/// test fails here rather than hang.
void catchUpWithWindowManager()
{
    static const auto probe = []
    {
        const auto window = XCreateSimpleWindow (display(), DefaultRootWindow (display()), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput (display(), window, PropertyChangeMask);
        return window;
    }();

    XEvent event { .xclient = { .type = ClientMessage,
                                .window = probe,
                                .message_type = XInternAtom (display(), "_NET_REQUEST_FRAME_EXTENTS", False),
                                .format = 32 } };
    XSendEvent (display(), DefaultRootWindow (display()), False, SubstructureRedirectMask, &event);
    XSync (display(), False);

    const auto answer = XInternAtom (display(), "_NET_FRAME_EXTENTS", False);
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + deliveryTimeoutMs;

    for (;;)
    {
        while (XCheckWindowEvent (display(), probe, PropertyChangeMask, &event))
            if (event.xproperty.atom == answer)
                return;

        const auto remainingMs = deadline - juce::Time::getMillisecondCounterHiRes();

        if (remainingMs <= 0)
            throw std::runtime_error ("The window manager did not answer a request for a window's frame extents");

        pollfd connection { .fd = ConnectionNumber (display()), .events = POLLIN, .revents = 0 };
        poll (&connection, 1, (int) std::ceil (remainingMs));
    }
}

void sendButton (unsigned button, bool down)
{
    XTestFakeButtonEvent (display(), button, down, CurrentTime);
    handlePendingEvents();
}

/// JUCE's modifier keys are no sign that a press has arrived, since they can be read from the server. Its mouse source
/// knows only what was delivered.
void sendButtonAndWait (Button button, bool down)
{
    sendButton ((unsigned) button, down);
    const auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    std::ignore = waitUntil ([&] { return mouse.isDragging() == down; }, pressTimeoutMs);
    handlePendingEvents();
}

/// Waits, however late the window manager passes an event on, until JUCE shows that it has handled it.
void awaitDelivery (const std::function<bool()>& delivered, const char* failure)
{
    if (! waitUntil (
            [&]
            {
                handlePendingEvents();
                return delivered();
            },
            deliveryTimeoutMs))
        throw std::runtime_error (failure);

    handlePendingEvents();
}

void sendKey (unsigned code, bool down)
{
    XTestFakeKeyEvent (display(), code, down, CurrentTime);
}

unsigned codeOf (KeySym symbol)
{
    const auto code = XKeysymToKeycode (display(), symbol);

    if (code == 0)
        throw std::invalid_argument ("The keyboard has no such key");

    return code;
}

/// Press and release travel together, or a slow handler would make the key repeat.
void strike (unsigned code)
{
    sendKey (code, true);
    sendKey (code, false);
    handlePendingEvents();
}
} // namespace

bool waitUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }

    return true;
}

void handlePendingEvents()
{
    // By the second round the server has written to JUCE's connection, and JUCE has run what its handlers posted.
    for (int round = 0; round < 2; ++round)
    {
        catchUpWithWindowManager();
        XSync (display(), False);
        OV::dispatchQueuedWindowEvents();

        const auto delivered = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([delivered] { *delivered = true; });
        std::ignore = waitUntil ([&] { return *delivered; });
    }
}

void waitUntilPlaced (juce::Component& window)
{
    const auto isPlaced = [&window]
    {
        handlePendingEvents();
        const auto* peer = window.getPeer();
        const auto handle = peer != nullptr ? (Window) peer->getNativeHandle() : Window {};
        XWindowAttributes attributes {};
        Window child {};
        int x = 0, y = 0;

        if (handle == Window {} || XGetWindowAttributes (display(), handle, &attributes) == 0
            || attributes.map_state != IsViewable
            || ! XTranslateCoordinates (display(), handle, DefaultRootWindow (display()), 0, 0, &x, &y, &child))
            return false;

        const auto onScreen = juce::Desktop::getInstance().getDisplays().logicalToPhysical (peer->getBounds());
        return onScreen == juce::Rectangle (x, y, attributes.width, attributes.height);
    };

    if (window.getPeer() == nullptr)
        throw std::logic_error ("The component has no window");

    if (! waitUntil (isPlaced))
        throw std::runtime_error ("The window is not shown, or not where JUCE thinks it is");
}

void moveMouse (juce::Point<int> position)
{
    XTestFakeMotionEvent (display(), DefaultScreen (display()), position.x, position.y, CurrentTime);
    handlePendingEvents();
}

void pressMouse (Button button)
{
    juce::MouseEvent::setDoubleClickTimeout (0);
    sendButtonAndWait (button, true);
}

void releaseMouse (Button button)
{
    sendButtonAndWait (button, false);
}

void click (Button button)
{
    pressMouse (button);
    releaseMouse (button);
}

void doubleClick()
{
    click();
    juce::MouseEvent::setDoubleClickTimeout (generousDoubleClickMs);
    sendButtonAndWait (Button::left, true);
    releaseMouse();
}

void turnWheel (int notches)
{
    const auto button = notches > 0 ? wheelUpButton : wheelDownButton;
    const auto& desktop = juce::Desktop::getInstance();

    for (int i = 0; i < std::abs (notches); ++i)
    {
        // JUCE counts each notch that reaches one of its windows, whichever component then takes it.
        const auto turns = desktop.getMouseWheelMoveCounter();
        XTestFakeButtonEvent (display(), button, True, CurrentTime);
        XTestFakeButtonEvent (display(), button, False, CurrentTime);
        awaitDelivery ([&] { return desktop.getMouseWheelMoveCounter() != turns; },
                       "The wheel was turned over no window of JUCE's");
    }
}

void pressKey (const char* name)
{
    strike (codeOf (XStringToKeysym (name)));
}

void typeText (const juce::String& text)
{
    for (const auto character : text)
    {
        const auto symbol = (KeySym) (juce::uint32) character;
        const auto code = codeOf (symbol);
        std::optional<HeldKey> shift;

        if (XkbKeycodeToKeysym (display(), (KeyCode) code, 0, 0) != symbol)
            shift.emplace ("Shift_L");

        strike (code);
    }
}

HeldKey::HeldKey (const char* name) : code (codeOf (XStringToKeysym (name)))
{
    sendKey (code, true);
    handlePendingEvents();
}

HeldKey::~HeldKey()
{
    sendKey (code, false);
    handlePendingEvents();
}

juce::Image capture (juce::Rectangle<int> area)
{
    const auto destroy = [] (XImage* image) { XDestroyImage (image); };
    const std::unique_ptr<XImage, decltype (destroy)> shot (
        XGetImage (display(), DefaultRootWindow (display()), area.getX(), area.getY(), (unsigned) area.getWidth(),
                   (unsigned) area.getHeight(), AllPlanes, ZPixmap));
    if (shot == nullptr)
        throw std::out_of_range ("Not on the screen: " + area.toString().toStdString());

    juce::Image picture (juce::Image::ARGB, area.getWidth(), area.getHeight(), false, juce::SoftwareImageType());
    const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < pixels.height; ++y)
    {
        auto* row = reinterpret_cast<juce::uint32*> (pixels.getLinePointer (y));

        for (int x = 0; x < pixels.width; ++x)
            row[x] = (juce::uint32) XGetPixel (shot.get(), x, y) | 0xff000000u;
    }

    return picture;
}

juce::Image capture (juce::Component& component)
{
    auto* peer = component.getPeer();

    if (peer == nullptr)
        throw std::logic_error ("The component has no window");

    waitUntilPlaced (peer->getComponent());

    // JUCE holds a repaint back until the server has confirmed the one before.
    for (int round = 0; round < 3; ++round)
    {
        component.repaint();
        peer->performAnyPendingRepaintsNow();
        std::ignore = juce::Desktop::getMousePosition(); // a round trip on JUCE's connection
        handlePendingEvents();
    }

    return capture (peer->getAreaCoveredBy (component) + peer->getBounds().getPosition());
}

bool isNear (juce::Colour a, juce::Colour b, int tolerance)
{
    return std::max ({ std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                       std::abs (a.getBlue() - b.getBlue()), std::abs (a.getAlpha() - b.getAlpha()) })
           <= tolerance;
}

juce::Rectangle<int> findColour (const juce::Image& picture, juce::Colour colour, int tolerance)
{
    const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::readOnly);
    juce::Rectangle<int> found;

    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (isNear (pixels.getPixelColour (x, y), colour, tolerance))
                found = found.getUnion ({ x, y, 1, 1 });

    return found;
}

bool differ (const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (! isNear (a.getPixelAt (x, y), b.getPixelAt (x, y)))
                return true;

    return false;
}

void savePicture (const juce::Image& picture, const juce::String& name)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("BRONTEL_PICTURES", {});

    if (folder.isEmpty())
        return;

    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (folder).getChildFile (name + ".png");
    juce::MemoryOutputStream encoded;

    if (! (juce::PNGImageFormat().writeImageToStream (picture, encoded) && file.create()
           && file.replaceWithData (encoded.getData(), encoded.getDataSize())))
        throw std::runtime_error ("Cannot write " + file.getFullPathName().toStdString());
}
} // namespace TestDesktop
