/*
 * Shows the help pages as a cover over the whole editor, with buttons to leaf and close, and keeps
 * a setting for whether they appear unasked. `open` checks the setting and builds the widgets if
 * the cover is absent; `showPage` then does every page change. The picture and the button
 * positions are read from `currentPage` when the widgets ask for them, so it must be set before
 * they are refreshed. The page number outlives the widgets, while the close button removes them
 * and clears the setting.
 */
#include "dialogs/help/QPOverlays.h"

#include "BinaryData.h"
#include "dialogs/QPDialogs.h"
#include "editor/patterns/Buttons.h"
#include "gui/containers/GUIViewport.h"
#include "gui/images/GUIImage.h"

namespace
{
constexpr auto coverName = "viewport_srcOver";
constexpr auto pageName = "img_srcOver_back";
constexpr auto backName = "button_overBack";
constexpr auto forwardName = "button_overFwd";
constexpr auto closeName = "button_overClose";

// The page picture is added after the buttons, so the higher layer is what keeps them above it.
constexpr int pageLayer = 50, buttonLayer = 53;

/// Empty if the picture cannot be decoded.
juce::Image loadPage (int page, juce::Rectangle<float> pixels)
{
    using namespace BinaryData;

    const std::array<std::pair<const char*, int>, QPOverlays::numPages> files { {
        { pg1_jpg, pg1_jpgSize },
        { pg2_jpg, pg2_jpgSize },
        { pg3_jpg, pg3_jpgSize },
        { pg4_jpg, pg4_jpgSize },
        { pg5_jpg, pg5_jpgSize },
        { pg6_jpg, pg6_jpgSize },
    } };

    // Pages count from 1 and the array from 0: page 6 is `files[5]`. `numPages` and the table must
    // grow together.
    const auto [data, size] = files[(size_t) page - 1];
    return juce::ImageCache::getFromMemory (data, size).rescaled ((int) pixels.getWidth(), (int) pixels.getHeight());
}

/// Where the row of page buttons ends, from the editor's left. The last page lights the editor's bottom right corner,
/// where the link controls are, so there the row stands left of the lit panels.
int getRowEnd (int page, int editorWidth)
{
    constexpr int usualMargin = 40, endOnLastPage = 360;
    return page == QPOverlays::numPages ? endOnLastPage : editorWidth - usualMargin;
}
} // namespace

juce::PropertiesFile::Options QPOverlays::getSettingsOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "Brontel";
    options.filenameSuffix = "globalsettings";
    options.folderName = "Orvane Audio";
    options.osxLibrarySubFolder = "Application Support";
    return options;
}

QPOverlays::QPOverlays (QPPluginEditor& owner) : editor (owner)
{
    globalSettings.setStorageParameters (getSettingsOptions());

    // Written only if the key is missing, so a stored false survives the next start.
    if (auto& settings = *globalSettings.getUserSettings(); ! settings.containsKey (showAtStartKey))
        settings.setValue (showAtStartKey, true);
}

void QPOverlays::open (bool force)
{
    auto& settings = *globalSettings.getUserSettings();

    // Set before the test below, which therefore passes.
    if (force)
        settings.setValue (showAtStartKey, true);

    if (! settings.getBoolValue (showAtStartKey))
        return;

    editor.getDialogs().aboutWindow.closeOverlay();

    if (editor.findElement (coverName) == nullptr)
        addWidgets();
}

void QPOverlays::addWidgets()
{
    using namespace QPLayout;

    const Row root (*editor.getGUIDescription(), editor, rootGroup);
    const auto cover = root.within (coverName);
    const auto area = editor.getLocalBounds();

    // Its canvas takes the mouse from everything beneath.
    root.add (OV::ViewportDescriptor { root.element (coverName, OV::fixedLayout (area), pageLayer) });

    const auto addButton =
        [&] (const char* name, int fromRowEnd, int width, QPSprite sprite, std::function<void()> click)
    {
        const Button button { .name = name, .sprite = sprite, .layer = buttonLayer, .sheet = Layers::overlaySprites };
        auto record = describe (cover, button, /* toggles */ false,
                                [click] (OV::GUIButton& widget)
                                { widget.clicked.connect (&widget, [click] (const juce::MouseEvent&) { click(); }); });

        // Uses the page of the moment at each layout. In an editor 1000 wide the back button
        // stands at 1000 - 40 - 160 = 800, and on the last page at 360 - 160 = 200.
        record.layout = [this, area, fromRowEnd, width] (int, const OV::LayoutReferences&)
        { return Bounds (getRowEnd (currentPage, area.getWidth()) - fromRowEnd, area.getHeight() - 30, width, 20); };

        cover.add (std::move (record));
    };

    addButton (backName, 160, 30, QPSprites::helpBack, [this] { showPage (currentPage - 1); });
    addButton (forwardName, 110, 30, QPSprites::helpForward, [this] { showPage (currentPage + 1); });
    addButton (closeName, 60, 60, QPSprites::helpClose, [this] { close(); });

    cover.add (OV::ImageDescriptor { cover.element (pageName, OV::fixedLayout (area), pageLayer),
                                     juce::RectanglePlacement::stretchToFit });

    cover.get<OV::GUIImage> (pageName).imageProvider =
        [this, area] (juce::Image& picture, juce::String& targetName, juce::Point<int>&)
    {
        picture = loadPage (currentPage, area.toFloat() * editor.getDisplayScale());
        targetName = Layers::helpPages;
    };

    // Has to come last, since it looks up the buttons and the picture by name and uses them
    // without a check.
    showPage (currentPage);
}

void QPOverlays::showPage (int page)
{
    // Keeps the page in range: 0 becomes 1, and 7 becomes 6.
    currentPage = std::clamp (page, 1, numPages);

    for (const auto& [name, leadsOn] :
         { std::pair (backName, currentPage > 1), std::pair (forwardName, currentPage < numPages) })
    {
        auto& button = *editor.findElement<OV::GUIButton> (name);
        button.setAlpha (leadsOn ? 1.0f : 0.5f);
        button.setEnabled (leadsOn);
    }

    for (const auto* name : { backName, forwardName, closeName })
        editor.findElement (name)->layout();

    editor.findElement<OV::GUIImage> (pageName)->renderProvidedImage();
}

void QPOverlays::close()
{
    globalSettings.getUserSettings()->setValue (showAtStartKey, false);

    auto& cover = *editor.findElement (coverName);
    cover.setVisible (false, 0);
    // This runs inside a click on the close button, which belongs to the cover, so deleting the
    // cover at once would destroy the button in the middle of its own signal.
    cover.removeLater();
}
