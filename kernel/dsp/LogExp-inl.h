// The logarithm and exponential of the gain computer. Highway's math library has the same range reductions and
// polynomials, but evaluates them with MulAdd, which is fused on AVX2 and AVX-512 and separate on SSE4 and below, so
// its last bits would depend on the processor. Here every multiply and add stands apart, as on SSE4, so that every
// instruction set gives the same bits. Highway includes this header once for every target, hence the toggling guard.
#if defined(QP_LOG_EXP_INL_H) == defined(HWY_TARGET_TOGGLE)
    #ifdef QP_LOG_EXP_INL_H
        #undef QP_LOG_EXP_INL_H
    #else
        #define QP_LOG_EXP_INL_H
    #endif

    #include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace QP::HWY_NAMESPACE
{
namespace hn = hwy::HWY_NAMESPACE;

/// log10 (x) for normal x > 0: 26 operations a vector, with one division. From 1e-3 to the largest float the relative
/// error stays below 1.6e-7 (2.1 units in the last place), as with Highway's. Infinity gives 38.5. A subnormal x would
/// need scaling up first, which the gain computer's floor spares.
template <typename D, typename V = hn::Vec<D>>
HWY_INLINE V log10 (D d, V x)
{
    const hn::RebindToSigned<D> di;
    const hn::RebindToUnsigned<D> du;

    // x = 2^exponent * y, with y in [sqrt(2) / 2, sqrt(2)).
    constexpr std::int32_t sqrtHalfBits = 0x3f3504f3, oneBits = 0x3f800000;
    const auto shifted = hn::BitCast (di, x) + hn::Set (di, oneBits - sqrtHalfBits);
    const auto biased = hn::BitCast (di, hn::ShiftRight<23> (hn::BitCast (du, shifted)));
    const V exponent = hn::ConvertTo (d, biased - hn::Set (di, 0x7f));
    const V y = hn::BitCast (d, (shifted & hn::Set (di, 0x7fffff)) + hn::Set (di, sqrtHalfBits));

    // ln y = 2 atanh z, with z = (y - 1) / (y + 1).
    const V yMinus1 = y - hn::Set (d, 1.0f);
    const V z = yMinus1 / (y + hn::Set (d, 1.0f));
    const V z2 = z * z;
    const V z4 = z2 * z2;
    const V poly = (hn::Set (d, 0.28498786688f) * z4 + hn::Set (d, 0.66666662693f)) * z2
                   + (hn::Set (d, 0.24279078841f) * z4 + hn::Set (d, 0.40000972152f)) * z4;

    // ln 2 in two parts, the first of which times any exponent is exact.
    const V ln2High = hn::Set (d, 0.69313812256f), ln2Low = hn::Set (d, 9.0580006145e-6f);
    const V ln = exponent * ln2High - ((z * (yMinus1 - poly) - exponent * ln2Low) - yMinus1);
    return ln * hn::Set (d, 0.4342944819032518276511f);
}

/// e^x: 35 operations a vector. For x in [-87.3, 88.7] the relative error stays below 8.3e-8 (0.99 units in the last
/// place, where Highway's fused one on AVX2 reaches 1.03). Below that the result runs through the subnormals, within
/// 0.75 of the smallest, and below -104 it is 0.
template <typename D, typename V = hn::Vec<D>>
HWY_INLINE V exp (D d, V x)
{
    const hn::RebindToSigned<D> di;
    using Integers = hn::Vec<decltype (di)>;

    // x = q ln 2 + r, with q rounded to the nearest integer and r in [-ln 2 / 2, ln 2 / 2].
    const V half = hn::Or (hn::Set (d, 0.5f), hn::And (x, hn::Set (d, -0.0f)));
    const Integers q = hn::ConvertTo (di, x * hn::Set (d, 1.442695040888963407359924681f) + half);
    const V qf = hn::ConvertTo (d, q);
    V r = qf * hn::Set (d, -0.693145751953125f) + x;
    r = qf * hn::Set (d, -1.428606765330187045e-6f) + r;

    // e^r - 1 - r, over r^2.
    const V r2 = r * r;
    const V r4 = r2 * r2;
    const V poly = r4 * (hn::Set (d, 0.000198527617612853646278381f) * r + hn::Set (d, 0.00139304355252534151077271f))
                   + (r2 * (hn::Set (d, 0.00833336077630519866943359f) * r + hn::Set (d, 0.0416664853692054748535156f))
                      + (hn::Set (d, 0.166666671633720397949219f) * r + hn::Set (d, 0.5f)));
    const V expR = poly * r2 + r + hn::Set (d, 1.0f);

    // Times 2^q, in two halves, so that neither power overflows.
    const auto powerOf2 = [d, di] (Integers n) HWY_ATTR
    { return hn::BitCast (d, hn::ShiftLeft<23> (n + hn::Set (di, 0x7f))); };
    const Integers qHalf = hn::ShiftRight<1> (q);
    const V y = expR * powerOf2 (qHalf) * powerOf2 (q - qHalf);
    return hn::IfThenElseZero (x >= hn::Set (d, -104.0f), y);
}
} // namespace QP::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif
