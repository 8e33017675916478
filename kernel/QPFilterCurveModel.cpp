/*
 * Computes the points of a filter display from the current filters and passes handle moves on to a
 * cut-off parameter. Magnitudes are written into the curve's own buffer and spread there into
 * pairs of heights. The filter pair may be swapped from another thread, so a curve fetches it once
 * and works on that.
 */
#include "kernel/QPFilterCurveModel.h"

#include "framework/AudioParameter.h"
#include "kernel/QPParameterValues.h"

namespace
{
constexpr float lowestHz = 2.2f;
constexpr float highestHz = 45000.0f;
constexpr float topDb = 6.0f;
constexpr float spanDb = 60.0f;
constexpr size_t floatsPerPoint = 4;

float toHeight (float magnitude)
{
    // A magnitude of 1 is 0 dB and gives 1 - 6 / 60 = 0.9. Zero gives minus infinity, which the
    // clamp turns into 0.
    return std::clamp ((20.0f * std::log10 (magnitude) - topDb) / spanDb + 1.0f, 0.0f, 1.0f);
}

/// Spreads the magnitudes in the first half over the whole, as pairs of heights; from the top, so that none is
/// overwritten before it is read.
void expandToPairs (std::span<float> pairs)
{
    std::optional<float> nextHeight;

    for (auto i = pairs.size() / 2; i-- > 0;)
    {
        const auto height = toHeight (pairs[i]);
        // The last point has no successor and repeats its own height: two heights a and b become
        // b, a, b, b.
        pairs[2 * i] = nextHeight.value_or (height);
        pairs[2 * i + 1] = height;
        nextHeight = height;
    }
}
} // namespace

QPFilterCurveModel::QPFilterCurveModel (Role role, const Source& initialSource)
    : highPassRole (role == Role::highPass), source (&initialSource)
{
}

OV::AudioParameter& QPFilterCurveModel::getParameter() const
{
    if (tiedParameter != nullptr)
        return *tiedParameter;

    const auto& pair = *source.load();
    return *(highPassRole ? pair.highPassParameter : pair.lowPassParameter);
}

OV::RingBuffer* QPFilterCurveModel::getCurve()
{
    if (curve.size() != curveSize)
        curve.setSize (curveSize);

    const auto numPoints = (size_t) curveSize / floatsPerPoint;

    if (numPoints == 0)
        return &curve;

    const auto& pair = *source.load();
    const std::span own (curve.data(), 2 * numPoints);
    const auto& ownFilter = *(highPassRole ? pair.highPassFilter : pair.lowPassFilter);
    // The opposite type is asked for, as what a high-pass takes away is its low-pass response.
    ownFilter.computeResponse (own.first (numPoints), /* highPass */ ! highPassRole, lowestHz, highestHz);
    expandToPairs (own);

    if (! highPassRole)
    {
        const std::span both (curve.data() + own.size(), own.size());
        pair.highPassFilter->computeResponse (both.first (numPoints), /* highPass */ true, lowestHz, highestHz);
        pair.lowPassFilter->computeResponse (both.last (numPoints), /* highPass */ false, lowestHz, highestHz);
        // Multiplied magnitudes add up in dB: 0.5 and 0.5 give 0.25, about -12 dB. The second half
        // is scratch space that the pairs then overwrite.
        juce::FloatVectorOperations::multiply (both.data(), both.last (numPoints).data(), numPoints);
        expandToPairs (both);
    }

    return &curve;
}

bool QPFilterCurveModel::setHandleX (float normalised, bool)
{
    getParameter().applyValue (normalised, { .notifyHost = true, .notifyReceivers = true });
    return false;
}

float QPFilterCurveModel::getHandleX()
{
    return QPParameterValues::read (getParameter());
}
