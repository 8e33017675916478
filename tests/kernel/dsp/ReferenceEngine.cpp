/*
 * Processes whole signals one frame at a time in plain scalar arithmetic. Within a frame the
 * detector signal passes gains, optional mid/side coding and filters, then the envelope detectors;
 * the linked levels become decibel gains on a two-sided curve, which act on the delayed main
 * signal before the dry/wet mix. Filter memories, envelopes, delays and ramps stay in State, so
 * consecutive calls continue one signal, while the meter sums restart with every call.
 */
#include "tests/kernel/dsp/ReferenceEngine.h"

#include <numeric>

namespace QP::test
{
namespace
{
constexpr float pi = 3.1415927f;

struct Ramp
{
    // A glide takes 10 ms from wherever the value stands: at 48 kHz, 0 to 1 moves by 1/480 a
    // frame. Aiming again at the same target must leave the step alone, or each call would stretch
    // a running glide.
    void aim (float value, float rate)
    {
        if (value != target)
            step = (value - current) / (0.01f * rate);

        target = value;
    }

    // Moves before it returns, so the ratio term, which starts at 0 and is divided by, has already
    // left 0 in the first frame.
    float next()
    {
        current += step;

        if ((step > 0 && current > target) || (step < 0 && current < target))
        {
            current = target;
            step = 0;
        }

        return current;
    }

    float current = 0, step = 0, target = 0;
};

struct Delay
{
    // Counts back from the newest sample: 0 frames returns x itself, and a history that is still
    // too short returns silence. frames must not be negative.
    float operator() (float x, int frames)
    {
        past.push_back (x);
        return frames < std::ssize (past) ? past.rbegin()[frames] : 0.0f;
    }

    Signal past;
};

struct PlainFilter
{
    // slopeIndex 0 is a single pole, 6 dB per octave; n from 1 to 5 chains n two-pole sections,
    // 12n dB per octave. The state has room for five.
    float operator() (float x, bool highPass, FilterSetting setting, float rate)
    {
        // The cap keeps the tangent's argument below pi/2, where it would blow up; 24 kHz at a
        // rate of 48 kHz becomes 23.76 kHz.
        const float g = std::tan (std::min (setting.cutoffHz, 0.495f * rate) * pi / rate);
        const int order = setting.slopeIndex;

        if (order == 0)
        {
            const float v = (x - s[0][0]) * (g / (g + 1));
            const float lp = v + s[0][0];
            s[0][0] = lp + v;
            return highPass ? x - lp : lp;
        }

        for (int i = 0; i < order; ++i)
        {
            auto& [s1, s2] = s[i];
            float hp = 0, v = 0;

            if (order == 1)
            {
                const float h = 1 / ((g + 2) * g + 1);
                hp = (x - s2 - (2 + g) * s1) * h;
                v = highPass ? g * hp : (x - s2 - (2 + g) * s1) * (h * g);
            }
            else
            {
                // Sections come in equal pairs, so the cascade is a Butterworth filter of this
                // order applied twice, a Linkwitz-Riley response. Order 2 gives c = 1.414 twice;
                // order 3 gives c = 1 twice and a last section with c = 2.
                const int pair = i / 2;
                const float theta = order % 2 ? float (pair + 1) * (pi / float (order))
                                              : float (2 * pair + 1) * (pi / 2 / float (order));
                const float c = order % 2 && i == order - 1 ? 2 : 2 * std::cos (theta);
                const float a = -(c + g) * g;
                hp = x + (a * x - (c + g) * s1 - s2) * (1 / (1 - a));
                v = g * hp;
            }

            const float bp = s1 + v, lp = s2 + g * bp;
            s1 = bp + v;
            s2 = highPass ? s2 + 2 * g * bp : lp + g * bp;
            x = highPass ? hp : lp;
        }

        return x;
    }

    float s[5][2] {};
};

struct PlainDetector
{
    float operator() (float y, const DetectorSettings& times, int mainDelay, float rate)
    {
        // A time of 0 gives coefficient 0, so the smoother follows its input at once.
        const auto coefficient = [rate] (float ms) { return ms == 0 ? 0.0f : std::exp (-1000 / (ms * rate)); };
        const float rms = coefficient (times.rmsMs), attack = coefficient (times.attackMs),
                    release = coefficient (times.releaseMs);

        meanSquare = y * (1 - rms) * y + rms * meanSquare;
        const float r = std::sqrt (meanSquare);

        if (r > envelope)
        {
            envelope = envelope * attack + r * (1 - attack);
            held = 0;
        }
        else if (held > int (times.holdMs * 0.001f * rate))
        {
            envelope = r * (1 - release) + envelope * release;
        }
        else
        {
            // Release begins once the count exceeds the hold: 1 ms at 48 kHz holds for 49 frames,
            // and a hold of 0 still holds for one. Only an attack clears the count.
            ++held;
        }

        // The main signal waits mainDelay frames and the envelope fewer, so the gain leads: with a
        // delay of 100 and a look-ahead of 30 the envelope waits 70. The look-ahead must not
        // exceed the delay.
        return delay (envelope, mainDelay - times.lookAheadFrames);
    }

    float meanSquare = 0, envelope = 0;
    int held = 0;
    Delay delay;
};

// These index the plain lists that upperTerms() and lowerTerms() return, so the order must match.
enum Term
{
    start,
    end,
    limit,
    a2,
    a1,
    a0,
    offset,
    limitOffset,
    ratio,
    numTerms
};
using Terms = std::array<float, numTerms>;

// The parabola in the knee meets the lines on both sides in value and slope. With t -20, k 10 and
// q 4 the knee spans -25 to -15, a2 is -0.0375 and offset is -15, so an input of 0 dB comes out at
// -15.
Terms upperTerms (float t, float k, float q, float range)
{
    const float from = t - k * 0.5f, to = from + k;
    const float c2 = k > 0 ? (1 / q - 1) * (0.5f / k) : 0, c1 = 1 - 2 * c2 * from, c0 = (1 - from * c2 - c1) * from;
    const float line = (k > 0 ? to * c2 * to + to * c1 + c0 : from) - to / q;
    // Beyond this input the gain stays constant. Below a ratio of 1 the range counts output: q 0.5
    // and range 40 stop 20 dB above t. The stop can lie inside the knee, hence the two forms of
    // the last offset.
    const float stop = t + std::max (-k * 0.5f, q < 1 ? q * range : range);
    return { from, to, stop, c2,
             c1,   c0, line, (to > stop ? c2 * (stop * stop) + c1 * stop + c0 : stop / q + line) - stop,
             q };
}

// Mirrors upperTerms(), with the sloped line below the knee. With t -50, k 0, q 0.5 and range 20,
// an input of -55 comes out at -60, and below the limit of -60 the gain stays at -10 dB.
Terms lowerTerms (float t, float k, float q, float range)
{
    const float from = t - k * 0.5f, to = from + k;
    const float c2 = k > 0 ? (1 - 1 / q) * (0.5f / k) : 0, c1 = 1 - 2 * c2 * to, c0 = (1 - to * c2 - c1) * to;
    const float line = (k > 0 ? from * c2 * from + from * c1 + c0 : to) - from / q;
    const float stop = t - std::max (-k * 0.5f, q < 1 ? q * range : range);
    return { from, to, stop, c2,
             c1,   c0, line, (stop > from ? c2 * (stop * stop) + c1 * stop + c0 : stop / q + line) - stop,
             q };
}

// The limit is tested first because it may lie inside the knee. Each half yields an output level,
// equal to x where it does nothing, so the result is the sum of two gains.
float curveGainDb (const Terms& u, const Terms& l, float x)
{
    const float below = l[limit] > x   ? x + l[limitOffset]
                        : x > l[end]   ? x
                        : x > l[start] ? (x * l[a2] + l[a1]) * x + l[a0]
                                       : x / l[ratio] + l[offset];
    const float above = x > u[limit]   ? x + u[limitOffset]
                        : u[start] > x ? x
                        : u[end] > x   ? (x * u[a2] + u[a1]) * x + u[a0]
                                       : x / u[ratio] + u[offset];
    return below + above - x - x;
}

// With q 2, d -60 and both times 0 the estimate is 30 dB; times of 2 ms or more halve it. Clamping
// at 0 keeps pow() from a negative base when d is positive.
float makeupDb (const Controls& s)
{
    const float m = std::max (s.detectors[0].rmsMs, s.detectors[0].attackMs);
    const float d = s.threshAbove - toDb (s.detectorGain[0]), q = s.ratioAbove;
    const float estimate = q > 1 ? std::pow (std::max (d / -60, 0.0f), 1.2f) * ((1 / q - 1) * d)
                                       * ((1 - std::min (m, 2.0f) * 0.5f) * 0.5f + 0.5f)
                                 : ((1 - std::min (m, 10.0f) * 0.1f) * 0.5f + 0.5f) * (d * (1 - q));
    return s.makeup + (s.automakeup ? estimate : 0);
}

// peakMode slides from minimum at 0 through average at 0.5 to maximum at 1. Levels 0.2 and 0.6 at
// 0.75 share 0.5; an amount of 0.5 then gives 0.35 and 0.55. levels must not be empty.
void link (Signal& levels, float amount, float peakMode)
{
    const float v = 1 - std::abs (2 * peakMode - 1);
    const float average = float (std::accumulate (levels.begin(), levels.end(), 0.0)) / float (levels.size());
    const float extreme = peakMode < 0.5f ? std::ranges::min (levels) : std::ranges::max (levels);

    for (auto& level : levels)
        level = (1 - amount) * level + (v * average + (1 - v) * extreme) * amount;
}

float mean (const Signal& values)
{
    return values.empty() ? 0.0f : std::accumulate (values.begin(), values.end(), 0.0f) / float (values.size());
}

void raise (MeterRecord& meter, float value)
{
    meter.value = std::max (meter.value, value);
}
} // namespace

/// The functions work on one frame: a value for each channel.
struct ReferenceEngine::State
{
    struct Channel
    {
        PlainFilter scHighPass, scLowPass, highPass, lowPass;
        std::array<PlainDetector, 3> detectors;
        Delay delay;
        Ramp level;
    };

    void aimRamps()
    {
        const auto upper = upperTerms (s.threshAbove, s.kneeAbove, s.ratioAbove, s.rangeAbove);
        const auto lower = lowerTerms (s.threshBelow, s.kneeBelow, s.ratioBelow, s.rangeBelow);

        for (int i = 0; i < numTerms; ++i)
        {
            upperRamps[i].aim (upper[i], rate);
            lowerRamps[i].aim (lower[i], rate);
        }

        makeup.aim (makeupDb (s), rate);
        mix.aim (s.mix, rate);
        sideLevel.aim (s.sideLevel, rate);

        // An unflagged channel keeps its ramp, which applyPerChannel() does not advance either, so
        // a glide pauses there.
        for (int k = 0; k < maxChannels; ++k)
            if (s.levelEntries[k].flag)
                channels[k].level.aim (s.levelEntries[k].level, rate);
    }

    Signal detectorInput (Signal x)
    {
        for (std::size_t c = 0; c < x.size(); ++c)
            x[c] *= s.channelDetectorGain[c];

        // Needs two channels and drops any others. The channel gains come first, since x holds mid
        // and side afterwards.
        if (s.midSide)
            x = { (x[0] + x[1]) * 0.5f, (x[0] - x[1]) * 0.5f * s.sideDetectorGain };

        for (std::size_t c = 0; c < x.size(); ++c)
        {
            // Three detectors have separate gains, which detect() applies after the filters.
            x[c] *= s.threeDetectors ? 1.0f : s.detectorGain[0];

            if (s.filterssc)
                x[c] = channels[c].scLowPass (channels[c].scHighPass (x[c], true, s.scHighPass, rate), false,
                                              s.scLowPass, rate);
        }

        return x;
    }

    Signal detect (const Signal& x)
    {
        Signal levels;

        for (std::size_t c = 0; c < x.size(); ++c)
        {
            std::array<float, 3> e {};

            for (int k = 0; k < (s.threeDetectors ? 3 : 1); ++k)
                e[k] = channels[c].detectors[k](s.threeDetectors ? x[c] * s.detectorGain[k] : x[c], s.detectors[k],
                                                s.delayFrames, rate);

            levels.push_back (std::ranges::max (e));
            raise (meters->detectorMeters[3], toDb (levels[c]));
            raise (meters->detectorMeters[4 + c], toDb (levels[c]));

            for (int k = 0; k < 3 && s.threeDetectors; ++k)
            {
                raise (meters->detectorMeters[k], toDb (e[k]));
                // The maximum is one of these values unchanged, so exact comparison works;
                // detectors that tie each score a win.
                wins[k] += e[k] == levels[c];
            }
        }

        return levels;
    }

    float band (std::size_t k, float x)
    {
        return s.filt ? channels[k].lowPass (channels[k].highPass (x, true, s.mainHighPass, rate), false, s.mainLowPass,
                                             rate)
                      : x;
    }

    Signal applyPerChannel (const Signal& dry, const Signal& gains)
    {
        Signal result;

        for (std::size_t k = 0; k < dry.size(); ++k)
        {
            const float selected = band (k, dry[k]);
            // When the counts differ, processFrame() links fully, so all gains are equal and the
            // first serves every channel.
            float wet = selected * gains[gains.size() == dry.size() ? k : 0];

            if (s.levelEntries[k].flag)
                wet *= channels[k].level.next();

            for (int i = 0; i < 2; ++i)
                if (auto& meter = meters->lfeMeters[i]; s.lfeChannels[i] == int (k))
                    meter.value = std::max (std::abs (wet), meter.consumed ? 1.0e-25f : meter.value);

            // Puts back what the filters took out, at its original level.
            result.push_back (wet + dry[k] - selected);
        }

        return result;
    }

    Signal applyMidSide (const Signal& dry, const Signal& gains)
    {
        const float mid = (dry[0] + dry[1]) * 0.5f, side = (dry[0] - dry[1]) * 0.5f;
        const float midBand = band (0, mid), sideBand = band (1, side);
        const float wetMid = midBand * gains[0] + (mid - midBand);
        const float wetSide = sideBand * gains[1] * sideLevel.next() + (side - sideBand);
        return { wetMid + wetSide, wetMid - wetSide };
    }

    // One history per channel serves the main signal or the listened detector signal, so it must
    // be called exactly once a frame.
    Signal delayed (Signal x)
    {
        for (std::size_t k = 0; k < x.size(); ++k)
            x[k] = channels[k].delay (x[k], s.delayFrames);

        return x;
    }

    float correlate (const Signal& pair)
    {
        // Near silence counts as full correlation and leaves the smoothing filters untouched.
        if (std::max (pair[0], pair[1]) <= 0.001f)
            return 1;

        const float l = std::max (1.0e-4f, pair[0]), r = std::max (1.0e-4f, pair[1]);
        const auto smooth = [this] (int i, float x) { return products[i](x, false, { 0, 10.0f }, rate); };
        return smooth (1, r * l) / std::sqrt (smooth (0, l * l) * smooth (2, r * r));
    }

    Signal processFrame (std::size_t frame, const Signal& main, const Signal& detector)
    {
        Terms upper, lower;
        std::ranges::transform (upperRamps, upper.begin(), &Ramp::next);
        std::ranges::transform (lowerRamps, lower.begin(), &Ramp::next);
        const float makeupNow = makeup.next(), mixNow = mix.next();

        const auto x = detectorInput (detector);
        auto levels = s.listen && ! s.metered && ! s.threeDetectors ? Signal {} : detect (x);
        Signal wet, dry;

        if (s.listen)
        {
            // Sum and difference turn mid and side back into left and right. dry stays empty on
            // this path, so the mix below is skipped.
            wet = delayed (s.midSide                 ? Signal { x[0] + x[1], x[0] - x[1] }
                           : x.size() == main.size() ? x
                                                     : Signal (main.size(), mean (x)));
        }
        else
        {
            link (levels, x.size() == main.size() ? s.link : 1.0f, s.peakmode);

            for (auto& level : levels)
            {
                float db = curveGainDb (upper, lower, 20 * std::log10 (std::max (level, 0.001f))) + makeupNow;
                // The reduction limit is applied after this one, so it wins where the two
                // conflict.
                db = std::min (db, s.GIlimitOnOff ? s.GIlimit : 40.0f);
                db = s.GRlimitOnOff ? std::max (db, s.GRlimit) : db;
                gainSum += db;
                level = toGain (db);
            }

            dry = delayed (main);
            wet = s.midSide ? applyMidSide (dry, levels) : applyPerChannel (dry, levels);
        }

        meters->sideChainFeed[frame] = mean (x);
        meters->outputFeed[frame] = s.midSide ? std::max (wet[0], wet[1]) : s.listen ? 0.0f : mean (wet);
        correlationSum += s.midSide && s.metered ? correlate (wet) : 0.0f;

        for (std::size_t k = 0; k < dry.size(); ++k)
            wet[k] = wet[k] * mixNow + (1 - mixNow) * dry[k];

        return wet;
    }

    void finishMeters (std::size_t numFrames, std::size_t numDetectorChannels)
    {
        // In mid/side mode this slot carries the mean correlation instead of a channel's peak.
        if (s.midSide)
            meters->lfeMeters[0].value = float (correlationSum / double (numFrames));

        meters->lfeMeters[0].consumed = meters->lfeMeters[1].consumed = meters->detectorMeters[3].consumed = false;
        meters->gainMeter = { false, float (gainSum / double (numDetectorChannels * numFrames)) };

        for (int k = 0; k < 3 && s.threeDetectors; ++k)
        {
            meters->detectorMeters[k].consumed = false;

            // A tie marks several detectors. The flags are set here but not cleared.
            if (wins[k] == std::ranges::max (wins))
                meters->detectorActive[k] = true;
        }

        gainSum = correlationSum = 0;
        wins = {};
    }

    float rate = 0;
    Controls s;
    EngineMeters* meters = nullptr;

    std::array<Channel, maxChannels> channels;
    std::array<Ramp, numTerms> upperRamps, lowerRamps;
    Ramp makeup, mix, sideLevel;
    std::array<PlainFilter, 3> products;
    double gainSum = 0, correlationSum = 0;
    std::array<int, 3> wins {};
};

ReferenceEngine::ReferenceEngine (int sampleRate) : state (std::make_unique<State>())
{
    state->rate = float (sampleRate);
}

// Defaulted where State is complete, which unique_ptr needs in order to delete it.
ReferenceEngine::~ReferenceEngine() = default;

Signals ReferenceEngine::process (const Controls& controls, Signals main, const Signals& detector, EngineMeters& meters)
{
    const auto frameOf = [] (const Signals& signals, std::size_t frame)
    {
        Signal values;

        for (const auto& signal : signals)
            values.push_back (signal[frame]);

        return values;
    };

    state->s = controls;
    state->meters = &meters;
    state->aimRamps();

    // The detector sets the length, so it needs at least one channel, and main must not be
    // shorter.
    for (std::size_t frame = 0; frame < detector[0].size(); ++frame)
    {
        const auto output = state->processFrame (frame, frameOf (main, frame), frameOf (detector, frame));

        for (std::size_t k = 0; k < main.size(); ++k)
            main[k][frame] = output[k];
    }

    state->finishMeters (detector[0].size(), detector.size());
    return main;
}
} // namespace QP::test
