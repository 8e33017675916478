#pragma once

#include "framework/GUIEQCurveModel.h"
#include "kernel/dsp/Filter.h"

namespace OV
{
class AudioParameter;
}

/// One handle of a filter display, and the curve that goes with it. Needs no lock.
class QPFilterCurveModel final : public OV::GUIEQCurveModel
{
public:
    enum class Role
    {
        highPass,
        lowPass
    };

    /// A pair of filters and their cut-off parameters.
    struct Source
    {
        OV::AudioParameter* highPassParameter = nullptr;
        OV::AudioParameter* lowPassParameter = nullptr;
        const QP::Filter* highPassFilter = nullptr;
        const QP::Filter* lowPassFilter = nullptr;
    };

    QPFilterCurveModel (Role, const Source&);

    /// Any thread. The source must outlive the model.
    void setSource (const Source& newSource) { source.store (&newSource, std::memory_order_release); }

    /// Message thread. Ties the handle to a cut-off in place of the source's, which changes with the filter link at any
    /// chunk or refresh, even in the middle of a drag.
    void setParameter (OV::AudioParameter& cutoff) { tiedParameter = &cutoff; }

    /// The cut-off parameter that the handle edits just now.
    OV::AudioParameter& getParameter() const;

    /// `curveSize` / 4 points from 2.2 Hz to 45 kHz, each as the pair (next point's height, own height), where 0 is
    /// -54 dB and 1 is +6 dB. First comes what the handle's filter takes away; the low-pass role follows that with
    /// what both filters let through.
    OV::RingBuffer* getCurve() override;

    bool setHandleX (float normalised, bool alternate) override;
    bool setHandleY (float) override { return false; }
    float getHandleX() override;
    float getHandleY() override { return highPassRole ? 0.3f : 0.7f; }

private:
    const bool highPassRole;
    std::atomic<const Source*> source;
    OV::AudioParameter* tiedParameter = nullptr;
    OV::RingBuffer curve;
};
