// The detectors' times and gains: four pages of knobs in one place. The single detector's page is always drawn, and
// the page of the chosen one of the three covers it. A fade only hides meshes, so enabling routes the mouse.

#include "editor/detector/BottomRow.h"
#include "editor/detector/DetectorTimeControl.h"
#include "editor/patterns/Basics.h"
#include "editor/patterns/Buttons.h"
#include "editor/patterns/Sliders.h"
#include "gui/text/GUITextField.h"

namespace QPLayout
{
namespace
{
const Bounds pageBounds (450, 0, 310, 250);

/// The place of a knob on every page.
struct Place
{
    // The middle part of the knob's element name: `attack` on the fast page gives
    // `slider_attackFast`.
    const char* stem;
    juce::Point<int> position;
    int decimals;
    const char* help;
    // Serves to centre the help over the knob.
    int helpWidth;
    KnobCaption caption;
};

constexpr Place attack { "attack", { 7, 42 }, 1, "Attack time in ms", 110, { "attack", "Attack", "att", "ms" } };
constexpr Place hold { "hold", { 86, 42 }, 0, "Hold time in ms", 100, { "hold", "Hold", "hld", "ms" } };
constexpr Place release { "release", { 165, 42 }, 0, "Release time in ms", 120, { "release", "Release", "rel", "ms" } };
constexpr Place rms { "rms", { 7, 135 }, 1, "RMS time in ms", 100, { "rms", "RMS Time", "rms", "ms" } };
constexpr Place look { "look", { 86, 135 }, 1, "Look Ahead in ms", 120, { "lookAhead", "Look Ahead", "look", "ms" } };
constexpr Place drive { "drive", { 165, 135 }, 1, "Detector Input Gain", 130, { "drive", "Det. Gain", "drv", "dB" } };

// `turnPage` goes through this list for every page, so it has to cope with the gain knob that the
// single detector's page lacks.
constexpr Place places[] { attack, hold, release, rms, look, drive };

/// The pages' numbers. Those of the three detectors are the values of `selectedDetector`.
enum PageNumber : int
{
    // Starts at 0, which makes the three detectors 1 to 3. The layers of knobs and link buttons
    // are derived from these numbers too, so a new order would also change what covers what.
    single,
    fast,
    mid,
    slow
};

// What differs between the pages; the places of the knobs are common to them. The suffix must be
// unique, as it tells apart the elements of the four pages.
struct Page
{
    PageNumber number;
    juce::String group, suffix;
    KnobStrip strip;
    QPSprite linkButton;
    juce::Colour colour;

    /// The single detector is the first of the three, without its gain.
    size_t detectorIndex() const { return static_cast<size_t> (std::max (number, fast) - fast); }

    juce::String knobName (const Place& place) const { return "slider_" + juce::String (place.stem) + suffix; }
    juce::String linkButtonName() const { return "button_lrms" + suffix; }

    // Layers run from 4 for the single detector to 7 for the slow one, so a later page covers an
    // earlier one. The help needs the knob's width and is therefore filled in afterwards: if it is
    // wider than the knob, its x turns negative and it sticks out equally on both sides.
    Knob knob (const Place& place) const
    {
        Knob result { knobName (place), place.position, place.decimals, {}, strip, colour, 4 + number };
        result.help = { { place.help },
                        { (result.bounds().getWidth() - place.helpWidth) / 2, -20, place.helpWidth, 20 } };
        return result;
    }
};

using Pages = std::array<Page, 4>;

void addTimeKnob (const Row& group, const Page& page, const Place& place, DetectorTimeControl::Time time)
{
    // The pages `single` and `fast` both have detector index 0, so their knobs edit the same pair
    // of times.
    addKnob (group, page.knob (place),
             [&processor = group.processor, &times = group.kernel.detectorTimes[page.detectorIndex()],
              time] (OV::GUISlider& knob) { DetectorTimeControl::attach (knob, processor, times, time); });
}

void addLinkButton (const Row& group, const Page& page)
{
    auto& linked = group.kernel.detectorTimes[page.detectorIndex()].linkRmsLookAhead;

    addToggle (
        group,
        { .name = page.linkButtonName(),
          .bounds = { 66, 166, 29, 29 },
          .sprite = page.linkButton,
          .help = { { "Link RMS and Look Ahead" }, { -65, -20, 160, 20 } },
          .layer = 10 + page.number,
          .sheet = Layers::frontSprites },
        [&linked] { return linked.load(); },
        [&linked, &kernel = group.kernel] (bool on)
        {
            // The flag is set before the latency is updated, because the link decides which of the
            // two times the look-ahead knob stands for.
            linked = on;
            kernel.updateLatency (/*notify*/ true);
        });
}

void addPage (const Row& row, const Page& page)
{
    const auto group = addGroup (row, page.group, pageBounds, 1);
    const auto& parameters = QPParam::detectors[page.detectorIndex()];

    addKnob (group, page.knob (attack), parameters.attack);
    addKnob (group, page.knob (hold), parameters.hold);
    addKnob (group, page.knob (release), parameters.release);
    addTimeKnob (group, page, rms, DetectorTimeControl::Time::rms);
    addTimeKnob (group, page, look, DetectorTimeControl::Time::lookAhead);
    addLinkButton (group, page);

    auto gain = page.knob (drive);
    // The gain goes both ways from its centre and needs other pictures; the index keeps those of
    // this page.
    gain.strip = KnobStrip::bipolar (Layers::bipolarDetectorKnobs, page.strip.index);

    // The single detector has no gain of its own. Its knob is not added but lends its bounds to a
    // still picture, the first frame of the page's strip, so that the place isn't left empty.
    if (page.number == single)
        addPicture (row, "bg_slider_driveNaway", gain.bounds() + pageBounds.getPosition(), 1, page.strip.frame (0));
    else
        addKnob (group, gain, parameters.drive);
}

// Brings one page to the front. `from` is empty on the first call, when no page has been chosen
// yet, and then neither special case for the mid page applies.
void turnPage (const Row& row, const Pages& pages, std::optional<int> from, int to, int fadeMs)
{
    for (const auto& page : pages)
    {
        const auto isChosen = page.number == to;
        auto& group = row.get (page.group);

        // The slow page fades in over the mid page, which stays beneath it. Later that one must be gone
        // before the slow page fades out.
        const auto liesBeneath = page.number == mid && from == mid && to == slow;
        // From slow to fast, the mid page vanishes at once and the slow one fades out over the
        // right background. From slow to mid it is the chosen page, so it just stays and is
        // uncovered.
        const auto wasCovered = page.number == mid && from == slow && ! isChosen;

        // The single detector's page is left visible, as it is the background of the others; only
        // its enabling changes.
        if (page.number != single)
            group.setVisible (isChosen || liesBeneath, wasCovered ? Refresh::instantFadeMs : fadeMs);

        group.setEnabled (isChosen);
        row.get<OV::GUIButton> (page.linkButtonName()).setEnabled (isChosen, /*changeMouse*/ true);

        // Values are drawn over the knobs of all pages.
        for (const auto& place : places)
            if (auto* knob = row.editor.findElement<OV::GUISlider> (page.knobName (place)))
                knob->textField->setVisible (isChosen, fadeMs);
    }
}
} // namespace

void addTimeSection (const Row& row)
{
    using namespace Palette;
    using namespace QPSprites;

    const Pages pages { {
        { single, "individualParametersN", "N", { Layers::knobs, 0 }, linkTimes, mainColour },
        { fast, "individualParametersF", "Fast", { Layers::detectorKnobs, 2 }, linkTimesFast, detector1Colour },
        { mid, "individualParametersM", "Mid", { Layers::detectorKnobs, 1 }, linkTimesMid, detector2Colour },
        { slow, "individualParametersS", "Slow", { Layers::detectorKnobs, 0 }, linkTimesSlow, detector3Colour },
    } };

    // The captions are the same for the four pages, so they are added once, outside of the groups
    // that fade.
    for (const auto& place : places)
        addKnobCaption (row, place.position + pageBounds.getPosition(), place.caption);

    for (const auto& page : pages)
        addPage (row, page);

    // `shown` starts empty and an empty optional differs from any number, so the first refresh
    // always turns to a page. Later passes do nothing until the choice changes.
    row.onRefresh (
        [row, pages, shown = std::optional<int>()] (const Refresh& pass) mutable
        {
            // With one detector the selection is ignored but not overwritten, so going back to
            // three brings up the page that was chosen before.
            const int chosen = usesThreeDetectors (row) ? row.processor.selectedDetector.load() : single;

            if (chosen != shown)
                turnPage (row, pages, std::exchange (shown, chosen), chosen, pass.fadeMs);
        });
}
} // namespace QPLayout
