#pragma once

#include "framework/RingBuffer.h"

namespace OV
{
/// What a filter display shows and edits. Owned by its implementor; called on the message thread without a lock.
/// Handle positions run from 0 to 1, left to right and bottom to top.
class GUIEQCurveModel
{
public:
    virtual ~GUIEQCurveModel() = default;

    /// Computes the curve: the first curveSize floats of the model's own buffer.
    virtual RingBuffer* getCurve() = 0;

    /// `alternate` is set while Alt is held. True when the model kept another value than the one given: the drag then
    /// carries the difference over, so that small movements can leave a value that the model snaps to.
    virtual bool setHandleX (float x, bool alternate) = 0;
    virtual bool setHandleY (float y) = 0;

    virtual float getHandleY() = 0;
    virtual float getHandleX() = 0;

    int curveSize = 0; ///< Set by the layout that builds the curve's geometry.
};
} // namespace OV
