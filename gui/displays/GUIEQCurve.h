#pragma once

#include "framework/GUIEQCurveModel.h"
#include "gl/OpenGLGeometry.h"
#include "gui/base/WidgetDescriptors.h"
#include "gui/base/WidgetMesh.h"

namespace OV
{
/// A filter's response, a handle to drag it by, and labels that follow the handle. The model's curve goes into the data
/// of the curve's layer, whose shader draws it.
///
/// The layout function gives the curve for part 0, and for part 1 the handle's rectangle around its hot spot.
/// The first image is the handle's picture, the second its picture under the pointer.
class GUIEQCurve : public GUIElement
{
public:
    /// The invisible part of the handle: it takes the mouse, moves the model and emits the curve's signals.
    /// Shift and Ctrl each slow a drag to a fifth.
    class Mcomp : public juce::Component
    {
    public:
        explicit Mcomp (GUIEQCurve& owner) : curve (owner) {}

        bool isHovered() const { return hovered; }

        void mouseEnter (const juce::MouseEvent&) override;
        void mouseExit (const juce::MouseEvent&) override;
        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;
        void mouseDoubleClick (const juce::MouseEvent&) override;
        void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

        GUIEQCurveModel* model = nullptr; ///< What a drag moves; not owned.
        juce::Rectangle<int> travel;      ///< Where the handle's centre can be, in the curve's coordinates.

    private:
        GUIEQCurve& curve;
        juce::Point<float> dragReference; ///< The distance from the drag's start that the model has taken up.
        bool hovered = false;
    };

    GUIEQCurve (const EQCurveDescriptor&, PluginEditorCommons*);

    /// Sets `model` and the handle's.
    void setModel (GUIEQCurveModel*);

    /// These four act on the curve's layer, and do nothing unless that is a mesh group. The mesh that takes the
    /// geometry exists from `openGLInit` on, so call `setCurveGeometry` from the layout function.
    void setCurveGeometry (const OpenGLGeometry&);
    void useLines();
    void useWireframe();
    void disableDepthTest();

    /// Where the meshes are, in editor coordinates.
    juce::Rectangle<int> getBounds() const override { return placedBounds; }

    /// Ends by running the configurator.
    void init() override;
    void openGLInit (bool notify) override;
    void layout() override;
    void updateOpenGLBounds (bool force) override;
    void update() override;
    void fade (bool visible, int ms) override;
    juce::Component* getComponent() override { return &component; }
    int getParameterIndex (juce::Component*) override;
    void componentVisibilityChanged (juce::Component&) override;

    Sender<bool> xLimitReached; ///< A drag pushes past the left (false) or the right (true) end.
    Sender<bool> yLimitReached; ///< A drag pushes past the bottom (false) or the top (true) end.
    Sender<const juce::MouseEvent&> mouseDownSignal, doubleClickSignal;
    Sender<> mouseEnterSignal, mouseExitSignal, mouseUpSignal;
    Sender<const juce::MouseEvent&, const juce::MouseWheelDetails&> mouseWheelSignal;

    GUIEQCurveModel* model = nullptr;      ///< What is shown; not owned.
    OpenGLElement* curveElement = nullptr; ///< Found by `init`; null without OpenGL.
    bool alwaysRefresh = false;            ///< Asks for the curve at every refresh, not only when the handle moved.
    int dataOffset = 0;                    ///< Where the curve goes in the layer's data.
    float dragSpeedX = 1.0f, dragSpeedY = 1.0f; ///< Pixels of handle travel for one of the mouse.
    std::function<int()> parameterIndexSource;

    Mcomp handle { *this };

private:
    void addLabel (size_t node);
    std::array<WidgetMesh*, 4> getMeshes();
    void copyCurve (bool handleMoved);
    void placeHandle (juce::Point<float> position);
    void advanceHoverFade();
    void uploadCurve();

    const EQCurveDescriptor settings;
    juce::Component component;
    std::unique_ptr<juce::ImageComponent> picture; ///< Only without OpenGL.
    std::vector<ElementPointer<GUILabel>> labels;

    WidgetMesh mainMesh { *this }, secondMesh { *this };
    WidgetMesh handleMesh { *this }, restingHandleMesh { *this }; ///< They cross-fade when the pointer comes and goes.
    juce::Rectangle<int> placedBounds { -1, -1, -1, -1 };
    juce::Rectangle<int> handleArea; ///< Around the hot spot.

    std::vector<float> curve;
    juce::Point<float> shownPosition;
    juce::Rectangle<int> shownTravel;
    bool shownHover = false;
    float fadeRemainingMs = 0.0f;
};
} // namespace OV
