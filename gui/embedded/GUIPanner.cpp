#include "gui/embedded/GUIPanner.h"

namespace OV
{
GUIPanner::GUIPanner (const PannerDescriptor& record, PluginEditorCommons* owner)
    : GUIElement (owner, record), model (record.model), watched (model->getComponent())
{
    components.push_back (watched);
    watched->addComponentListener (this);
}

GUIPanner::~GUIPanner()
{
    // The component is the model's and lives on: it must neither call this element nor stay on the screen.
    if (watched == nullptr)
        return;

    watched->removeComponentListener (this);

    if (auto* parent = watched->getParentComponent())
        parent->removeChildComponent (watched);
}

void GUIPanner::update()
{
    if (updatePending.exchange (false))
        model->update();
}

void GUIPanner::componentMovedOrResized (juce::Component&, bool, bool wasResized)
{
    if (wasResized)
        for (auto* component : model->getResizableComponents())
            component->resized();
}
} // namespace OV
