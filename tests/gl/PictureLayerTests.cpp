/*
 * Checks layers that draw from pictures: sprite sheets with custom shader code, SVGs drawn at the
 * size of their mesh, and the resampling of a sheet to the display's scale.
 */
#include "gl/OpenGLTextureAtlas.h"
#include "tests/gl/LayerTest.h"

namespace
{
using namespace OV;
using namespace OV::LayerFixture;

using PictureLayers = LayerTest;

TEST_F (PictureLayers, SpriteCodeCanCallTheFiltersAndAnSvgWaitsForItsArea)
{
    open (
        [] (Description& description)
        {
            description.addSheet ("sheet", GuiFixture::makeSheet ({ Colour (0xff8040c0) })).fragmentCode = []
            {
                // Each channel tests one function on the single-coloured sheet 8040c0: the average
                // gives green 40, the bicubic filter gives blue c0, and BellFunc (0.0) gives 0.75,
                // which is bf.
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
    // This mesh starts without an area, and the loop below gives it its first one.
    auto* mesh = layer ("svg").addMesh (1, 0, {}, OpenGLSVGMeshDescriptor {}, false);

    look();
    expectColour ({ 10, 10 }, Colour (0xff40c0bf));
    expectColour ({ 110, 110 }, black);

    // The second, larger area is as sharp as the first.
    for (const auto area : { Area (200, 0, 6, 6), Area (200, 0, 150, 250) })
    {
        // Red must fill exactly the top left quarter, 3 by 3 and then 75 by 125, so a picture
        // merely enlarged from the small size would fail on its blurred edges.
        layer ("svg").setMeshArea (area.toFloat(), 0.0f, mesh, 0, false, true, false);
        look();
        EXPECT_EQ (TestDesktop::findColour (picture, red), area.withSize (area.getWidth() / 2, area.getHeight() / 2));
    }
}

TEST (TextureAtlas, FollowsTheScaleUnlessToldNotTo)
{
    const juce::Image sheet (juce::Image::ARGB, 65, 40, true);
    const auto sizeAt = [&] (float scale, ResampleQuality quality)
    { return OpenGLTextureAtlas::resample (sheet, scale, quality).getBounds(); };

    // Sheets are drawn at twice the size, so the factor is scale / 2, rounded down: 65 becomes 32
    // at scale 1 and 97 at scale 3.
    EXPECT_EQ (sizeAt (1.0f, ResampleQuality::standard), Area (32, 20));
    EXPECT_EQ (sizeAt (3.0f, ResampleQuality::lanczos), Area (97, 60));
    EXPECT_EQ (sizeAt (1.0f, ResampleQuality::none), sheet.getBounds());
    // Comparing juce::Image objects compares their shared pixel data, so at scale 2 the same image
    // must come back, not a copy.
    EXPECT_EQ (OpenGLTextureAtlas::resample (sheet, 2.0f, ResampleQuality::lanczos), sheet);
}
} // namespace
