#include "gui/containers/GUIDialogWindow.h"

#include "gui/base/LookAndFeelCommons.h"
#include "gui/base/PluginEditorCommons.h"

namespace OV
{
namespace
{
/// Between two looks at the buttons: far shorter than the pause between a release and the next press.
constexpr int releasePollMs = 10;

void endPressOnceReleased (juce::Component::SafePointer<juce::Component> editor, int pressCount);

void lookForRelease (juce::Component::SafePointer<juce::Component> editor, int pressCount)
{
    const auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    auto* peer = editor != nullptr ? editor->getPeer() : nullptr;

    if (peer == nullptr || ! mouse.isDragging()
        || juce::Desktop::getInstance().getMouseButtonClickCounter() != pressCount)
        return;

    if (juce::ModifierKeys::getCurrentModifiersRealtime().isAnyMouseButtonDown())
        return endPressOnceReleased (editor, pressCount);

    // Off the editor, so that no component gets the end of a press that it never had.
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, juce::MouseInputSource::offscreenMousePos,
                            juce::ModifierKeys::currentModifiers.withoutMouseButtons(),
                            juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                            juce::Time::currentTimeMillis());
}

/// Once the window system reports every button up, hands the mouse the release that went to another window, unless it
/// has had a release or a new press since, or the editor is gone. Message thread; each look at the buttons is a round
/// trip to the window system.
///
/// JUCE learns of a release only from an event to one of its windows. Without it, it takes the button for held, and the
/// next press, at least where the pointer has not moved since, for part of a drag.
void endPressOnceReleased (juce::Component::SafePointer<juce::Component> editor, int pressCount)
{
    juce::Timer::callAfterDelay (releasePollMs, [editor, pressCount] { lookForRelease (editor, pressCount); });
}
} // namespace

class GUIDialogWindow::Window final : public juce::DialogWindow, private juce::KeyListener
{
public:
    Window (GUIDialogWindow& dialog, float editorScale)
        : juce::DialogWindow (
            dialog.title, dialog.backgroundColour, dialog.escapeKeyCloses, /*addToDesktop*/ false, editorScale),
          owner (dialog)
    {
        // Each of these would make a new native window if there were one already.
        setLookAndFeel (&owner.getLookAndFeel());
        setUsingNativeTitleBar (owner.useNativeTitleBar);
        setResizable (owner.resizable, /*withCorner*/ false);
        setAlwaysOnTop (owner.alwaysOnTop);
        setOpaque (owner.useNativeTitleBar);
        addKeyListener (this);
        addToDesktop();

        if (! juce::JUCEApplicationBase::isStandaloneApp())
            nativeScale = editorScale;
    }

    float getDesktopScaleFactor() const override
    {
        return juce::JUCEApplicationBase::isStandaloneApp()
                   ? juce::DialogWindow::getDesktopScaleFactor()
                   : juce::Desktop::getInstance().getGlobalScaleFactor() * nativeScale;
    }

    int getDesktopWindowStyleFlags() const override
    {
        const auto style =
            juce::DialogWindow::getDesktopWindowStyleFlags() | juce::ComponentPeer::windowIsSemiTransparent;

        if (owner.onStyleFlags)
            owner.onStyleFlags (style);

        return style;
    }

    void focusGained (FocusChangeType) override
    {
        if (owner.focusTarget != nullptr && owner.focusTarget->isShowing())
            owner.focusTarget->grabKeyboardFocus();
    }

    void closeButtonPressed() override { owner.closeWindow(); }

    bool escapeKeyPressed() override
    {
        owner.closeWindow();

        if (owner.escapeKeyCloses)
            setVisible (false);

        return owner.escapeKeyCloses;
    }

private:
    using juce::DialogWindow::keyPressed;
    using juce::DialogWindow::keyStateChanged;

    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override
    {
        return owner.keyCallback && owner.keyCallback (key, origin);
    }

    GUIDialogWindow& owner;
    float nativeScale = 1.0f;
    juce::NativeScaleFactorNotifier scaleNotifier { this, [this] (float scale)
                                                    {
                                                        nativeScale = scale;
                                                        owner.onScaleChanged.emit (scale);
                                                    } };
};

GUIDialogWindow::GUIDialogWindow (const DialogWindowDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record),
      backgroundColour (record.backgroundColour),
      title (record.title),
      escapeKeyCloses (record.escapeKeyCloses),
      resizable (record.resizable),
      useNativeTitleBar (record.useNativeTitleBar)
{
    // A click on the background ends an edit. Otherwise JUCE would start one, in the first text field.
    content.setWantsKeyboardFocus (true);
    components.push_back (&content);

    if (record.configure)
        record.configure (*this);
}

GUIDialogWindow::~GUIDialogWindow()
{
    // A press that closes the window leaves its release to whatever lies under the pointer once the window is gone.
    // The component that took the press is gone by now, or is the window or inside it.
    const auto mouse = juce::Desktop::getInstance().getMainMouseSource();
    const auto* pressed = mouse.getComponentUnderMouse();
    const auto pressedHere = window != nullptr && mouse.isDragging()
                             && (pressed == nullptr || pressed == window.get() || window->isParentOf (pressed));

    if (window != nullptr)
        window->removeComponentListener (this);

    window.reset();

    if (pressedHere && ! editor->closing)
        endPressOnceReleased (editor, juce::Desktop::getInstance().getMouseButtonClickCounter());

    if (! editor->closing)
        onClosed.emit();
}

void GUIDialogWindow::open (bool modal)
{
    if (window != nullptr)
        return;

    window = std::make_unique<Window> (*this, juce::Component::getApproximateScaleFactorForComponent (editor));
    window->setContentNonOwned (&content, /*resizeToFit*/ true);
    window->centreAroundComponent (editor, window->getWidth(), window->getHeight());
    window->addComponentListener (this);
    window->setVisible (true);
    window->toFront (true);

    if (modal)
        window->enterModalState (/*takeFocus*/ true);
}

void GUIDialogWindow::closeWindow()
{
    if (window != nullptr)
        window->removeComponentListener (this);

    removeLater();
}

juce::DialogWindow* GUIDialogWindow::getWindow() const
{
    return window.get();
}

juce::Rectangle<int> GUIDialogWindow::getBounds() const
{
    return window != nullptr ? window->getBounds() : descriptor.layout (0, {});
}

void GUIDialogWindow::layout()
{
    const auto bounds = descriptor.layout (0, {});

    // Inside the window the content's position is the window's business: below the title bar.
    content.setBounds (window != nullptr ? bounds.withPosition (content.getPosition()) : bounds);
    laidOut = true;
}

void GUIDialogWindow::attachToParent()
{
    if (window == nullptr)
        GUIElement::attachToParent();
}

void GUIDialogWindow::update()
{
    if (window != nullptr)
        displayScale = editor->getDisplayScale();
}

void GUIDialogWindow::componentMovedOrResized (juce::Component&, bool, bool wasResized)
{
    if (! wasResized)
        return;

    onResized.emit();
    editor->invalidateLayout (this, /*keepSelf*/ true);
    editor->layoutChildren (this);
}

void GUIDialogWindow::componentBeingDeleted (juce::Component& deleted)
{
    deleted.removeComponentListener (this);
    std::ignore = window.release();
}
} // namespace OV
