#pragma once

#include "framework/PluginStateDataSource.h"
#include "framework/Signals.h"

#include <atomic>
#include <mutex>

namespace OV
{
class PluginProcessorCommons;

/// The savable state of one instance: the main set, the snapshots (0 is A, 1 is B) and the sources that fill them.
///
/// toXml() and find() may be called on any thread but the audio thread; the rest belongs to the message thread.
/// No lock is held while the sources restore, so the host may call back from there, and save.
class PluginStateHandler : public Receiver
{
public:
    explicit PluginStateHandler (PluginProcessorCommons* owner);
    ~PluginStateHandler() override;

    /// A set that holds nothing but its empty name.
    static ParameterSet newParameterSet();

    void addDataSource (PluginStateDataSource* source);
    void removeDataSource (PluginStateDataSource* source);

    /// Looks in the current snapshot or in the main set.
    ParameterSet::FindResult
    find (bool fromSnapshot, const juce::Identifier& key, const ParameterSet::Path& path = {}) const;

    /// Rebuilds the current snapshot, or the main set, from the sources.
    void capture (bool snapshot);

    /// Hands the current snapshot, or the main set, to the sources.
    void restore (bool snapshot);

    /// Captures and writes every set. During a restore it writes the state that is being restored.
    void toXml (juce::XmlElement& root);

    /// Replaces every set and restores snapshot A, then the main set. A document without sets is ignored. A snapshot
    /// that is missing or holds nothing is made up: A from the current values, any other as a copy of A.
    void restoreFromXml (const juce::XmlElement& root);

    /// These three fade the output to silence and back, and block for 20 ms.
    void switchToSnapshot (int index);
    void copySnapshot (int from, int to);
    void addSnapshot();

    int getCurrentSnapshot() const noexcept { return currentSnapshot; }
    int getNumSnapshots() const;

    Sender<> restoreStarting; ///< Before the sources are handed a set.
    Sender<> xmlRestored;     ///< At the end of restoreFromXml().

private:
    class ScopedRestore;

    void exchangeInSilence (const std::function<void()>& changeSets);
    void captureLocked (bool snapshot);
    PluginStateDataSource* getSource (size_t index);

    PluginProcessorCommons* const processor;

    /// Held for a whole capture. A source takes its own locks inside it.
    std::mutex captureMutex;
    std::vector<PluginStateDataSource*> sources;
    int mainRestores = 0, snapshotRestores = 0; ///< How many are under way.

    /// The sets change under both mutexes and are read under either. This one is a leaf, so that a source may call
    /// find() under a lock of its own.
    mutable std::mutex setsMutex;
    ParameterSet mainSet = newParameterSet();
    std::vector<ParameterSet> snapshots { newParameterSet() };
    std::atomic<int> currentSnapshot { 0 };
};
} // namespace OV
