/*
 * Hosts a plugin editor in a desktop window and works it with real mouse events and screenshots.
 * Every wait runs through TestDesktop, which lets events be handled meanwhile, and a wait that
 * fails throws. A capture settles first, so that it shows the result of the input before it. Spots
 * and areas are given in the editor's logical pixels and converted for the scale here.
 */
#include "tests/support/EditorWindow.h"

namespace
{
constexpr juce::Point windowPosition { 200, 150 };
constexpr int dragSteps = 4;

/// The frame between two refreshes asks for the repacking that the first has made necessary.
constexpr int refreshesToSettle = 2;

/// One frame may be under way, the next paints what is due, and its picture is up when a third has been drawn.
constexpr int framesToSettle = 3;

void require (const std::function<bool()>& condition, const char* failure)
{
    if (! TestDesktop::waitUntil (condition, 60000))
        throw std::runtime_error (failure);
}
} // namespace

EditorWindow::EditorWindow (juce::AudioProcessor& processor, float scale)
    : editor (&dynamic_cast<OV::PluginEditorCommons&> (*processor.createEditorIfNeeded()))
{
    // Done before the window shows, so that no control starts out under the pointer.
    moveMouseAway();
    setOpaque (true);
    setTopLeftPosition (windowPosition);

    editor->setScaleFactor (scale);
    addAndMakeVisible (*editor);
    // Called by hand because the editor got its size before it became a child. Later changes of
    // scale arrive here through JUCE.
    childBoundsChanged (editor.get());
    show();
}

EditorWindow::~EditorWindow()
{
    // The processor must forget its editor before the editor is deleted, or it would keep a
    // pointer to it.
    editor->getAudioProcessor()->editorBeingDeleted (editor.get());
    editor.reset();
}

void EditorWindow::show()
{
    addToDesktop (0);
    setVisible (true);
    toFront (true);
    require ([this] { return getPeer()->isFocused(); }, "The window did not get the focus");
    TestDesktop::waitUntilPlaced (*this);
    settle();
}

void EditorWindow::childBoundsChanged (juce::Component* child)
{
    // The bounds in the parent include the scale, which the editor's own width and height do not.
    const auto size = child->getBoundsInParent();
    setSize (size.getWidth(), size.getHeight());
}

void EditorWindow::waitForFrames (int count)
{
    const auto wanted = editor->getFrameCount() + (std::uint64_t) count;
    require ([&] { return editor->getFrameCount() >= wanted; }, "The editor draws no frames");
}

void EditorWindow::settle()
{
    TestDesktop::handlePendingEvents();

    // Without OpenGL there are no refreshes or frames to wait for.
    if (! editor->useOpenGL)
        return;

    const auto wanted = editor->getRefreshCount() + refreshesToSettle;
    require ([&] { return editor->getRefreshCount() >= wanted; }, "The editor is not being refreshed");
    // The refreshes may have posted events of their own, which have to be handled before the
    // frames are counted.
    TestDesktop::handlePendingEvents();
    waitForFrames (framesToSettle);
}

void EditorWindow::setScale (float scale)
{
    editor->setScaleFactor (scale);
    settle();
}

void EditorWindow::recreateContext()
{
    // Leaving the desktop destroys the native window, and the OpenGL context goes with it. The
    // editor itself stays and gets new ones in show.
    setVisible (false);
    removeFromDesktop();
    show();
}

juce::Image EditorWindow::capture()
{
    return capture (editor->getLocalBounds());
}

juce::Image EditorWindow::capture (juce::Rectangle<int> area)
{
    settle();

    const auto pixels = getLocalArea (editor.get(), area.toFloat()).toNearestIntEdges();

    // What OpenGL draws does not pass through JUCE's painting, so it is read from the screen.
    // Otherwise the window is captured as a component and cut to the area.
    return editor->useOpenGL ? TestDesktop::capture (pixels + getScreenPosition())
                             : TestDesktop::capture (*this).getClippedImage (pixels);
}

juce::Colour EditorWindow::getPixel (juce::Point<int> point)
{
    // Two pixels wide because one could round to nothing: at a scale of 0.4 the first pixel spans
    // 0 to 0.4 and vanishes, while two span 0 to 0.8 and leave one.
    return capture ({ point.x, point.y, 2, 2 }).getPixelAt (0, 0);
}

const juce::Component* EditorWindow::componentOf (const Spot& spot) const
{
    if (std::holds_alternative<juce::Point<int>> (spot.where))
        return nullptr;

    const auto* name = std::get_if<juce::String> (&spot.where);
    return name != nullptr ? get (*name).components.at (0) : std::get<const juce::Component*> (spot.where);
}

juce::Point<int> EditorWindow::toScreen (const Spot& spot) const
{
    // A component is hit at its centre. A plain point goes through the editor's transform, so it
    // holds at any scale.
    if (const auto* component = componentOf (spot))
        return component->localPointToGlobal (component->getLocalBounds().getCentre().toFloat()).roundToInt();

    return editor->localPointToGlobal (std::get<juce::Point<int>> (spot.where).toFloat()).roundToInt();
}

void EditorWindow::moveMouse (const Spot& spot)
{
    // A spot in another window, such as a dialog, is where JUCE thinks it is only once the window manager has placed
    // that window.
    if (const auto* component = componentOf (spot); component != nullptr && component->getTopLevelComponent() != this)
        TestDesktop::waitUntilPlaced (*component->getTopLevelComponent());

    TestDesktop::moveMouse (toScreen (spot));
}

void EditorWindow::moveMouseAway()
{
    // Not the top left, where a new window lies for a moment before the window manager has placed it.
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->totalArea;
    // Two pixels in from the edges, so that the point still lies on the screen.
    TestDesktop::moveMouse (screen.reduced (2).getBottomRight());
}

void EditorWindow::click (const Spot& spot, TestDesktop::Button button)
{
    moveMouse (spot);
    TestDesktop::click (button);
}

void EditorWindow::doubleClick (const Spot& spot)
{
    moveMouse (spot);
    TestDesktop::doubleClick();
}

void EditorWindow::turnWheel (const Spot& spot, int notches)
{
    moveMouse (spot);
    TestDesktop::turnWheel (notches);
}

void EditorWindow::drag (const Spot& from, juce::Point<int> distance)
{
    moveMouse (from);
    // Read once before the press, as the component may move while it is dragged.
    const auto start = toScreen (from);
    // The distance is in logical pixels: 40 across at a scale of 2 is 80 on the screen.
    const auto travel = distance.toFloat().transformedBy (editor->getTransform());

    TestDesktop::pressMouse();

    // Each step is worked out from the start, so rounding errors do not add up and the last one
    // lands on the full distance. A travel of 80 goes through 20, 40 and 60.
    for (int step = 1; step <= dragSteps; ++step)
        TestDesktop::moveMouse (start + (travel * (float) step / (float) dragSteps).roundToInt());

    TestDesktop::releaseMouse();
}
