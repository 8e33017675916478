#include "tools/host/HostWindow.h"

#include "tools/host/Failure.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace StandIn
{
namespace
{
Display* openDisplay()
{
    // Editors draw from threads of their own, and X's default is to end the program at any failed request.
    XInitThreads();
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
    return XOpenDisplay (nullptr);
}
} // namespace

bool HostWindow::isDisplayAvailable()
{
    return std::unique_ptr<Display, int (*) (Display*)> (openDisplay(), XCloseDisplay) != nullptr;
}

HostWindow::HostWindow (DUZA::Module& editedModule, const juce::String& title, float scale)
    : module (editedModule), display (openDisplay(), XCloseDisplay)
{
    if (display == nullptr)
        throw Failure ("cannot open the display");

    auto* x = display.get();
    window = XCreateSimpleWindow (x, DefaultRootWindow (x), 0, 0, 1, 1, 0, 0, 0);
    fitWindow (scale);

    auto closeMessage = XInternAtom (x, "WM_DELETE_WINDOW", False);
    XSetWMProtocols (x, window, &closeMessage, 1);
    XStoreName (x, window, title.toRawUTF8());
    XMapWindow (x, window);

    // The module has a connection of its own, on which the window must already exist.
    XSync (x, False);

    module.setScale (scale);
    module.openEditor (reinterpret_cast<void*> (window));
    module.setSize (module.getSize());
}

HostWindow::~HostWindow()
{
    module.closeEditor();
    XDestroyWindow (display.get(), window);
}

void HostWindow::setScale (float scale)
{
    fitWindow (scale);
    module.setScale (scale);
    module.setSize (module.getSize());
}

void HostWindow::fitWindow (float scale)
{
    const auto size = module.getSize();

    XSizeHints hints {};
    hints.flags = PMinSize | PMaxSize;
    hints.min_width = hints.max_width = static_cast<int> (static_cast<float> (size.width) * scale);
    hints.min_height = hints.max_height = static_cast<int> (static_cast<float> (size.height) * scale);

    XSetWMNormalHints (display.get(), window, &hints);
    XResizeWindow (display.get(), window, static_cast<unsigned> (hints.min_width),
                   static_cast<unsigned> (hints.min_height));
    XFlush (display.get());
}

bool HostWindow::takeCloseRequest()
{
    // Closing is the only protocol that the window has asked for.
    XEvent event;
    return XCheckTypedWindowEvent (display.get(), window, ClientMessage, &event) != False;
}
} // namespace StandIn
