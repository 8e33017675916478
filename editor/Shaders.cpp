/*
 * Assembles GLSL as text. Fragment stages go through fragment(), which adds the pixel position,
 * and the curves' vertex stages through curveVertex(); both end in block(), which puts the palette
 * in front as constants. Names such as bnds, scrScale, floatV4 and getDValue are not declared here
 * and must exist in the program that receives the text.
 */
#include "editor/Shaders.h"

#include "editor/Palette.h"

#include <cmath>

namespace Shaders
{
namespace
{
// The six decimals also keep a decimal point in the literal: 1 is written as 1.000000, which GLSL
// reads as a float.
juce::String declare (const char* name, float value)
{
    return "const float " + juce::String (name) + " = " + juce::String (value, 6) + ";\n";
}

// The channels are written as whole numbers from 0 to 255 and scaled in the shader; the colour's
// alpha is dropped.
juce::String declare (const char* name, juce::Colour colour)
{
    return "const vec3 " + juce::String (name) + " = vec3 (" + juce::String (colour.getRed()) + ", "
           + juce::String (colour.getGreen()) + ", " + juce::String (colour.getBlue()) + ") / 255.0;\n";
}

/// A block of its own, so that its names cannot clash with those of the generated program.
juce::String block (const juce::String& statements)
{
    return "{\n" + declare ("mainColour", Palette::mainColour) + declare ("belowColour", Palette::belowColour)
           + declare ("curveColour", Palette::curveColour) + declare ("quietColour", Palette::quietLevelColour)
           + declare ("troughColour", Palette::troughColour) + statements + "\n}\n";
}

/// Gives the statements `pixel`: the fragment's place in physical pixels right of and below `corner`.
juce::String fragment (const juce::String& statements, const char* corner = "scrPos")
{
    // gl_FragCoord counts from the bottom, hence the flip: at a height of 600 and a scale of 2,
    // the top row's 1199.5 becomes 0.5. Both axes therefore hold pixel centres, which end in .5.
    return block ("vec2 pixel = vec2 (gl_FragCoord.x, reso.y * scrScale - gl_FragCoord.y) - " + juce::String (corner)
                  + " * scrScale;\n" + statements);
}

/// Turns each row's offset at right angles to the curve, so that the line keeps its width on slopes, and lifts it to
/// its sample. `height` is what the values 0..1 span in scene units.
juce::String curveVertex (const char* height, const juce::String& colouring)
{
    // A value of 0.5 stays on the centre line and 1 lies half of `height` away from it. Equal
    // neighbours give a theta of 0, so x is unchanged. The range test has to follow the colouring,
    // which writes the alpha that the test clears.
    return block (R"(
        int cell = int (vertexID);
        float amp = getDValue (cell * 2);
        float theta = atan ((amp - getDValue (cell * 2 + 1)) * normal.y);
        float across = pos.y / screenScale;
        pos.x -= sin (theta) * across;
        pos.y = cos (theta) * across + (amp - 0.5) * ()"
                  + juce::String (height) + ");\n" + colouring + R"(
        if (abs (amp - 0.5) > 0.5)
            destinationColour.a = 0.0;
    )");
}
} // namespace

juce::String analyserCurve (float displayScale)
{
    // Written into the text as a constant, so a new display scale needs a new program. Scales 1
    // and 2 both give 2, which means five columns; scale 4 gives 3.
    const auto reach = static_cast<int> (std::ceil (displayScale * displayScale / 8.0f)) + 1;

    // The line's coverage comes from the nearest of the segments joining neighbouring columns. At
    // the edges the clamp repeats a column, and skipping equal x avoids dividing by a span of 0.
    // At scale 2 the line is solid up to 0.5 pixels from the curve and gone at 1.5. The fill
    // starts at the pixel's own column, with an alpha between 0.25 at the bottom and 0.4 at the
    // top before the noise and the fade over the lowest 100 logical pixels.
    return fragment ("const int reach = " + juce::String (reach) + ";" + R"(
        vec2 size = bnds.zw * scrScale;
        float halfWidth = 0.25 * scrScale;
        float line = 0.0;
        float ownTop = 0.0;
        vec2 from = vec2 (0.0);

        for (int offset = -reach; offset <= reach; ++offset)
        {
            int column = clamp (int (pixel.x) + offset, 0, int (size.x));
            vec2 to = vec2 (column, (1.0 - getDValue (column)) * size.y);

            if (offset == 0)
                ownTop = to.y;

            if (offset > -reach && to.x != from.x)
            {
                float fromGap = distance (from, pixel);
                float toGap = distance (to, pixel);
                float span = distance (from, to);
                float along = dot (to - from, pixel - from) / span;
                float gap = fromGap >= span ? toGap
                          : toGap >= span   ? fromGap
                                            : sqrt (max (fromGap * fromGap - along * along, 0.0));
                line = max (line, clamp (halfWidth - gap, -1.0, 0.0) + 1.0);
            }

            from = to;
        }

        float fromBottom = size.y - pixel.y;
        float alpha = clamp (pixel.y - ownTop + 1.0, 0.0, 1.0) * (fromBottom / size.y * 0.15 + 0.25);

        // Noise from an integer hash hides the steps of so faint a gradient.
        uvec3 hash = uvec3 (max (pixel, 0.0), 0);
        for (int pass = 0; pass < 3; ++pass)
            hash = ((hash >> 8U) ^ hash.yzx) * 1103515245U;
        alpha = clamp (alpha + (float (hash.x) / float (0xffffffffU) * 2.0 - 1.0) * 0.003173828125, 0.0, 1.0);

        alpha = 1.0 - (1.0 - alpha) * (1.0 - line * (0.1 + 0.15 * scrScale));
        color = vec4 (curveColour, alpha * min (fromBottom / (100.0 * scrScale), 1.0));
    )",
                     "bnds.xy");
}

juce::String levelBar()
{
    // Depth is measured from the bar's top: level 0.75 in a height of 200 starts at 50. The
    // gradient spans the whole area, so a given height keeps its colour whatever the level. The
    // square root slows the fade at the foot: 25 logical pixels up, the alpha is already 0.5.
    return fragment (R"(
        vec2 size = floatV4.zw * scrScale;
        float depth = pixel.y - (floatV4.y - floatV4.x) * size.y;
        float alpha = clamp (depth, 0.0, 1.0);

        float radius = floatV * scrScale;
        float rise = radius - 1.0 + alpha - depth;

        if (depth < radius && pixel.x < radius)
            alpha *= radius - clamp (length (vec2 (radius - 0.5 - pixel.x, rise)), radius - 1.0, radius);

        if (depth < radius && pixel.x > size.x - radius)
            alpha *= radius - clamp (length (vec2 (radius - 0.5 - size.x + pixel.x, rise)), radius - 1.0, radius);

        alpha *= sqrt (clamp ((size.y - pixel.y) / (100.0 * scrScale), 0.0, 1.0));
        color = vec4 (mix (mainColour, quietColour, pixel.y / size.y), alpha);
    )");
}

juce::String gainChangeBar()
{
    // Since floatV4.y is 1, `end` is 1 minus the value, counted from the top. A value of 0.5 draws
    // no bar, 0.25 fills from 0.5 down to 0.75 in mainColour, and 0.75 fills from 0.5 up to 0.25
    // in belowColour. A floatV of 1 mirrors this.
    return fragment (R"(
        float end = floatV4.y - floatV4.x;

        if (floatV > 0.5)
            end = 1.0 - end;

        float y = pixel.y / (floatV4.w * scrScale);
        float shade = (1.0 - floatV4.y * (1.0 - y)) * 0.33 + 0.67;
        color = vec4 (troughColour, 1.0);

        if (y > 0.5 && y < end)
            color.rgb = shade * mainColour;

        if (y < 0.5 && y > end)
            color.rgb = shade * belowColour;
    )");
}

juce::String markerOrBar()
{
    // The two modes run in opposite directions. With value 0.25 and width 200, the marker is
    // centred at 150, while the bar reaches from the left edge to 50.
    return fragment (R"(
        float width = floatV4.z * scrScale;

        if (floatV < 0.5)
        {
            float centre = (1.0 - floatV4.x - floatV4.y) * width;
            color = vec4 (mainColour, max (1.0 - abs (pixel.x - centre) / (10.0 * scrScale), 0.0));
        }
        else
        {
            float alpha = clamp ((floatV4.x - floatV4.y) * width - pixel.x, 0.0, 1.0);
            alpha *= sqrt (clamp (pixel.x / (50.0 * scrScale), 0.0, 1.0));
            color = vec4 (mix (quietColour, mainColour, pixel.x / width), alpha);
        }
    )");
}

juce::String grid()
{
    // `missed` falls to 0 on a line. Multiplying the two axes, rather than adding their lines,
    // keeps the crossings no brighter than the lines themselves.
    return fragment (R"(
        vec2 size = bnds.zw * scrScale;
        vec2 missed = vec2 (1.0);

        for (int line = 1; line < 5; ++line)
            missed *= min (abs (pixel - size * 0.2 * float (line)) / (1.5 * scrScale), 1.0);

        vec2 inside = clamp ((size * 0.5 - abs (pixel - size * 0.5)) / (25.0 * scrScale), 0.0, 1.0);
        color = vec4 (mainColour, 0.125 * inside.x * inside.y * (1.0 - missed.x * missed.y));
    )");
}

juce::String thresholdLines()
{
    // Both lines are computed at once, the upper in x and the lower in y. Where they coincide the
    // dimming is 0.71, squared about 0.5; from 5 physical pixels apart it is 1.
    return fragment (R"(
        vec2 lineY = (bnds.w * scrScale - 1.0) * (1.0 - floatV2);
        vec2 strength = 0.5 * sqrt (max (1.0 - abs (pixel.y - lineY - 0.1) / (1.5 * scrScale), 0.0));

        // Lines that overlap would add up to white.
        float dimming = min (abs (lineY.x - lineY.y) / 5.0, 1.0) * 0.29 + 0.71;
        color = vec4 ((mainColour * strength.x + belowColour * strength.y) * dimming * dimming, 1.0);
    )");
}

juce::String levelDiscs()
{
    // Taking the maximum keeps overlapping discs from adding up. The radius is 4 logical pixels,
    // with an edge one physical pixel wide.
    return fragment (R"(
        float alpha = 0.0;

        for (int disc = 0; disc < int (floatV2.x); ++disc)
        {
            vec2 centre = vec2 (getDValue (disc * 2), getDValue (disc * 2 + 1)) * bnds.zw * scrScale;
            alpha = max (alpha, min (4.0 * scrScale - distance (centre, pixel), 1.0));
        }

        color = vec4 (curveColour, alpha * floatV2.y);
    )");
}

juce::String runningCurve()
{
    // The 146 pixels between the threshold lines of -60 and 0 dB.
    return curveVertex ("1.5 * normal.y / 200.0", "destinationColour.a = normal.x;");
}

juce::String transferCurve()
{
    return curveVertex ("1.33333 * normal.y / 200.0", "destinationColour = vec4 (curveColour, normal.x);");
}

juce::String filterCurve (float ownResponseOpacity)
{
    // Adding 0.1 before truncation guards against a count that arrives slightly below its whole
    // number. With 256 samples, cells 0 to 255 are a filter's own response, 256 to 511 the other
    // curve, and 512 starts the next pair.
    return curveVertex ("1.0 / 1.75", declare ("ownResponseOpacity", ownResponseOpacity) + R"(
        int samples = int (normal.y + 0.1);
        bool ownResponse = cell % (2 * samples) < samples;
        destinationColour = vec4 (curveColour, ownResponse ? normal.x * ownResponseOpacity : normal.x);
    )");
}
} // namespace Shaders
