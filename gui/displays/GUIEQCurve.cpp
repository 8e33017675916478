/*
 * Shows a model's curve and a handle on it through four meshes, or through a still picture without
 * OpenGL. `layout` works out the handle's size and the range its centre can travel, and
 * `updateOpenGLBounds` places the meshes from that. Each refresh then runs through `update`: it
 * copies the curve, moves the handle with its labels, advances the hover fade and uploads the
 * curve. The `shown...` members hold what the last refresh displayed, so the labels and the fade
 * are only touched on a change.
 */
#include "gui/displays/GUIEQCurve.h"

#include "gl/OpenGLMeshGroup.h"
#include "gui/base/PluginEditorCommons.h"
#include "gui/images/StillPicture.h"
#include "gui/text/GUILabel.h"

namespace OV
{
namespace
{
constexpr int handlePart = 1;
constexpr int restingImage = 0, hoverImage = 1;

constexpr float hoverFadeMs = 80.0f;
constexpr float msPerRefresh = 1000.0f / 60.0f;

OpenGLMeshGroup* asMeshGroup (OpenGLElement* layer)
{
    // A cast of null gives null, so callers need only one test for a missing layer and for a layer
    // of another type.
    return dynamic_cast<OpenGLMeshGroup*> (layer);
}
} // namespace

GUIEQCurve::GUIEQCurve (const EQCurveDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record), settings (record)
{
    component.setInterceptsMouseClicks (false, true);
    component.addAndMakeVisible (handle);
    components = { &component, &handle };
}

void GUIEQCurve::setModel (GUIEQCurveModel* newModel)
{
    model = newModel;
    handle.model = newModel;
}

void GUIEQCurve::setCurveGeometry (const OpenGLGeometry& geometry)
{
    if (auto* group = asMeshGroup (mainMesh.getLayer()))
        group->setMeshGeometry (geometry, mainMesh.get());
}

void GUIEQCurve::useLines()
{
    if (auto* group = asMeshGroup (curveElement))
        group->primitiveMode = OpenGLElement::lines;
}

void GUIEQCurve::useWireframe()
{
    if (auto* group = asMeshGroup (curveElement))
        group->wireframe = true;
}

void GUIEQCurve::disableDepthTest()
{
    if (auto* group = asMeshGroup (curveElement))
        group->depthTest = false;
}

int GUIEQCurve::getParameterIndex (juce::Component*)
{
    // The component asked about makes no difference; without a source the answer is -1.
    return parameterIndexSource != nullptr ? parameterIndexSource() : -1;
}

void GUIEQCurve::init()
{
    component.addComponentListener (this);

    for (size_t node = 0; node < settings.nodes.size(); ++node)
        addLabel (node);

    if (usesOpenGL)
    {
        curveElement = editor->findOpenGLElement (settings.curveElement);
    }
    else
    {
        picture = std::make_unique<juce::ImageComponent>();
        picture->setImagePlacement (juce::RectanglePlacement::stretchToFit);
        picture->setInterceptsMouseClicks (false, true);
        component.addAndMakeVisible (*picture);
    }

    // Runs last because `useLines`, `useWireframe` and `disableDepthTest` act through
    // `curveElement`, which is set just above. Called earlier, they would do nothing.
    if (settings.configure != nullptr)
        settings.configure (*this);
}

void GUIEQCurve::addLabel (size_t node)
{
    LabelDescriptor label;
    label.name = descriptor.name + "label" + juce::String (node);
    label.parent = descriptor.name;
    label.layer = descriptor.layer + 1;
    label.configure = settings.nodes[node].configureLabel;
    // The area's position is the distance from the handle's centre to the label's centre, not a
    // corner. With an area of (0, -30, 60, 16) and the handle centred on (150, 70), the label is
    // centred on (150, 40) and covers x from 120 to 180 and y from 32 to 48.
    label.layout = [this, area = settings.nodes[node].area] (int, const LayoutReferences&)
    { return area.withCentre (handle.getBounds().getCentre() + area.getPosition()); };

    // One entry for each node, in the same order, because `placeHandle` uses a label's index to
    // find its node's text.
    labels.emplace_back (editor->addAndInit (label));
}

std::array<WidgetMesh*, 4> GUIEQCurve::getMeshes()
{
    return { &mainMesh, &secondMesh, &handleMesh, &restingHandleMesh };
}

void GUIEQCurve::openGLInit (bool)
{
    restingHandleMesh.createSprite (descriptor.images);
    handleMesh.createSprite (descriptor.images);

    if (mainMesh.create (settings.curveElement))
        ++mainMesh.get()->layer;

    if (settings.secondCurveElement.isNotEmpty() && secondMesh.create (settings.secondCurveElement))
        ++secondMesh.get()->layer;
}

void GUIEQCurve::layout()
{
    component.setBounds (computeBounds());
    handleArea = computeBounds (handlePart);
    handle.setSize (handleArea.getWidth(), handleArea.getHeight());
    // The handle's area has its hot spot at the origin, so its negated corner is the first place
    // where the handle fits inside the component. An area of (-10, -10, 20, 20) in a component of
    // 300 by 100 gives (10, 10, 280, 80): the centre can go from 10 to 290 across and from 10 to
    // 90 down.
    handle.travel = { -handleArea.getX(), -handleArea.getY(), component.getWidth() - handleArea.getWidth(),
                      component.getHeight() - handleArea.getHeight() };

    if (picture != nullptr)
    {
        picture->setBounds (handle.getLocalBounds());
        // A display scale below 1 still renders at 1.
        picture->setImage (renderStillPicture (descriptor, atlasImages, svgElements, component.getLocalBounds(),
                                               std::max (1.0f, editor->getDisplayScale())));
    }

    boundsDirty = true;
    updateOpenGLBounds (false);
    laidOut = true;

    // The labels come after the handle has its new size, since their layout reads the handle's
    // bounds. A label that now has another parent element is left out.
    for (const auto& label : labels)
        if (label != nullptr && label->getParentElement() == this)
            label->layout();
}

void GUIEQCurve::updateOpenGLBounds (bool force)
{
    // No placement is taken until the main mesh exists; until then `placedBounds` keeps its
    // initial value.
    if (const auto placement = mainMesh ? takePlacement (component, force) : std::nullopt)
    {
        const std::scoped_lock lock (editor->renderLock);

        placedBounds = placement->area;
        mainMesh.place (*placement);
        secondMesh.place (*placement);

        // The handle lies around the editor's origin, and is translated from there.
        for (auto* mesh : { &handleMesh, &restingHandleMesh })
        {
            mesh->place (*placement, handleArea.toFloat());

            if (*mesh)
                mesh->getLayer()->setMeshOffset (placedBounds.getX(), placedBounds.getY(), mesh->get());
        }

        for (auto* mesh : getMeshes())
            mesh->clipToParent();
    }

    GUIElement::updateOpenGLBounds (force);
}

void GUIEQCurve::update()
{
    if (! usesOpenGL || model == nullptr)
        return;

    const juce::Point position (model->getHandleX(), model->getHandleY());

    // This comparison has to come before `placeHandle`, which overwrites `shownPosition`. After
    // it, the handle would never count as moved and the curve would go stale.
    copyCurve (position != shownPosition);
    placeHandle (position);
    advanceHoverFade();
    uploadCurve();
}

void GUIEQCurve::copyCurve (bool handleMoved)
{
    const auto size = (size_t) std::max (0, model->curveSize);

    // A change of `curveSize` forces a copy even if the handle stands still, which also brings in
    // the first curve, as `curve` starts out empty.
    if (! alwaysRefresh && ! handleMoved && size == curve.size())
        return;

    curve.resize (size);

    // The model may return null or fewer values than `curveSize`. The entries it does not cover
    // keep their old values, or 0 where `resize` has just added them.
    if (const auto* computed = size > 0 ? model->getCurve() : nullptr)
        std::copy_n (computed->data(), std::min (size, (size_t) computed->size()), curve.begin());
}

void GUIEQCurve::placeHandle (juce::Point<float> position)
{
    const auto travel = handle.travel;
    // The model's position runs from 0 to 1 with y upwards, the component's y downwards. With a
    // travel of (10, 10, 280, 80), the position (0.5, 0.25) becomes x = 10 + 0.5 * 280 = 150 and y
    // = 10 + 0.75 * 80 = 70.
    const auto centre = travel.toFloat().getRelativePoint (position.x, 1.0f - position.y).toInt();

    // The travel is compared too, because a new layout moves the handle while the model's position
    // stays the same.
    if (position != shownPosition || travel != shownTravel)
    {
        shownPosition = position;
        shownTravel = travel;
        // Must precede the loop: each label's layout function reads the handle's new centre.
        handle.setCentrePosition (centre);

        for (size_t node = 0; node < labels.size(); ++node)
        {
            if (auto* label = labels[node].get())
            {
                label->layout();
                label->setText ({ settings.nodes[node].text() }, true);
            }
        }
    }

    // Done at every refresh, outside the test above, so the sprites also follow when the component
    // itself moves within the editor.
    const auto inEditor = centre + getAreaInEditor (component).getPosition();
    const std::scoped_lock lock (editor->renderLock);

    for (const auto* mesh : { &handleMesh, &restingHandleMesh })
        if (*mesh)
            mesh->getLayer()->setMeshTranslation (inEditor.x, inEditor.y, mesh->get());
}

void GUIEQCurve::advanceHoverFade()
{
    if (! handleMesh)
        return;

    auto& layer = *handleMesh.getLayer();
    const auto crossFades = layer.getDescriptor().useFadeAlpha;

    if (shownHover != handle.isHovered())
    {
        shownHover = handle.isHovered();
        // A cross-fade of 80 ms at 1000 / 60 ms a refresh ends at the fifth refresh, with 63.3,
        // 46.7, 30, 13.3 and 0 ms left on the way. Without one, a single refresh's worth of time
        // makes the code below run exactly once.
        fadeRemainingMs = crossFades ? hoverFadeMs : msPerRefresh;
    }

    if (fadeRemainingMs <= 0.0f)
        return;

    fadeRemainingMs = std::max (0.0f, fadeRemainingMs - msPerRefresh);

    const auto remaining = fadeRemainingMs / hoverFadeMs;
    const std::scoped_lock lock (editor->renderLock);

    // When cross-fading, this mesh keeps the hover image and only its alpha changes, while
    // `restingHandleMesh` is left alone. Otherwise the image itself is switched.
    layer.setMeshImage (crossFades || shownHover ? hoverImage : restingImage, handleMesh.get());
    layer.setMeshFadeAlpha (shownHover ? 1.0f - remaining : remaining, handleMesh.get());
}

void GUIEQCurve::uploadCurve()
{
    // Both meshes read the same values from the same offset. The upload happens at every refresh,
    // even if `copyCurve` kept the old curve.
    for (const auto* mesh : { &mainMesh, &secondMesh })
        if (*mesh)
            mesh->getLayer()->setUniformData (dataOffset, curve.data(), (int) curve.size(), /*lock*/ true);
}

void GUIEQCurve::fade (bool visible, int ms)
{
    for (auto* mesh : getMeshes())
        mesh->fade (visible, ms);
}

void GUIEQCurve::componentVisibilityChanged (juce::Component& changed)
{
    fade (component.isVisible(), 0);
    GUIElement::componentVisibilityChanged (changed);
}
} // namespace OV
