/*
 * Opens an editor with a few layers, adds meshes to them and compares the captured window with
 * colours and areas worked out by hand. Layers holds what the tests share: layer finds a layer by
 * name, addMesh places a mesh, look takes the picture and expectColour reads it, so a check sees
 * the state at the last look. LayersByValuePath runs a test once for each way of passing per-mesh
 * values, and CardTable adds a grid of cards to that. The last test needs no window and checks
 * just the size of resampled sheets.
 */
#include "gl/OpenGLComponentTarget.h"
#include "gl/OpenGLTextureAtlas.h"
#include "tests/support/GuiTest.h"

namespace
{
using namespace OV;
using juce::Colour;
using Area = juce::Rectangle<int>;

const Colour red (0xffff0000), green (0xff00ff00), blue (0xff0000ff), white (0xffffffff), black (0xff000000);
const Colour backdrop (0xff404040);

/// The test card, which every kind of layer shows in its own way: four quadrants, row by row.
const std::array cardColours { red, green, blue, Colour (0x80ffffff) };
constexpr int cardSize = 40;

Area quadrant (Area card, size_t index)
{
    // Index 0 is top left, 1 top right, 2 bottom left and 3 bottom right. Half the width serves
    // for both directions, so the card must be square.
    const auto half = card.getWidth() / 2;
    return { card.getX() + half * (int) (index % 2), card.getY() + half * (int) (index / 2), half, half };
}

void paintCard (juce::Graphics& g, Area card)
{
    for (size_t i = 0; i < cardColours.size(); ++i)
    {
        g.setColour (cardColours[i]);
        g.fillRect (quadrant (card, i));
    }
}

/// The card is the sheet's second frame, diagonally below an empty first one.
juce::Image makeCardSheet()
{
    juce::Image sheet (juce::Image::ARGB, 5 * cardSize, 6 * cardSize, true);
    juce::Graphics g (sheet);
    // The sheet is 200 by 240 and the card fills 80 by 80 of it from (80, 120). The sprite in
    // addCard relies on these numbers: its imageRect is as large, and its offset for frame 1 is
    // the same point.
    paintCard (g, { 2 * cardSize, 3 * cardSize, 2 * cardSize, 2 * cardSize });
    return sheet;
}

constexpr auto cardSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">
    <rect width="10" height="5" fill="#f00"/><rect x="10" width="10" height="5" fill="#0f0"/>
    <rect y="5" width="10" height="5" fill="#00f"/><rect x="10" y="5" width="10" height="5" fill="#fff" opacity="0.5"/></svg>)";

// Splits the card at the middle of bnds, in editor units with y downwards, while gl_FragCoord is
// in pixels with y upwards; hence the division by scrScale and the subtraction from reso.y. The
// last quadrant is written as 0.5 in all channels because its colour is premultiplied.
constexpr auto cardShader = R"(
    bool right = gl_FragCoord.x / scrScale - bnds.x > bnds.z / 2.0;
    bool low = reso.y - gl_FragCoord.y / scrScale - bnds.y > bnds.w / 2.0;
    color = low ? (right ? vec4 (0.5) : vec4 (0, 0, 1, 1)) : (right ? vec4 (0, 1, 0, 1) : vec4 (1, 0, 0, 1));)";

/// `area` is in the mesh group's pixels, y upwards.
void addQuad (OpenGLGeometry& geometry, Area area, Colour colour, float z = 0.0f, std::array<float, 3> normal = {})
{
    // Corners are numbered from the vertices already there, so these must be added before the new
    // ones. The triangles share the diagonal from corner 1 to corner 2 and wind in opposite
    // directions, which works only while back faces are not culled.
    for (const auto corner : { 0u, 1u, 2u, 1u, 2u, 3u })
        geometry.indices.push_back ((std::uint32_t) geometry.vertices.size() + corner);

    for (const auto corner : { area.getTopLeft(), area.getTopRight(), area.getBottomLeft(), area.getBottomRight() })
        geometry.vertices.push_back ({ .position = { (float) corner.x, (float) corner.y, z },
                                       .normal = normal,
                                       .colour = toShaderColour (colour) });
}

class Layers : public GuiTest
{
protected:
    template <typename Layer = OpenGLElement>
    Layer& layer (const juce::String& name) const
    {
        // Fails with std::bad_cast if the layer is of another type than the one asked for. The
        // name must have been described in open.
        return dynamic_cast<Layer&> (*editor().findOpenGLElement (name));
    }

    OpenGLMesh*
    addMesh (const juce::String& name, Area area, Colour colour = {}, std::any record = {}, std::uint32_t z = 0)
    {
        auto* mesh = layer (name).addMesh (2, z, colour, std::move (record), false);

        // Image 1 gets the area of image 0, so that a test can switch images without placing the
        // mesh again.
        for (const auto image : { 0, 1 })
            layer (name).setMeshArea (area.toFloat(), 0.0f, mesh, image, true, true, false);

        return mesh;
    }

    /// Reads the picture taken by `look`.
    void expectColour (juce::Point<int> point, Colour expected) const
    {
        // Turns editor units into pixels of the picture and drops the fraction, so at scale 0.75
        // the point (30, 22) reads pixel (22, 16).
        const auto pixel = (point.toFloat() * editor().getDisplayScale()).toInt();
        const auto found = picture.getPixelAt (pixel.x, pixel.y);

        EXPECT_TRUE (TestDesktop::isNear (found, expected, 3))
            << "at " << point.toString() << ": " << found.toString() << ", not " << expected.toString();
    }

    void look() { picture = window->capture(); }

    juce::Image picture;
};

/// The parameter says whether the per-mesh values travel in a texture.
class LayersByValuePath : public Layers, public testing::WithParamInterface<bool>
{
protected:
    void openLayers (const std::function<void (Description&)>& describe)
    {
        open (
            [&describe] (Description& description)
            {
                describe (description);

                // Set after the caller's description, so that it reaches each layer added there
                // and wins over a value set there.
                for (auto& descriptor : description.openGLDescriptors)
                    descriptor->useMeshDataTexture = GetParam();
            });
    }
};

INSTANTIATE_TEST_SUITE_P (ArraysThenTexture, LayersByValuePath, testing::Bool());

class CardTable : public LayersByValuePath
{
protected:
    enum Column
    {
        plain,
        clipped,
        faded,
        hidden,
        numColumns
    };

    static constexpr std::array kinds { "drawing", "sheet", "svg", "target", "group" };

    static Area cell (size_t kind, int column)
    {
        // Columns are 60 apart and rows 56, which leaves gaps of 20 and 16 around cards of 40. As
        // all the numbers are multiples of 4, a scale of 0.75 still gives whole pixels: the cell
        // at (20, 12) moves to (15, 9).
        return { 20 + 60 * column, 12 + 56 * (int) kind, cardSize, cardSize };
    }

    static void describe (Description& description)
    {
        description.addDrawing ("backdrop");
        description.addDrawing ("drawing", cardShader).useBounds = true;
        description.addSheet ("sheet", makeCardSheet());
        description.addSvg ("svg", cardSvg);
        description.addTarget ("target");

        auto& group = description.addLayer<OGLMeshGroupDescriptor> ("group");
        group.useTranslation = group.useVisible = group.useFadeAlpha = group.useWindow = true;
        group.blendSource = BlendFactor::sourceAlpha;
    }

    OpenGLMesh* addCard (const juce::String& kind, Area area)
    {
        OpenGLMesh* mesh = nullptr;

        if (kind == "drawing")
        {
            mesh = addMesh (kind, area);
            // The shader divides the card by bnds, so this kind needs the card's position besides
            // the mesh area.
            layer (kind).setMeshPosition (area.toFloat(), mesh);
        }
        else if (kind == "sheet")
        {
            OpenGLMultiImageMeshDescriptor sprite;
            sprite.imageRect = Area (2 * cardSize, 2 * cardSize).toFloat();
            sprite.imageOffset = [] (int frame) { return juce::Point (2, 3) * cardSize * frame; };
            mesh = addMesh (kind, area, {}, sprite);
            // Frame 0 is the empty part of the sheet, so a card appears only if the image number
            // reaches imageOffset.
            layer (kind).setMeshImage (1, mesh);
        }
        else if (kind == "svg")
        {
            mesh = addMesh (kind, area, {}, OpenGLSVGMeshDescriptor {});
        }
        else if (kind == "target")
        {
            // The area is asked for at the artwork's scale and without a name, so each card has
            // its own. The mesh is kept for paintTargets, as its area has no content yet.
            mesh =
                addMesh (kind, area, {}, OpenGLComponentTargetDescriptor { area.toFloat() * artworkScale, {}, true });
            layer<OpenGLComponentTarget> (kind).applyComponentArea (mesh, {});
            targetMeshes.push_back (mesh);
        }
        else
        {
            OpenGLGeometry geometry;

            for (size_t i = 0; i < cardColours.size(); ++i)
            {
                const auto part = quadrant ({ cardSize, cardSize }, i);
                // Quadrants are laid out with y downwards, but the geometry has y upwards. Putting
                // each at minus its bottom keeps the upper ones on top: the first covers y from
                // -20 to 0, the third from -40 to -20.
                addQuad (geometry, part.withY (-part.getBottom()), cardColours[i]);
            }

            // The scene's origin is the centre of this area.
            mesh = addMesh (kind, { 20, 10, 160, 80 });
            layer (kind).setMeshGeometry (geometry, mesh);
            // Translation counts from the scene's origin at (100, 50) with y downwards. A card for
            // (80, 236) is moved by (-20, 186).
            layer (kind).setMeshTranslation (area.getX() - 100, area.getY() - 50, mesh);
        }

        return mesh;
    }

    void paintTargets()
    {
        auto& target = layer<OpenGLComponentTarget> ("target");
        const auto size = juce::roundToInt (cardSize * editor().getRasterScale());

        // Areas must be packed before they are painted, and packed again when the scale has
        // changed. The card is painted in raster pixels, so its size follows getRasterScale.
        target.packComponentAreas();

        for (auto* mesh : targetMeshes)
            target.paintComponentArea (mesh, [size] (juce::Graphics& g) { paintCard (g, { size, size }); });
    }

    void expectCards()
    {
        look();

        for (size_t kind = 0; kind < kinds.size(); ++kind)
        {
            SCOPED_TRACE (kinds[kind]);
            EXPECT_EQ (layer (kinds[kind]).getProgramState(), OpenGLElement::ProgramState::linked);

            for (size_t i = 0; i < cardColours.size(); ++i)
            {
                const auto centre = [&] (Column column) { return quadrant (cell (kind, column), i).getCentre(); };
                const auto blended = backdrop.overlaidWith (cardColours[i]);

                expectColour (centre (plain), blended);
                // The clip is the card's top right quadrant, so green is the one colour left
                // there, and the backdrop shows in the other three.
                expectColour (centre (clipped), i == 1 ? blended : backdrop);
                // Two factors of 0.5 act on this column and must multiply: red over the backdrop's
                // 0x40 becomes about 0x70 in its red channel.
                expectColour (centre (faded), backdrop.overlaidWith (cardColours[i].withMultipliedAlpha (0.25f)));
                expectColour (centre (hidden), backdrop);
            }

            const auto toPixels = [this] (Area area)
            { return (area.toFloat() * editor().getDisplayScale()).toNearestInt(); };
            const auto around = toPixels (cell (kind, plain).expanded (4));

            // Measures where the three opaque quadrants begin and end. At scale 2 the search for
            // the first card starts at pixel (32, 16); red is found 8 pixels further in, at (40,
            // 24), with sides of 40. The tolerance of 40 still keeps the backdrop out.
            for (size_t i = 0; i < 3; ++i)
                EXPECT_EQ (TestDesktop::findColour (picture.getClippedImage (around), cardColours[i], 40)
                               + around.getPosition(),
                           toPixels (quadrant (cell (kind, plain), i)));
        }
    }

    std::vector<OpenGLMesh*> targetMeshes;
};

INSTANTIATE_TEST_SUITE_P (ArraysThenTexture, CardTable, testing::Bool());

TEST_P (CardTable, EveryKindIsDrawnClippedFadedAndBlendedAtAnyScale)
{
    openLayers (describe);
    addMesh ("backdrop", editor().getLocalBounds(), backdrop);

    for (size_t kind = 0; kind < kinds.size(); ++kind)
    {
        std::array<OpenGLMesh*, numColumns> meshes {};

        for (int column = 0; auto& mesh : meshes)
            mesh = addCard (kinds[kind], cell (kind, column++));

        auto& element = layer (kinds[kind]);
        // Applied after addCard, so the same four changes act on each kind of layer, however its
        // card was made. A fade time of 0 hides the last one at once.
        element.setMeshBounds (quadrant (cell (kind, clipped), 1).toDouble(), meshes[clipped]);
        element.setMeshAlpha (0.5f, meshes[faded]);
        element.setMeshFadeAlpha (0.5f, meshes[faded]);
        element.setMeshFade (false, meshes[hidden], 0.0f);
    }

    for (const auto scale : { 0.75f, 1.0f, 2.0f })
    {
        SCOPED_TRACE (scale);
        window->setScale (scale);
        paintTargets();
        expectCards();
        TestDesktop::savePicture (picture, "layers-" + juce::String (scale));
    }

    SCOPED_TRACE ("in a new context");
    // The component targets are not painted again, so their images must outlive the old context
    // and be uploaded to the new one.
    window->recreateContext();
    expectCards();
}

TEST_P (LayersByValuePath, ShadersGetEachMeshsOwnValues)
{
    openLayers (
        [] (Description& description)
        {
            // Four bands, each 10 pixels wide, show different inputs as colours: floatV with
            // floatV2, then floatV3, then floatV4, then scrPos.y with two data values. The bands
            // are counted from scrPos.x, so they sit on the mesh only once its offset is set.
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
    // This mesh gets no values of its own and must stay black at (5, 5), whatever the second one
    // is given. It also puts the second at place 1, which sm adds to the index of a data value.
    auto* first = addMesh ("values", { 0, 0, 40, 10 });
    auto* mesh = addMesh ("values", { 100, 20, 40, 10 });
    const std::array data { 0.3f, 0.6f, 0.9f };
    const auto rgb = [] (float r, float g, float b) { return Colour::fromFloatRGBA (r, g, b, 1.0f); };
    // Draws one frame before the values are set, so that the next one has to pick up changes to
    // meshes already drawn.
    look();

    drawing.setMeshOffset (100, 20, mesh);
    drawing.setMeshFloatValue (0.1f, mesh);
    drawing.setMeshScale (0.2f, 0.3f, mesh, false);
    drawing.setMeshColour (0.4f, 0.8f, 1.0f, 0.5f, mesh);
    // Fills values 5 and 6 with 0.3 and 0.6. The second mesh reads 5 + 1, hence 0.6, while value
    // 20005 has not been set and reads as 0.
    drawing.setUniformData (5, data.data(), 2, false);

    {
        const std::scoped_lock lock (editor().renderLock);
        mesh->floatVec3 = { 0.7f, 0.8f, 0.9f };
    }

    look();
    expectColour ({ 5, 5 }, black);
    expectColour ({ 105, 25 }, rgb (0.1f, 0.2f, 0.3f));
    expectColour ({ 115, 25 }, rgb (0.7f, 0.8f, 0.9f));
    // The colour is multiplied by its own alpha in the shader: (0.4, 0.8, 1.0) times 0.5.
    expectColour ({ 125, 25 }, rgb (0.2f, 0.4f, 0.5f));
    expectColour ({ 135, 25 }, rgb (0.2f, 0.6f, 0.0f));

    // The mesh moves up in the list, and the data grow by a row.
    drawing.removeMesh (first, false);
    // Values 20003 to 20005 become 0.3, 0.6 and 0.9, so the last band's blue turns to 0.9. Its
    // green drops to 0.3, as the remaining mesh is now at place 0 and reads value 5.
    drawing.setUniformData (20003, data.data(), 3, true);
    look();
    expectColour ({ 135, 25 }, rgb (0.2f, 0.3f, 0.9f));

    // Overwrites a single value in the middle of data that were already drawn; the green from
    // value 5 must not change with it.
    drawing.setUniformData (20005, data.data(), 1, false);
    look();
    expectColour ({ 135, 25 }, rgb (0.2f, 0.3f, 0.3f));

    // The new context must get the mesh values and the data again, including the single value
    // changed last.
    window->recreateContext();
    look();
    expectColour ({ 105, 25 }, rgb (0.1f, 0.2f, 0.3f));
    expectColour ({ 135, 25 }, rgb (0.2f, 0.3f, 0.3f));
}

TEST_P (LayersByValuePath, MeshesAreTurnedScaledAndRecoloured)
{
    openLayers (
        [] (Description& description)
        {
            auto& shapes = description.addDrawing ("shapes");
            shapes.useRotation = shapes.useScale = true;

            for (const auto source : { BlendFactor::one, BlendFactor::sourceAlpha })
            {
                // The layer's name ends in the number of its blend factor: OpenGL's value is 1 for
                // one and 770 for source alpha, which gives the two names used below.
                auto& tinted = description.addDrawing ("tinted" + juce::String (source));
                tinted.useOverlayColour = tinted.useReplacementColour = true;
                tinted.blendSource = source;
            }
        });

    auto& shapes = layer ("shapes");
    auto* turned = addMesh ("shapes", {}, red);
    // The bar is 80 by 10 around (60, 55). Turned by 45 degrees it rises to the right, so (80, 35)
    // lies on it, about 28 from the centre, and (80, 75) lies off it, where it would be if it
    // turned the other way.
    shapes.setMeshArea ({ 20, 50, 80, 10 }, 45.0f, turned, 0, false, true, false);

    auto* scaled = addMesh ("shapes", { 200, 20, 10, 10 }, green);
    shapes.setMeshArea ({ 220, 40, 30, 20 }, 0.0f, scaled, 1, false, true, false);
    shapes.setMeshImage (1, scaled);
    // The mesh has images 0 and 1, so 2 must change nothing. Image 1 stays, and its area { 220,
    // 40, 30, 20 } moved by (5, 7) is what the search for green expects.
    shapes.setMeshImage (2, scaled);
    shapes.setMeshTranslation (5, 7, scaled);

    for (int x = 0; const auto* name : { "tinted1", "tinted770" })
    {
        layer (name).setMeshReplacementColour (blue.withAlpha (0.5f), addMesh (name, { x, 200, 10, 10 }, white));
        layer (name).setMeshOverlayColour (red.withAlpha (0.5f), addMesh (name, { x, 220, 10, 10 }, white));
        x += 20;
    }

    look();
    expectColour ({ 80, 35 }, red);
    expectColour ({ 80, 75 }, black);
    EXPECT_EQ (TestDesktop::findColour (picture, green), Area (225, 47, 30, 20));

    // Half-transparent blue in place of white depends on the blend factor: 0x80 of blue with one,
    // full blue with source alpha. The red overlay mixes evenly with the white, so both layers
    // show 0xffff8080.
    expectColour ({ 5, 205 }, Colour (0xff000080));
    expectColour ({ 25, 205 }, blue);
    expectColour ({ 5, 225 }, Colour (0xffff8080));
    expectColour ({ 25, 225 }, Colour (0xffff8080));
}

TEST_F (Layers, FadesAdvanceWithTimeAndOnlyWhereTheLayerKnowsVisibility)
{
    open (
        [] (Description& description)
        {
            description.addDrawing ("fading");
            description.addDrawing ("steady").useVisible = false;
        });

    auto* fading = addMesh ("fading", { 10, 10 }, red);
    auto* steady = addMesh ("steady", { 20, 0, 10, 10 }, red);
    // Both meshes are on screen before the clock starts, so that opening the window does not count
    // as fading time.
    window->settle();

    constexpr float fadeMs = 1200.0f;
    const auto start = juce::Time::getMillisecondCounterHiRes();
    layer ("fading").setMeshFade (false, fading, fadeMs);
    layer ("steady").setMeshFade (false, steady, fadeMs);

    // Both fades were requested together, so once this one has ended the other has had the same
    // time. Its visibility must still be 1, because its layer has useVisible off. Half the fade
    // time is the lower limit, which catches a fade that jumps to its end.
    ASSERT_TRUE (TestDesktop::waitUntil ([&] { return ! layer ("fading").isMeshVisible (fading); }));
    EXPECT_GT (juce::Time::getMillisecondCounterHiRes() - start, fadeMs / 2);
    EXPECT_EQ (steady->visibility, 1.0f);

    // With a time of 0 the mesh is back for the next frame.
    layer ("fading").setMeshFade (true, fading, 0.0f);
    EXPECT_EQ (window->getPixel ({ 5, 5 }), red);
}

TEST_F (Layers, SortingIsByLayerAndStableBeyondFourThousandMeshes)
{
    open ([] (Description& description) { description.addDrawing ("many").useMeshDataTexture = true; });

    {
        const std::scoped_lock lock (editor().renderLock);

        // One pixel each, 100 to a row: 4200 meshes fill 42 rows from y 100, the area expected
        // below. They are in layer 1, between the blue mesh in layer 0 and the two in layer 2.
        for (int i = 0; i < 4200; ++i)
            addMesh ("many", { i % 100, 100 + i / 100, 1, 1 }, white, {}, 1);

        addMesh ("many", { 0, 0, 20, 10 }, red, {}, 2);
        addMesh ("many", { 10, 0, 10, 10 }, green, {}, 2);
        addMesh ("many", { 0, 0, 30, 10 }, blue, {}, 0);
    }

    look();
    // Not sorted yet: blue was added last and covers the others, though its layer is the lowest.
    expectColour ({ 5, 5 }, blue);
    EXPECT_EQ (TestDesktop::findColour (picture, white), Area (0, 100, 100, 42));

    // Brings the meshes into layer order. Red and green are both in layer 2 and keep the order in
    // which they were added, so green still covers red from x 10 to 20, and blue shows only beyond
    // 20.
    editor().requestMeshCreation();
    look();
    expectColour ({ 5, 5 }, red);
    expectColour ({ 15, 5 }, green);
    expectColour ({ 25, 5 }, blue);
}

TEST_F (Layers, AProgramThatFailsIsLeftOutUntilItsNextRebuild)
{
    // Shared with the code function, which reads it on each build and may do so on another thread
    // than the test's.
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
    // The failure stays with its layer: the error names the function, nothing green is drawn, and
    // the other layer still shows red.
    EXPECT_EQ (layer ("broken").getProgramState(), OpenGLElement::ProgramState::failed);
    EXPECT_TRUE (layer ("broken").getProgramError().contains ("missing"));
    EXPECT_TRUE (TestDesktop::findColour (picture, green).isEmpty());
    expectColour ({ 5, 5 }, red);

    *broken = false;
    // Clearing the flag changes no program by itself; adding a mesh brings about the rebuild. The
    // area found spans both meshes, from x 20 to 50 with a gap between them, so the one added
    // before the failure is drawn too.
    addMesh ("broken", { 40, 0, 10, 10 }, green);
    look();
    EXPECT_EQ (TestDesktop::findColour (picture, green), Area (20, 0, 30, 10));
}

TEST_F (Layers, MeshGroupsAreLitDepthTestedAndDrawLines)
{
    open (
        [] (Description& description)
        {
            description.addLayer<OGLMeshGroupDescriptor> ("lit").useLighting = true;

            auto& lines = description.addLayer<OGLMeshGroupDescriptor> ("lines");
            lines.blendSource = BlendFactor::sourceAlpha;
            lines.useDataTexture = true;
            // Moves a vertex up by the data value that its vertexID selects, so the ends of the
            // line can be lifted separately.
            lines.vertexCode = [] { return "pos.y += getDValue (int (vertexID)) / 150.0;"; };

            description.addDrawing ("flat");
        });

    OpenGLGeometry solids;
    // The red quad faces the viewer and is lit fully. The white one is tilted, and the 0.5 in the
    // z of its normal leaves half of its light, the grey 0x80 found at (75, 75). It comes second,
    // so without a depth test it would cover the red.
    addQuad (solids, { -10, -10, 20, 20 }, red, 750.0f, { 0.0f, 0.0f, 1.0f });
    addQuad (solids, { -30, -30, 60, 60 }, white, 0.0f, { 0.0f, 0.866f, 0.5f });
    layer ("lit").setMeshGeometry (solids, addMesh ("lit", { 200, 150 }));

    const OpenGLGeometry line {
        { { .position = { -50, 0, 0 }, .vertexID = 0 }, { .position = { 50, 0, 0 }, .vertexID = 1 } }, { 0, 1 }
    };
    // The left end stays and the right one rises by 40, so the line runs from (250, 225) to (350,
    // 185).
    const std::array lift { 0.0f, 40.0f };
    auto& lines = layer ("lines");
    lines.primitiveMode = OpenGLElement::lines;
    lines.wireframe = true;
    lines.setMeshGeometry (line, addMesh ("lines", { 200, 150, 200, 150 }, green));
    lines.setUniformData (0, lift.data(), 2, true);

    // This layer lies in the middle of the red quad and must be seen whole, so the depth left by
    // the lit group may not hide it. Red still reaches out on all sides, and the area found for it
    // stays the same.
    addMesh ("flat", { 95, 70, 10, 10 }, blue);
    look();

    // Halfway to the camera the red quad is twice its size, and hides the one drawn after it.
    EXPECT_EQ (TestDesktop::findColour (picture, red), Area (80, 55, 40, 40));
    expectColour ({ 75, 75 }, Colour (0xff808080));
    EXPECT_EQ (TestDesktop::findColour (picture, blue), Area (95, 70, 10, 10));

    const auto lineArea = TestDesktop::findColour (picture, green, 120);
    // The ideal box is { 250, 185, 100, 40 }. The area found may reach 2 pixels beyond it and fall
    // 3 short on each side, which leaves room for how the line is drawn.
    EXPECT_TRUE (Area (248, 183, 104, 44).contains (lineArea) && lineArea.contains (Area (253, 188, 94, 34)))
        << lineArea.toString();
}

TEST_F (Layers, ATargetSharesNamedAreasAndRepacksOnTheMessageThread)
{
    open ([] (Description& description) { description.addTarget ("target"); });

    auto& target = layer<OpenGLComponentTarget> ("target");
    std::vector<std::pair<OpenGLMesh*, Colour>> painters;
    int layouts = 0;
    Receiver receiver;

    const auto paint = [&] (OpenGLMesh* mesh, Colour colour)
    { target.paintComponentArea (mesh, [colour] (juce::Graphics& g) { g.fillAll (colour); }); };

    // The connection is made before any mesh exists, so the first packing is counted. The contents
    // are painted from here, since areas may have moved.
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

    // The first mesh has a named area and the second an unnamed one of its own. Settling lets the
    // packing run and call back before the next mesh joins.
    painters = { { add (0, "shared"), red }, { add (30, {}), green } };
    window->settle();

    auto* second = add (60, "shared");
    look();
    // Joining the named area must not cause a new layout. The image holds two areas for three
    // meshes, and the third shows red although nobody painted it.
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
    // The mesh is 50 by 25 pixels at this scale, more than its 40 by 20 in the image, so it is
    // enlarged. The points lie near the lower right corner, where a neighbour's colour would show.
    expectColour ({ 18, 8 }, red);
    expectColour ({ 48, 8 }, blue);

    target.removeMesh (painters.back().first, false);
    // Without this the callback would paint the removed mesh again. The image shrinks to the one
    // area left, and the callback fills it with red.
    painters.pop_back();
    look();
    EXPECT_EQ (target.targetImage.getBounds(), Area (40, 20));
    expectColour ({ 70, 5 }, red);
}

TEST_F (Layers, AFixedTargetKeepsItsPresetAreas)
{
    open (
        [] (Description& description)
        {
            auto& target = description.addTarget ("target");
            target.autoPack = false;
            target.width = target.height = 100;
            // Fractions are rounded to whole pixels, halves to the even number: 10.5 to 10 and 3.5
            // to 4.
            target.presetAreas["preset"] = { 10.5f, 3.5f, 40.0f, 20.0f };
        });

    auto& target = layer<OpenGLComponentTarget> ("target");
    auto* mesh = addMesh ("target", { 20, 10 }, {}, OpenGLComponentTargetDescriptor { {}, "preset", true });
    target.applyComponentArea (mesh, "preset");
    ASSERT_EQ (target.getComponentArea (mesh), Area (10, 4, 40, 20));
    window->settle();

    {
        // Writes into the image directly, so the lock has to be held here, and targetsDirty tells
        // the layer that there is something new.
        const std::scoped_lock lock (editor().renderLock);
        target.targetImage.clear ({ 10, 4, 40, 20 }, green);
        target.targetsDirty = true;
    }

    EXPECT_EQ (window->getPixel ({ 10, 5 }), green);
    // With autoPack off the image keeps its 100 by 100, although one area of 40 by 20 is all that
    // is used.
    EXPECT_EQ (target.targetImage.getBounds(), Area (100, 100));
}

TEST_F (Layers, SpriteCodeCanCallTheFiltersAndAnSvgWaitsForItsArea)
{
    open (
        [] (Description& description)
        {
            description.addSheet ("sheet", GuiFixture::makeSheet ({ Colour (0xff8040c0) })).fragmentCode = []
            {
                // Moves the sheet's green, 0x40, to red and its blue, 0xc0, to green. BellFunc
                // (0.0) fills blue with 0.75, which is 0xbf, so the colour expected below shows a
                // fault in each function separately.
                return "color = vec4 (textureAverage (myTextureSampler, textureCoordOut).g, "
                       "BiCubic (myTextureSampler, textureCoordOut).b, BellFunc (0.0), 1.0);";
            };

            description.addSvg ("svg", cardSvg);
            description.addSvg ("unreadable", "no drawing");
        });

    OpenGLMultiImageMeshDescriptor sprite;
    sprite.imageRect = { 40.0f, 40.0f };
    addMesh ("sheet", { 20, 20 }, {}, sprite);
    addMesh ("unreadable", { 100, 100, 40, 40 }, {}, OpenGLSVGMeshDescriptor {});
    // Added without the fixture's helper, so the mesh has no area yet and the first frame is drawn
    // without one.
    auto* mesh = layer ("svg").addMesh (1, 0, {}, OpenGLSVGMeshDescriptor {}, false);

    look();
    expectColour ({ 10, 10 }, Colour (0xff40c0bf));
    expectColour ({ 110, 110 }, black);

    // The second, larger area is as sharp as the first.
    for (const auto area : { Area (200, 0, 6, 6), Area (200, 0, 150, 250) })
    {
        layer ("svg").setMeshArea (area.toFloat(), 0.0f, mesh, 0, false, true, false);
        look();
        // Red is a quarter of the drawing, so it measures 3 by 3 and then 75 by 125. Stretching
        // the small rendering would blur its edges and change the second size. The drawing is
        // fitted to both sides, whatever its own proportions.
        EXPECT_EQ (TestDesktop::findColour (picture, red), area.withSize (area.getWidth() / 2, area.getHeight() / 2));
    }
}

TEST (TextureAtlas, FollowsTheScaleUnlessToldNotTo)
{
    const juce::Image sheet (juce::Image::ARGB, 65, 40, true);
    const auto sizeAt = [&] (float scale, ResampleQuality quality)
    { return OpenGLTextureAtlas::resample (sheet, scale, quality).getBounds(); };

    // The sheet is drawn for scale 2, and fractions are dropped: 65 becomes 32 at scale 1 and 97
    // at scale 3.
    EXPECT_EQ (sizeAt (1.0f, ResampleQuality::standard), Area (32, 20));
    EXPECT_EQ (sizeAt (3.0f, ResampleQuality::lanczos), Area (97, 60));
    EXPECT_EQ (sizeAt (1.0f, ResampleQuality::none), sheet.getBounds());
    // Comparing two juce::Image objects tells whether they share their pixels, so at its own scale
    // the sheet must come back itself, not as a copy.
    EXPECT_EQ (OpenGLTextureAtlas::resample (sheet, 2.0f, ResampleQuality::lanczos), sheet);
}
} // namespace
