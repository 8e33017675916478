#pragma once

class QPAudioKernel;
class QPPluginProcessor;

namespace QPSelector
{
/// The kinds of bus in the host module.
enum class BusKind
{
    speakers, ///< Beds and composites.
    objects
};

/// The selector's edits of the kernel's routing. None is undoable. Message thread; a change of a selection takes the
/// kernel's lock, so that it never lands inside a chunk, and publishes the display state under it, so that the next
/// edit and the editor see the new counts with or without audio.
class Routing
{
public:
    explicit Routing (QPPluginProcessor&);

    /// While the selections are linked, each of these two changes the other's as well. Neither switches the last
    /// detector input off.
    void selectInput (int channel, bool selected) const;
    void selectDetectorInput (int channel, bool selected) const;

    /// An external side chain cannot be linked. Linking copies neither selection to the other.
    void setLinked (bool linked) const;

    /// These four ignore the link, and may leave nothing selected.
    void selectAllInputs() const;
    void selectAllDetectorInputs() const;
    void deselectInputs (BusKind) const;
    void deselectDetectorInputs (BusKind) const;

    /// Within the mixer's range, whatever the kernel holds.
    float getDetectorGainDb (int channel) const;
    void setDetectorGainDb (int channel, float gainDb) const;
    void resetDetectorGains() const;

private:
    int getNumInputs() const;
    int getNumDetectorInputs() const;

    QPPluginProcessor& processor;
    QPAudioKernel& kernel;
};
} // namespace QPSelector
