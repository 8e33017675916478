#pragma once

#include "gl/OpenGLGeometry.h"
#include "gl/OpenGLMatrix.h"

#include <juce_graphics/juce_graphics.h>

#include <any>
#include <atomic>

namespace OV
{
/// One area of a mesh, in logical pixels with y upwards from the editor's bottom edge.
struct OpenGLMeshImage
{
    float x = 0.0f;
    float y = 1.0f; ///< the top edge
    float width = 1.0f;
    float height = -1.0f; ///< negative: the area hangs down from y
    float angleY = 0.0f;  ///< degrees; mesh groups only
    float angleX = 0.0f;  ///< degrees; mesh groups only
    float angle = 0.0f;   ///< degrees about z, counter-clockwise
    float originX = 0.0f; ///< the position, where the layer translates its meshes
    float originY = 0.0f;
    float originZ = 0.0f; ///< mesh groups only
};

/// One drawable item of an OpenGLElement, which owns it and never moves it in memory. Change it through the element's
/// operations; whoever writes a field that is not atomic directly holds the render lock.
struct OpenGLMesh
{
    /// The element kind's record for this mesh; null when it is of another type.
    template <typename Record>
    Record* getDescriptor()
    {
        return std::any_cast<Record> (&descriptor);
    }

    template <typename Record>
    const Record* getDescriptor() const
    {
        return std::any_cast<Record> (&descriptor);
    }

    std::uint32_t currentImage = 0;
    std::vector<OpenGLMeshImage> images;
    std::array<float, 4> window { 0.0f, 100000.0f, 100000.0f, 0.0f }; ///< left, top, right, bottom; y upwards
    std::atomic<std::uint32_t> layer { 0 };

    std::atomic<float> visibility { 1.0f };
    std::atomic<float> fadeTime { 1.0f }; ///< milliseconds for a whole fade
    std::atomic<bool> fadeIn { true };

    OpenGLMatrix translationMatrix = identityMatrix;
    OpenGLMatrix scaleMatrix = identityMatrix;
    OpenGLMatrix rotationMatrix = identityMatrix;

    juce::Colour overlayColour;
    juce::Colour replacementColour;
    juce::Colour colour;
    std::atomic<float> alpha { 1.0f };
    std::array<float, 3> translation {};

    std::atomic<float> floatValue { 0.0f };
    std::array<std::atomic<float>, 2> floatVec2 {};
    std::array<float, 3> floatVec3 {};
    std::array<float, 4> floatVec4 {};
    std::array<float, 2> screenPosition {};
    std::atomic<float> fadeAlpha { 1.0f };
    std::array<float, 4> bounds {}; ///< x, y, width, height; y downwards

    std::vector<OpenGLVertex> vertices; ///< mesh groups only; world units
    std::vector<std::uint32_t> indices;

    std::any descriptor;

    /// Component targets only: where the texture has this mesh's pixels. It trails the descriptor's area while a
    /// re-layout is due.
    juce::Rectangle<float> uploadedArea;
};

/// The record of a mesh on an OpenGLMultiImage.
struct OpenGLMultiImageMeshDescriptor
{
    juce::Rectangle<float> imageRect;                  ///< image 0, in sheet pixels
    std::function<juce::Point<int> (int)> imageOffset; ///< from imageRect to the image of that number
    juce::Point<float> scaling { 1.0f, 1.0f };         ///< this and the rest are kept by the element
    juce::Point<float> textureOffset;
    int atlasIndex = -1;
};

/// The record of a mesh on an OpenGLSVG; kept by the element.
struct OpenGLSVGMeshDescriptor
{
    juce::Point<float> scaling { 1.0f, 1.0f };
    int atlasIndex = -1;
};

/// The record of a mesh on an OpenGLComponentTarget.
struct OpenGLComponentTargetDescriptor
{
    /// In the target image. The widget sets the size, artworkScale times its own; the packer sets the position.
    juce::Rectangle<float> area;
    juce::String name; ///< meshes of one name share one area; empty: an area of its own
    bool repackOnRemove = false;
};
} // namespace OV
