#pragma once

#include "framework/PluginStateDataSource.h"
#include "gl/OpenGLHost.h"
#include "gui/base/FramePacer.h"
#include "gui/base/GUIDescriptionCommons.h"
#include "gui/base/GUIElement.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_opengl/juce_opengl.h>

#include <map>

namespace OV
{
class OpenGLElement;
class PluginProcessorCommons;
class ResizeCorner;

/// What every editor has: its widgets by name, its OpenGL layers, the layout pass and the frame loop. Products derive
/// from it through PluginEditorBase.
///
/// Everything runs on the message thread, but for the OpenGLRenderer callbacks and OpenGLHost. Those touch no component
/// and no widget: the two threads meet only in the layers, under `renderLock`.
class PluginEditorCommons : public juce::AudioProcessorEditor,
                            public AlignerReference,
                            public Receiver,
                            public PluginStateDataSource,
                            public OpenGLHost,
                            public juce::OpenGLRenderer,
                            public juce::Timer
{
public:
    using ElementMap = std::map<juce::String, std::unique_ptr<GUIElement>>;
    using OpenGLElementList = std::vector<std::pair<juce::String, std::unique_ptr<OpenGLElement>>>;

    explicit PluginEditorCommons (PluginProcessorCommons&);
    ~PluginEditorCommons() override;

    /// Makes the description and brings everything in it to life. Called once, right after construction.
    void buildGUI();

    /// Null until the editor is built.
    virtual GUIDescriptionCommons* getGUIDescription() const = 0;

    /// The product's refresh: once for each drawn frame, before the widgets'.
    virtual void update() = 0;

    /// Called at the end of the build, when every widget is laid out.
    virtual void initialize() = 0;

    //==============================================================================
    /// Makes the record's widget and registers it. If the name is taken, the first element stays and is returned,
    /// or null if it is of another kind. The caller includes the widget's header.
    template <typename Descriptor>
    typename Descriptor::Widget* add (const Descriptor& record)
    {
        using Widget = typename Descriptor::Widget;

        if (! elements.contains (record.name))
            registerElement (std::make_unique<Widget> (record, this));

        return dynamic_cast<Widget*> (elements.at (record.name).get());
    }

    /// `add`, and once the editor is built also everything up to the layout, so that the widget is ready for use.
    template <typename Descriptor>
    typename Descriptor::Widget* addAndInit (const Descriptor& record)
    {
        auto* widget = add (record);

        if (widget != nullptr && guiBuilt)
            bringToLife (*widget);

        return widget;
    }

    /// Null if there is no element of that name and kind.
    template <typename Widget = GUIElement>
    Widget* findElement (const juce::String& name) const
    {
        const auto found = name.isEmpty() ? elements.end() : elements.find (name);
        return found != elements.end() ? dynamic_cast<Widget*> (found->second.get()) : nullptr;
    }

    /// One entry for each name: the editor for an empty one, and something with empty bounds for an unknown one.
    LayoutReferences findElements (const std::vector<juce::String>& names) const;

    /// Null if there is no layer of that name.
    OpenGLElement* findOpenGLElement (const juce::String& name) const;

    /// Destroys the element's descendants, deepest first, and unless `childrenOnly` the element. From inside a callback
    /// of one of them use GUIElement::removeLater instead. Does nothing while the editor is closing.
    void removeElement (juce::String name, bool childrenOnly = false);

    /// False for a dialog window and everything in it.
    bool isOutsideDialogs (const juce::String& name) const;

    const ElementMap& getElements() const { return elements; }
    const OpenGLElementList& getOpenGLElements() const { return openGLElements; }
    bool isBuilt() const { return guiBuilt; }

    /// Runs a task after the current event, unless the editor is gone by then. Any thread.
    void post (std::function<void()> task);

    /// A menu window that takes one of the editor's look-and-feels, and so must close before the editor does.
    void keepMenu (juce::Component& menuWindow);

    //==============================================================================
    /// Marks everything below the element, and unless `keepSelf` the element, as not laid out.
    void invalidateLayout (GUIElement* element, bool keepSelf);

    /// Lays out those descendants of `parent` (null for the editor) that are not laid out, each after the siblings
    /// that it refers to. Siblings that refer to each other in a circle are left out.
    void layoutChildren (GUIElement* parent);
    void relayout (GUIElement* element, bool skipSelf);

    /// Stacks the components so that higher layers lie on top.
    void arrangeLayers();

    /// Has the next frame sort every layer's meshes by their z-order.
    void requestMeshCreation() { meshesPending = true; }

    /// Has every component target that packs itself lay out its areas afresh.
    void requestTargetRender();

    /// The sum of the positions from `component` up to, not including, `ancestor`.
    static juce::Point<int> getOffsetWithin (const juce::Component& component, const juce::Component* ancestor);

    /// Whether the host scales the editor's window itself, so that the editor must draw at scale 1.
    static bool hostScalesEditor (juce::PluginHostType::HostType, const juce::String& hostPath);

    /// Frames drawn, and refreshes of the widgets, so far. Any thread.
    std::uint64_t getFrameCount() const { return frameCount; }
    std::uint64_t getRefreshCount() const { return refreshCount; }

    //==============================================================================
    std::recursive_mutex& getRenderLock() final { return renderLock; }
    float getDisplayScale() const final { return forceUnitScale ? 1.0f : scaleFactor.load(); }
    juce::Point<int> getLogicalSize() const final { return logicalSize; }
    double getFramesPerSecond() const final { return pacer.getFramesPerSecond(); }
    int getMaxTextureSize() const final { return maxTextureSize; }

    juce::Rectangle<int> getBounds() const final { return juce::Component::getBounds(); }
    bool isLaidOut() const final { return true; }

    /// An override calls this one first.
    void resized() override;
    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override { return nullptr; }
    void setScaleFactor (float newScale) override;
    int getControlParameterIndex (juce::Component&) override;
    void setControlHighlight (ParameterControlHighlightInfo) override;

    /// The state is the editor's size. A stored one that is not positive is ignored.
    std::vector<ParameterSetEntry> getState (bool forSnapshot) final;
    void setState (PluginStateHandler&, bool fromSnapshot) final;

    void newOpenGLContextCreated() final;
    void renderOpenGL() final;
    void openGLContextClosing() final;
    void timerCallback() final;

    PluginProcessorCommons* const processor;

    bool closing = false;   ///< The editor is destroying all its widgets.
    bool useOpenGL = false; ///< From the description.

    /// Held by the render thread for a whole frame. Never wait for it while holding the kernel's lock, and never
    /// run the message loop while holding it.
    std::recursive_mutex renderLock;
    juce::OpenGLContext openGLContext;

    std::map<juce::String, juce::Image> atlasImages;
    std::map<juce::String, std::unique_ptr<juce::Drawable>> svgDrawables;

protected:
    virtual void rebuildGUIDescription() = 0;

    /// Stops the timer, leaves the plug-in's state, waits for the frame in progress and closes the context, for good.
    /// The product editor's destructor calls it first, holding no lock, so that neither the render thread nor a host
    /// that is saving meets a half-destroyed editor.
    void stopRendering();

    /// `stopRendering`, then destroys the widgets and the layers.
    void tearDown();

    /// In name order; the visitor may add and remove elements.
    void forEachElement (const std::function<void (GUIElement&)>& visit);

    bool componentPainting = true; ///< Whether JUCE paints components over the layers; read by the build.

private:
    void registerElement (std::unique_ptr<GUIElement>);
    void bringToLife (GUIElement&);

    void applySizeRules (int sizeLimit);
    void addResizeCorner();
    void loadPictures();
    void createWidgets();
    void createOpenGLElements();
    void attachContext();
    void refresh();
    void closeMenus();

    const SafePointer<juce::Component> weakThis { this }; ///< Made once here, so that any thread can copy it.
    bool guiBuilt = false;
    float lastScale = 0.1f; ///< Unlike any real scale, so that the first refresh lays everything out.

    std::atomic<float> scaleFactor { 1.0f };
    std::atomic<bool> forceUnitScale { false };
    std::atomic<juce::Point<int>> logicalSize {};
    std::atomic<int> maxTextureSize { 16384 };

    std::atomic<bool> contextReady { false };
    std::atomic<bool> frameDrawn { true };
    std::atomic<bool> meshesPending { false };
    std::atomic<bool> sizeLimitsPending { false };
    std::atomic<std::uint64_t> frameCount { 0 }, refreshCount { 0 };
    bool renderSuspended = false; ///< Guarded by `renderLock`.
    FramePacer pacer;

    juce::ComponentBoundsConstrainer sizeConstrainer;
    std::unique_ptr<ResizeCorner> resizeCorner;
    OpenGLElementList openGLElements; ///< In drawing order; unchanged while the context is attached.
    ElementMap elements;
    std::vector<SafePointer<juce::Component>> menuWindows; ///< Those of `keepMenu`, until JUCE deletes them.

    JUCE_DECLARE_NON_COPYABLE (PluginEditorCommons)
};
} // namespace OV
