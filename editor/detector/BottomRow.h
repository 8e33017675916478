#pragma once

#include "editor/patterns/Row.h"

// The sections of the bottom row, from left to right: what feeds the detectors, and how they measure.
namespace QPLayout
{
void addSideChainSection (const Row&);
void addSideChainFilterSection (const Row&);
void addTopologySection (const Row&);
void addTimeSection (const Row&);
void addRunningCurve (const Row&);
void addChannelLinkSection (const Row&);

inline bool usesThreeDetectors (const Row& row)
{
    return row.kernel.topology == QPAudioKernel::threeDetectors;
}
} // namespace QPLayout
