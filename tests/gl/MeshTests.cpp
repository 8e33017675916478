/*
 * Draws meshes through layers and checks the resulting pixels: shader values per mesh, rotation,
 * scale and tints, fades, sort order, a program that fails to link, and lit or line-drawn groups.
 * A test describes its layers in a callback, adds meshes by layer name and changes them through
 * the layer's setters. Apart from the fade test, which asks the window and the layer directly, the
 * checks follow a look(), and a change made after one look() needs another before it is checked.
 */
#include "tests/gl/LayerTest.h"

namespace
{
using namespace OV;
using namespace OV::LayerFixture;

using Meshes = LayerTest;
using MeshValues = ValuePathTest;

// Bool() yields false and then true, so each MeshValues test runs twice and must give the same
// pixels both times.
INSTANTIATE_TEST_SUITE_P (ArraysThenTexture, MeshValues, testing::Bool());

// Each mesh is 40 pixels wide and the shader cuts it into four bands of 10, one per group of
// values. For the mesh at x = 100, pixels 105, 115, 125 and 135 fall in bands 0 to 3, so one
// sample per band checks everything the shader read.
TEST_P (MeshValues, ShadersGetEachMeshsOwnValues)
{
    openLayers (
        [] (Description& description)
        {
            auto& drawing = description.addDrawing ("values", R"(
                int band = int (gl_FragCoord.x - scrPos.x) / 10;
                color = vec4 (floatV, floatV2, 1.0);
                if (band == 1) color.rgb = floatV3;
                if (band == 2) color.rgb = floatV4.xyz * floatV4.w;
                if (band == 3) color.rgb = vec3 (scrPos.y / 100.0, getDValue (5 + sm), getDValue (20005));)");

            drawing.useFloatVal = drawing.useFloatVec2 = drawing.useFloatVec3 = drawing.useFloatVec4 = true;
            drawing.useScreenPos = drawing.useDataTexture = true;
        });

    auto& drawing = layer ("values");
    auto* first = addMesh ("values", { 0, 0, 40, 10 });
    auto* mesh = addMesh ("values", { 100, 20, 40, 10 });
    const std::array data { 0.3f, 0.6f, 0.9f };
    const auto rgb = [] (float r, float g, float b) { return Colour::fromFloatRGBA (r, g, b, 1.0f); };
    // Both meshes are drawn once before any value is set, so the setters below have to reach
    // meshes that have already been on screen.
    look();

    // The offset arrives in the shader as scrPos. Its x of 100 anchors the bands, and its y of 20
    // gives band 3 a red of 20 / 100 = 0.2.
    drawing.setMeshOffset (100, 20, mesh);
    drawing.setMeshFloatValue (0.1f, mesh);
    drawing.setMeshScale (0.2f, 0.3f, mesh, false);
    drawing.setMeshColour (0.4f, 0.8f, 1.0f, 0.5f, mesh);
    drawing.setUniformData (5, data.data(), 2, false);

    {
        // floatVec3 is written straight into the mesh rather than through a setter, so the test
        // itself has to hold renderLock while it does so.
        const std::scoped_lock lock (editor().renderLock);
        mesh->floatVec3 = { 0.7f, 0.8f, 0.9f };
    }

    look();
    // The first mesh was given no values and stays black, which shows that the second mesh's
    // values do not leak into it.
    expectColour ({ 5, 5 }, black);
    expectColour ({ 105, 25 }, rgb (0.1f, 0.2f, 0.3f));
    expectColour ({ 115, 25 }, rgb (0.7f, 0.8f, 0.9f));
    expectColour ({ 125, 25 }, rgb (0.2f, 0.4f, 0.5f));
    // Values 5 and 6 hold 0.3 and 0.6. The green of 0.6 comes from index 5 + sm with sm = 1 for
    // the second mesh, and index 20005, not yet written, reads as 0.
    expectColour ({ 135, 25 }, rgb (0.2f, 0.6f, 0.0f));

    // The mesh moves up in the list, and the data grow by a row.
    drawing.removeMesh (first, false);
    // Three values from 20003 on fill 20003 to 20005, so index 20005 now reads 0.9. With the first
    // mesh gone, sm drops to 0 and green becomes value 5, which is 0.3.
    drawing.setUniformData (20003, data.data(), 3, true);
    look();
    expectColour ({ 135, 25 }, rgb (0.2f, 0.3f, 0.9f));

    drawing.setUniformData (20005, data.data(), 1, false);
    look();
    expectColour ({ 135, 25 }, rgb (0.2f, 0.3f, 0.3f));

    // No value is set again after this, so the new context has to get the mesh values and the data
    // from what the layer still holds.
    window->recreateContext();
    look();
    expectColour ({ 105, 25 }, rgb (0.1f, 0.2f, 0.3f));
    expectColour ({ 135, 25 }, rgb (0.2f, 0.3f, 0.3f));
}

TEST_P (MeshValues, MeshesAreTurnedScaledAndRecoloured)
{
    openLayers (
        [] (Description& description)
        {
            auto& shapes = description.addDrawing ("shapes");
            shapes.useRotation = shapes.useScale = true;

            for (const auto source : { BlendFactor::one, BlendFactor::sourceAlpha })
            {
                // The blend factor's number becomes part of the name: GL_ONE is 1 and GL_SRC_ALPHA
                // is 770, hence "tinted1" and "tinted770" below.
                auto& tinted = description.addDrawing ("tinted" + juce::String (source));
                tinted.useOverlayColour = tinted.useReplacementColour = true;
                tinted.blendSource = source;
            }
        });

    auto& shapes = layer ("shapes");
    auto* turned = addMesh ("shapes", {}, red);
    shapes.setMeshArea ({ 20, 50, 80, 10 }, 45.0f, turned, 0, false, true, false);

    auto* scaled = addMesh ("shapes", { 200, 20, 10, 10 }, green);
    // The mesh is built as 10 by 10 and then given a 30 by 20 area. Moving that area from (220,
    // 40) by (5, 7) gives the expected (225, 47, 30, 20), and the image changes must not alter its
    // size.
    shapes.setMeshArea ({ 220, 40, 30, 20 }, 0.0f, scaled, 1, false, true, false);
    shapes.setMeshImage (1, scaled);
    shapes.setMeshImage (2, scaled);
    shapes.setMeshTranslation (5, 7, scaled);

    for (int x = 0; const auto* name : { "tinted1", "tinted770" })
    {
        layer (name).setMeshReplacementColour (blue.withAlpha (0.5f), addMesh (name, { x, 200, 10, 10 }, white));
        layer (name).setMeshOverlayColour (red.withAlpha (0.5f), addMesh (name, { x, 220, 10, 10 }, white));
        x += 20;
    }

    look();
    // The bar's centre is (60, 55). A turn of 45 degrees lifts its right end, so the point 20
    // right and 20 up is red, while its mirror image 20 down is black.
    expectColour ({ 80, 35 }, red);
    expectColour ({ 80, 75 }, black);
    EXPECT_EQ (TestDesktop::findColour (picture, green), Area (225, 47, 30, 20));

    // Half-transparent blue replaces white as half-strength blue with a source factor of one, and
    // as full blue with source alpha. The overlay mixes red half and half into white, giving
    // 0xffff8080 with either factor.
    expectColour ({ 5, 205 }, Colour (0xff000080));
    expectColour ({ 25, 205 }, blue);
    expectColour ({ 5, 225 }, Colour (0xffff8080));
    expectColour ({ 25, 225 }, Colour (0xffff8080));
}

TEST_F (Meshes, FadesAdvanceWithTimeAndOnlyWhereTheLayerKnowsVisibility)
{
    open (
        [] (Description& description)
        {
            description.addDrawing ("fading");
            description.addDrawing ("steady").useVisible = false;
        });

    auto* fading = addMesh ("fading", { 10, 10 }, red);
    auto* steady = addMesh ("steady", { 20, 0, 10, 10 }, red);
    window->settle();

    constexpr float fadeMs = 1200.0f;
    const auto start = juce::Time::getMillisecondCounterHiRes();
    layer ("fading").setMeshFade (false, fading, fadeMs);
    layer ("steady").setMeshFade (false, steady, fadeMs);

    ASSERT_TRUE (TestDesktop::waitUntil ([&] { return ! layer ("fading").isMeshVisible (fading); }));
    // A fade that ignored its duration would end almost at once. Half of the 1200 ms is a loose
    // lower bound that leaves room for timing jitter.
    EXPECT_GT (juce::Time::getMillisecondCounterHiRes() - start, fadeMs / 2);
    EXPECT_EQ (steady->visibility, 1.0f);

    // A fade of zero length has to take effect without waiting.
    layer ("fading").setMeshFade (true, fading, 0.0f);
    EXPECT_EQ (window->getPixel ({ 5, 5 }), red);
}

TEST_F (Meshes, SortingIsByLayerAndStableBeyondFourThousandMeshes)
{
    open ([] (Description& description) { description.addDrawing ("many").useMeshDataTexture = true; });

    {
        const std::scoped_lock lock (editor().renderLock);

        // The 4200 single-pixel meshes form 100 columns and 42 rows from y = 100, which is the
        // white area expected below.
        for (int i = 0; i < 4200; ++i)
            addMesh ("many", { i % 100, 100 + i / 100, 1, 1 }, white, {}, 1);

        // Red and green share layer 2 and overlap from x = 10 to 20, so their order there shows
        // whether sorting is stable. Blue is added last but has the lowest layer, 0.
        addMesh ("many", { 0, 0, 20, 10 }, red, {}, 2);
        addMesh ("many", { 10, 0, 10, 10 }, green, {}, 2);
        addMesh ("many", { 0, 0, 30, 10 }, blue, {}, 0);
    }

    look();
    // Until the meshes are created anew they draw in the order they were added, so blue, the last
    // one, covers red.
    expectColour ({ 5, 5 }, blue);
    EXPECT_EQ (TestDesktop::findColour (picture, white), Area (0, 100, 100, 42));

    // This brings the sort by layer: blue goes to the bottom, and green stays above red because it
    // was added later.
    editor().requestMeshCreation();
    look();
    expectColour ({ 5, 5 }, red);
    expectColour ({ 15, 5 }, green);
    expectColour ({ 25, 5 }, blue);
}

TEST_F (Meshes, AProgramThatFailsIsLeftOutUntilItsNextRebuild)
{
    // The lambda keeps its own reference to the flag, so it can still be called after this
    // function's locals are gone. The flag is atomic because the code may be asked for on another
    // thread.
    const auto broken = std::make_shared<std::atomic<bool>> (true);

    // This compiles, since a debug build stops at a compiler's error, but calls a function that has no body.
    const auto code = [broken] { return *broken ? "} void missing(); void rest() { vec4 color; missing();" : ""; };

    open (
        [&code] (Description& description)
        {
            description.addDrawing ("sound");
            description.addDrawing ("broken").fragmentCode = code;
        });

    addMesh ("sound", { 10, 10 }, red);
    addMesh ("broken", { 20, 0, 10, 10 }, green);
    look();
    EXPECT_EQ (layer ("broken").getProgramState(), OpenGLElement::ProgramState::failed);
    EXPECT_TRUE (layer ("broken").getProgramError().contains ("missing"));
    EXPECT_TRUE (TestDesktop::findColour (picture, green).isEmpty());
    expectColour ({ 5, 5 }, red);

    *broken = false;
    // The mesh that was left out has to return along with the new one. They cover x from 20 to 30
    // and from 40 to 50, and findColour gives the bounds of both, gap included.
    addMesh ("broken", { 40, 0, 10, 10 }, green);
    look();
    EXPECT_EQ (TestDesktop::findColour (picture, green), Area (20, 0, 30, 10));
}

TEST_F (Meshes, MeshGroupsAreLitDepthTestedAndDrawLines)
{
    open (
        [] (Description& description)
        {
            description.addLayer<OGLMeshGroupDescriptor> ("lit").useLighting = true;

            auto& lines = description.addLayer<OGLMeshGroupDescriptor> ("lines");
            lines.blendSource = BlendFactor::sourceAlpha;
            lines.useDataTexture = true;
            lines.vertexCode = [] { return "pos.y += getDValue (int (vertexID)) / 150.0;"; };

            description.addDrawing ("flat");
        });

    OpenGLGeometry solids;
    addQuad (solids, { -10, -10, 20, 20 }, red, 750.0f, { 0.0f, 0.0f, 1.0f });
    // The normal leans away from the viewer and has a z of 0.5, so white is lit at half strength,
    // the 0xff808080 checked below. The red quad faces the viewer and keeps its full colour.
    addQuad (solids, { -30, -30, 60, 60 }, white, 0.0f, { 0.0f, 0.866f, 0.5f });
    layer ("lit").setMeshGeometry (solids, addMesh ("lit", { 200, 150 }));

    const OpenGLGeometry line {
        { { .position = { -50, 0, 0 }, .vertexID = 0 }, { .position = { 50, 0, 0 }, .vertexID = 1 } }, { 0, 1 }
    };
    // vertexID picks the lift, so only the line's right end rises. Dividing by 150 turns the 40
    // into pixels: the line runs from (250, 225) up to (350, 185).
    const std::array lift { 0.0f, 40.0f };
    auto& lines = layer ("lines");
    lines.primitiveMode = OpenGLElement::lines;
    lines.wireframe = true;
    lines.setMeshGeometry (line, addMesh ("lines", { 200, 150, 200, 150 }, green));
    lines.setUniformData (0, lift.data(), 2, true);

    addMesh ("flat", { 95, 70, 10, 10 }, blue);
    look();

    // Halfway to the camera the red quad is twice its size, and hides the one drawn after it.
    EXPECT_EQ (TestDesktop::findColour (picture, red), Area (80, 55, 40, 40));
    expectColour ({ 75, 75 }, Colour (0xff808080));
    // Blue lies inside the red quad on a later, flat layer, and must show whole although red is
    // nearer to the camera.
    EXPECT_EQ (TestDesktop::findColour (picture, blue), Area (95, 70, 10, 10));

    const auto lineArea = TestDesktop::findColour (picture, green, 120);
    // The smoothed ends of a line vary between drivers, so its bounds may lie up to 2 pixels
    // outside or 3 pixels inside the ideal ones.
    EXPECT_TRUE (Area (248, 183, 104, 44).contains (lineArea) && lineArea.contains (Area (253, 188, 94, 34)))
        << lineArea.toString();
}
} // namespace
