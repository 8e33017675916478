/*
 * Checks how the meshes of a component target get their parts of the shared targetImage, and what
 * the window then shows of them. One test lets the target pack its areas and paints them from the
 * areasChanged callback; the other gives a preset area and writes to the image itself. In both, a
 * mesh gets its area through applyComponentArea before the window is drawn and its pixels are
 * read.
 */
#include "gl/OpenGLComponentTarget.h"
#include "tests/gl/LayerTest.h"

namespace
{
using namespace OV;
using namespace OV::LayerFixture;

using ComponentTarget = LayerTest;

TEST_F (ComponentTarget, ATargetSharesNamedAreasAndRepacksOnTheMessageThread)
{
    open ([] (Description& description) { description.addTarget ("target"); });

    auto& target = layer<OpenGLComponentTarget> ("target");
    std::vector<std::pair<OpenGLMesh*, Colour>> painters;
    int layouts = 0;
    Receiver receiver;

    const auto paint = [&] (OpenGLMesh* mesh, Colour colour)
    { target.paintComponentArea (mesh, [colour] (juce::Graphics& g) { g.fillAll (colour); }); };

    // Connected before the first mesh is added, so that layouts counts the first packing too. A
    // new packing can move areas or resize the image, so each one is painted again here.
    target.areasChanged.connect (&receiver,
                                 [&]
                                 {
                                     EXPECT_TRUE (juce::MessageManager::existsAndIsCurrentThread());
                                     ++layouts;

                                     for (const auto& [mesh, colour] : painters)
                                         paint (mesh, colour);
                                 });

    const auto add = [&] (int x, const juce::String& name)
    {
        auto* mesh =
            addMesh ("target", { x, 0, 20, 10 }, {}, OpenGLComponentTargetDescriptor { { 40.0f, 20.0f }, name, true });
        target.applyComponentArea (mesh, name);
        return mesh;
    };

    painters = { { add (0, "shared"), red }, { add (30, {}), green } };
    window->settle();

    // The name gives this mesh the area that the first one has. Three meshes thus need two areas
    // of 40 by 20, 1600 pixels, and no second layout.
    auto* second = add (60, "shared");
    look();
    EXPECT_EQ (layouts, 1);
    EXPECT_EQ (target.targetImage.getWidth() * target.targetImage.getHeight(), 2 * 40 * 20);
    EXPECT_EQ (target.getComponentArea (second), target.getComponentArea (painters[0].first));
    expectColour ({ 70, 5 }, red);

    paint (painters[1].first, blue);
    look();
    expectColour ({ 10, 5 }, red);
    expectColour ({ 40, 5 }, blue);

    // Above scale 2 a quad must not run into its neighbour's area.
    window->setScale (2.5f);
    look();
    expectColour ({ 18, 8 }, red);
    expectColour ({ 48, 8 }, blue);

    // The mesh must also leave painters before the next layout, whose callback goes through that
    // list.
    target.removeMesh (painters.back().first, false);
    painters.pop_back();
    look();
    EXPECT_EQ (target.targetImage.getBounds(), Area (40, 20));
    expectColour ({ 70, 5 }, red);
}

TEST_F (ComponentTarget, AFixedTargetKeepsItsPresetAreas)
{
    open (
        [] (Description& description)
        {
            auto& target = description.addTarget ("target");
            target.autoPack = false;
            target.width = target.height = 100;
            // Halves are rounded to the even number, so 10.5 becomes 10 and 3.5 becomes 4.
            target.presetAreas["preset"] = { 10.5f, 3.5f, 40.0f, 20.0f };
        });

    auto& target = layer<OpenGLComponentTarget> ("target");
    auto* mesh = addMesh ("target", { 20, 10 }, {}, OpenGLComponentTargetDescriptor { {}, "preset", true });
    target.applyComponentArea (mesh, "preset");
    ASSERT_EQ (target.getComponentArea (mesh), Area (10, 4, 40, 20));
    window->settle();

    {
        // The image is written without paintComponentArea, so the lock and targetsDirty are
        // handled by hand.
        const std::scoped_lock lock (editor().renderLock);
        target.targetImage.clear ({ 10, 4, 40, 20 }, green);
        target.targetsDirty = true;
    }

    EXPECT_EQ (window->getPixel ({ 10, 5 }), green);
    EXPECT_EQ (target.targetImage.getBounds(), Area (100, 100));
}
} // namespace
