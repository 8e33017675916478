#pragma once

#include "gui/base/PluginEditorCommons.h"

namespace OV
{
/// Gives a product's editor its description, a GUIDescriptionCommons made by `new GUIDescription (Editor*)`.
///
/// The destructor of `Editor` should begin with `stopRendering()`.
template <typename Processor, typename Editor, typename GUIDescription>
class PluginEditorBase : public PluginEditorCommons
{
public:
    explicit PluginEditorBase (Processor& owner) : PluginEditorCommons (owner) {}

    /// Widgets and layers point into the description, so they go first.
    ~PluginEditorBase() override { tearDown(); }

    Processor& getProcessor() const { return static_cast<Processor&> (*processor); }

    /// Null until the editor is built.
    GUIDescription* getGUIDescription() const override { return description.get(); }

protected:
    void rebuildGUIDescription() override
    {
        description = std::make_unique<GUIDescription> (static_cast<Editor*> (this));
    }

private:
    std::unique_ptr<GUIDescription> description;
};
} // namespace OV
