#pragma once

#include "gui/base/GUIElementDescriptor.h"

/// The records that widgets are built from. Each is an aggregate whose fields all have defaults, so that a table row
/// names only what it needs:
///
///     LabelDescriptor { { .name = "title", .layout = fixedLayout ({ 8, 8, 80, 20 }), .layer = 2 }, { "Gain" } }
///
/// `Widget` is the class that the editor makes of the record.
namespace OV
{
template <typename... Args>
class Sender;

class GUI3DMeshObject;
class GUIButton;
class GUIColourOverlay;
class GUIColourSelector;
class GUIComboBox;
class GUIDialogWindow;
class GUIDrawing;
class GUIEQCurve;
class GUIFrequencyAnalyser;
class GUIGroupComponent;
class GUIImage;
class GUILabel;
class GUIListBox;
class GUIListBoxModel;
class GUIMetering;
class GUINativeComponent;
class GUIPanner;
class GUIPiano;
class GUISlider;
class GUITextField;
class GUITickBoxes;
class GUIViewport;
class NativeView;
class PannerModel;

/// Called once with the new widget; may be empty.
template <typename Widget>
using Configurator = std::function<void (Widget&)>;

struct SliderDescriptor : GUIElementDescriptor
{
    using Widget = GUISlider;

    bool useJuceSlider = false;       ///< A JUCE slider in place of the film strip.
    bool withPopup = false;           ///< Adds a pop-up that shows the value.
    ImageReference textFieldImage {}; ///< Where the value text is rendered.
    Configurator<Widget> configure {};
};

struct TextFieldDescriptor : GUIElementDescriptor
{
    using Widget = GUITextField;

    int maxLength = 0; ///< In characters.
    std::function<void (const juce::String&)> onCommit {};
    std::vector<Sender<const juce::String&>*> textSources {}; ///< Signals whose text the field shows; not owned.
    Configurator<Widget> configure {};
};

struct TickBoxesDescriptor : GUIElementDescriptor
{
    using Widget = GUITickBoxes;

    int count = 1; ///< `layout` is called with the index of each box.
    juce::String text {};
    std::function<void (int)> onSelect {}; ///< Gets the lit box, or -1.
};

struct ButtonDescriptor : GUIElementDescriptor
{
    using Widget = GUIButton;

    bool toggles = false;
    int frameMode = 0;             ///< Which frame of the sprite strip shows which state; 0 is a single picture.
    ImageReference labelTarget {}; ///< Where the caption is rendered.
    juce::String labelAreaName {}; ///< Captions with the same name share their area there.
    Configurator<Widget> configure {};
};

struct ComboBoxDescriptor : GUIElementDescriptor
{
    using Widget = GUIComboBox;

    juce::Justification justification = juce::Justification::left;
    juce::String textWhenNothingSelected {};
    juce::String textWhenNoChoices {};
    std::function<void (int)> onSelect {};
    std::vector<juce::String> items {};
    std::function<int()> selectedIndex {}; ///< Polled at every refresh.
    Configurator<Widget> configure {};
};

struct GroupComponentDescriptor : GUIElementDescriptor
{
    using Widget = GUIGroupComponent;

    juce::Justification textPosition = juce::Justification::left;
    juce::String text {}; ///< The title.
    Configurator<Widget> configure {};
};

struct ImageDescriptor : GUIElementDescriptor
{
    using Widget = GUIImage;

    juce::RectanglePlacement placement { juce::RectanglePlacement::centred }; ///< Used where JUCE paints the image.
    Configurator<Widget> configure {};
};

struct LabelDescriptor : GUIElementDescriptor
{
    using Widget = GUILabel;

    std::vector<juce::String> lines {};
    juce::Colour colour = juce::Colours::white;
    Configurator<Widget> configure {};
};

struct ViewportDescriptor : GUIElementDescriptor
{
    using Widget = GUIViewport;

    struct Margins
    {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    Margins margins {};         ///< Around the children on the canvas.
    bool trimToContent = false; ///< Moves the children's top-left edge to the margins.
    bool horizontalScrollBar = false;
    bool verticalScrollBar = false;
    Configurator<Widget> configure {};
};

struct PannerDescriptor : GUIElementDescriptor
{
    using Widget = GUIPanner;

    PannerModel* model = nullptr; ///< Required; must outlive the widget.
};

struct DialogWindowDescriptor : GUIElementDescriptor
{
    using Widget = GUIDialogWindow;

    juce::Colour backgroundColour = juce::Colours::black;
    juce::String title {};
    bool escapeKeyCloses = true;
    bool useNativeTitleBar = false;
    bool resizable = false;
    Configurator<Widget> configure {};
};

struct ListBoxDescriptor : GUIElementDescriptor
{
    using Widget = GUIListBox;

    GUIListBoxModel* model = nullptr; ///< Not owned; may be set later.
    juce::String text {};
    bool multipleSelection = false;
};

struct ColourSelectorDescriptor : GUIElementDescriptor
{
    using Widget = GUIColourSelector;
};

struct ColourOverlayDescriptor : GUIElementDescriptor
{
    using Widget = GUIColourOverlay;

    juce::Colour colour {};
    juce::String glElementName {};
};

struct DrawingDescriptor : GUIElementDescriptor
{
    using Widget = GUIDrawing;

    juce::String drawingElement {};                 ///< The OpenGL layer that draws the mesh.
    juce::Colour colour {};                         ///< Of the mesh.
    std::function<void (juce::Graphics&)> paint {}; ///< Used without OpenGL.
    Configurator<Widget> configure {};
};

struct MeteringDescriptor : GUIElementDescriptor
{
    using Widget = GUIMetering;

    juce::String indicatorElement {};     ///< The OpenGL layer of the clip indicators.
    juce::String barElement {};           ///< The OpenGL layer of the bars, unless they are sprites.
    std::function<int()> channelCount {}; ///< Required.
    std::function<float (int channel, GUIMetering&)> level {}; ///< 0 at the bottom; 1 and above clips.
    juce::Colour colour {};                                    ///< Of an indicator until its channel clips.
    juce::Colour clipColour {};
    Configurator<Widget> configure {};
};

struct FrequencyAnalyserDescriptor : GUIElementDescriptor
{
    using Widget = GUIFrequencyAnalyser;

    juce::String backgroundElement {}; ///< An OpenGL layer drawn under the curve; empty for none.
    juce::String curveElement {};
    Configurator<Widget> configure {};
};

/// A label that follows the handle of an EQ curve.
struct EQCurveNode
{
    juce::Rectangle<int> area {}; ///< The offset of its centre from the handle's, and its size.
    std::function<juce::String()> text {};
    Configurator<GUILabel> configureLabel {};
};

struct EQCurveDescriptor : GUIElementDescriptor
{
    using Widget = GUIEQCurve;

    juce::String curveElement {};
    juce::String secondCurveElement {}; ///< A further OpenGL layer that gets the same data; empty for none.
    std::vector<EQCurveNode> nodes {};
    Configurator<Widget> configure {};
};

/// The first image is that of the white keys, the second that of the black ones.
struct PianoDescriptor : GUIElementDescriptor
{
    using Widget = GUIPiano;

    Configurator<Widget> configure {};
};

/// The first image names the mesh group.
struct MeshObjectDescriptor : GUIElementDescriptor
{
    using Widget = GUI3DMeshObject;

    Configurator<Widget> configure {};
};

struct NativeComponentDescriptor : GUIElementDescriptor
{
    using Widget = GUINativeComponent;

    NativeView* view = nullptr; ///< Not owned; may be null.
    Configurator<Widget> configure {};
};
} // namespace OV
