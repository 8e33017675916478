/*
 * Builds the modal About window from a table of labels and one button, and tells listeners when it
 * opens and closes. The window is found again by its name alone, so opening and closing share no
 * other state. The button leads to the help pages, whose `open` calls back into `closeOverlay`
 * here.
 */
#include "dialogs/help/QPAboutWindow.h"

#include "dialogs/Panel.h"
#include "dialogs/QPDialogs.h"
#include "editor/patterns/Buttons.h"

namespace
{
constexpr auto windowName = "viewport_about";
constexpr auto maker = "Orvane Audio";
constexpr auto moduleVersion = "1.0.5a";
constexpr auto pluginVersion = "1.0.5a-1-g31f6c29";
} // namespace

void QPAboutWindow::openOverlay()
{
    using namespace QPLayout;
    using juce::Justification;

    const auto panel = Panel::open (editor, { windowName, "About Brontel", 700, 400, /*modal*/ true });

    // A window of that name is already open; returning here also keeps `overlayOpened` from being
    // sent twice for it.
    if (! panel)
        return;

    const auto version = "Version:  " + juce::String (panel->processor.hostedAsModule ? moduleVersion : pluginVersion);
    const auto accent = Palette::mainColour;
    // Shared by the maker's name in the centre and the version at the right.
    const Bounds footer (20, 360, 660, 20);

    const Text texts[] {
        { "label_about_title",
          { 20, 100, 660, 80 },
          panel->processor.getName(),
          0,
          Justification::centred,
          accent,
          56.0f },
        { "label_about1",
          { 20, 250, 320, 30 },
          "Concept & Programming",
          0,
          Justification::right,
          accent.withAlpha (0.65f),
          15.0f },
        { "label_about11", { 360, 250, 150, 30 }, maker, 0, Justification::left, accent, 18.0f },
        { "label_about3", footer, maker, 0, Justification::centred, accent.withAlpha (0.75f), 12.0f },
        { "label_about_version", footer, version, 0, Justification::right, accent.withAlpha (0.75f), 12.0f },
    };

    for (const auto& text : texts)
        panel->addText (text);

    // `force` shows the pages even when the user's setting has switched them off.
    addPushButton (*panel,
                   { .name = "button_quicktut",
                     .bounds = { 10, 370, 100, 20 },
                     .sprite = QPSprites::quickTutorial,
                     .layer = 53,
                     .sheet = Layers::overlaySprites },
                   [this] { editor.getDialogs().overlays.open (/*force*/ true); });

    overlayOpened.emit();
}

void QPAboutWindow::closeOverlay()
{
    QPLayout::Panel::close (editor, windowName);
    overlayClosed.emit();
}
