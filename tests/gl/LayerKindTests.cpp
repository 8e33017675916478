/*
 * Draws one card of four colours through five kinds of layer and expects the same picture from
 * each. CardTable lays the cards out as a grid with a row for each kind and a column for each
 * state: plain, clipped, faded and hidden. The test adds the meshes once, then sets a scale,
 * paints the component targets and compares the captured window, in that order, for three scales.
 * A last comparison follows in a new OpenGL context.
 */
#include "gl/OpenGLComponentTarget.h"
#include "tests/gl/LayerTest.h"

namespace
{
using namespace OV;
using namespace OV::LayerFixture;

const Colour backdrop (0xff404040);

/// The test card, which every kind of layer shows in its own way: four quadrants, row by row.
const std::array cardColours { red, green, blue, Colour (0x80ffffff) };
constexpr int cardSize = 40;

Area quadrant (Area card, size_t index)
{
    // The width sets both sides, so a card must be square and its width even. For { 20, 12, 40, 40
    // }, index 3 gives { 40, 32, 20, 20 }.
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
    // The artwork is twice as large as the card on screen. It starts at (80, 120), which is where
    // imageOffset in addCard puts frame 1.
    paintCard (g, { 2 * cardSize, 3 * cardSize, 2 * cardSize, 2 * cardSize });
    return sheet;
}

// gl_FragCoord counts pixels from the bottom, so y is divided by scrScale and turned round before
// it is compared with bnds. The vec4 (0.5) is half-transparent white with its colour already
// multiplied by alpha.
constexpr auto cardShader = R"(
    bool right = gl_FragCoord.x / scrScale - bnds.x > bnds.z / 2.0;
    bool low = reso.y - gl_FragCoord.y / scrScale - bnds.y > bnds.w / 2.0;
    color = low ? (right ? vec4 (0.5) : vec4 (0, 0, 1, 1)) : (right ? vec4 (0, 1, 0, 1) : vec4 (1, 0, 0, 1));)";

class CardTable : public ValuePathTest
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
        // Cell (2, 3) starts at (200, 124). All these numbers are multiples of 4, so edges stay on
        // whole pixels at scale 0.75. The gaps of 20 and 16 leave room for the margin of 4 that
        // expectCards searches.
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
            layer (kind).setMeshPosition (area.toFloat(), mesh);
        }
        else if (kind == "sheet")
        {
            OpenGLMultiImageMeshDescriptor sprite;
            sprite.imageRect = Area (2 * cardSize, 2 * cardSize).toFloat();
            sprite.imageOffset = [] (int frame) { return juce::Point (2, 3) * cardSize * frame; };
            mesh = addMesh (kind, area, {}, sprite);
            layer (kind).setMeshImage (1, mesh);
        }
        else if (kind == "svg")
        {
            mesh = addMesh (kind, area, {}, OpenGLSVGMeshDescriptor {});
        }
        else if (kind == "target")
        {
            // Without a name the mesh shares its area with no other card, so paintTargets has to
            // paint each one.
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
                // With y upwards the card hangs below the origin: the upper quadrants go from 0 to
                // 20 to -20 to 0, and the lower ones end up at -40 to -20.
                addQuad (geometry, part.withY (-part.getBottom()), cardColours[i]);
            }

            // The scene's origin is the centre of this area.
            mesh = addMesh (kind, { 20, 10, 160, 80 });
            layer (kind).setMeshGeometry (geometry, mesh);
            // That centre is (100, 50), and the offsets take the card's top left corner from there
            // to the cell. For the cell at (20, 236) they are -80 and 186.
            layer (kind).setMeshTranslation (area.getX() - 100, area.getY() - 50, mesh);
        }

        return mesh;
    }

    void paintTargets()
    {
        auto& target = layer<OpenGLComponentTarget> ("target");
        const auto size = juce::roundToInt (cardSize * editor().getRasterScale());

        // Packing comes first, since painting goes into the area that a mesh has by then. It is
        // repeated for each scale because the raster size changes with it.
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
                expectColour (centre (clipped), i == 1 ? blended : backdrop);
                // The mesh alpha and the fade alpha, 0.5 each, multiply to 0.25.
                expectColour (centre (faded), backdrop.overlaidWith (cardColours[i].withMultipliedAlpha (0.25f)));
                expectColour (centre (hidden), backdrop);
            }

            const auto toPixels = [this] (Area area)
            { return (area.toFloat() * editor().getDisplayScale()).toNearestInt(); };
            const auto around = toPixels (cell (kind, plain).expanded (4));

            // Centres would not show an edge that is off by a pixel, so the opaque quadrants are
            // measured as well. The search is relative to the clipped picture, hence the added
            // position. The fourth quadrant blends with the backdrop and has no pure colour to
            // look for.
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
    // Nothing is added or painted again after this, so the layers must rebuild what they draw from
    // what they have kept.
    window->recreateContext();
    expectCards();
}
} // namespace
