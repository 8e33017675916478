/*
 * Checks drawings and mesh objects by the coloured rectangles they leave in a capture, using the
 * panel of the shared fixture. Update callbacks feed the shader or the geometry, and the expected
 * areas follow from the panel's corner at (100, 50) plus the widget's own layout. Each test ends
 * by hiding, showing and removing its widget.
 */
#include "gl/OpenGLElement.h"
#include "gui/displays/GUI3DMeshObject.h"
#include "gui/displays/GUIDrawing.h"
#include "tests/gui/DisplayTest.h"

namespace
{
using namespace OV;
using namespace OV::Displays;

using Drawings = DisplayTest;

TEST_F (Drawings, ADrawingFeedsItsShaderAtEveryRefresh)
{
    float share = 0.5f;

    openPanel (
        [&] (Description& description)
        {
            auto& layer = description.addDrawing (
                "line", "if (gl_FragCoord.x / scrScale - bnds.x < bnds.z * floatV2.x) color = floatV4 * floatV;");
            layer.useBounds = layer.useFloatVal = layer.useFloatVec2 = layer.useFloatVec4 = true;

            const auto configure = [&share] (GUIDrawing& drawing)
            {
                drawing.onUpdate = [&]
                {
                    // Times the value 2 set below, this gives (1, 0, 0, 1), the pure red that the
                    // test looks for.
                    drawing.setColour (0.5f, 0.0f, 0.0f, 0.5f);
                    drawing.setValue (2.0f);
                    drawing.setScale (share, 0.0f, true);
                };
            };

            description.add (DrawingDescriptor {
                inPanel ("drawing", fixedLayout ({ 10, 20, 80, 30 })), "line", green, {}, configure });
        });

    EXPECT_EQ (find (red), Area (110, 70, 40, 30));

    share = 0.25f;
    window->setScale (2.0f);
    // Red now takes 20 of the 80 units, which leaves green 60 from x = 130.
    EXPECT_EQ (find (green), Area (130, 70, 60, 30) * 2);

    get ("drawing").setVisible (false, 100);
    EXPECT_TRUE (TestDesktop::waitUntil ([this] { return ! get<GUIDrawing> ("drawing").mesh.isVisible(); }));

    // The change of scale lays the hidden drawing out again, which must not make it visible.
    window->setScale (1.0f);
    EXPECT_TRUE (find (green).isEmpty()) << "a new layout does not undo a fade";

    get ("drawing").setVisible (true, 1);
    expectFollowsPanelAndLeaves ("drawing", green);
}

TEST_F (Drawings, AMeshObjectIsCentredOnItsBounds)
{
    openPanel (
        [] (Description& description)
        {
            description.addLayer<OGLMeshGroupDescriptor> ("group").useVisible = true;

            const auto configure = [] (GUI3DMeshObject& object)
            {
                object.updateCallback = [&object]
                {
                    // Two triangles share the edge between corners 1 and 2, in the order in which
                    // the loops below push the corners.
                    OpenGLGeometry square { {}, { 0, 1, 2, 1, 2, 3 } };

                    for (const auto x : { -10.0f, 10.0f })
                        for (const auto y : { -10.0f, 10.0f })
                            square.vertices.push_back ({ .position = { x, y, 0.0f }, .colour = toShaderColour (red) });

                    object.mesh.getLayer()->setMeshGeometry (square, object.mesh.get());
                };
            };

            description.add (MeshObjectDescriptor {
                inPanel ("object", fixedLayout ({ 10, 20, 200, 100 }), { { "group" } }), configure });
        });

    // The centre of the bounds is (110 + 100, 70 + 50), and the square reaches 10 to each side.
    EXPECT_EQ (find (red), Area (200, 110, 20, 20));
    expectFollowsPanelAndLeaves ("object", red);
}
} // namespace
