// Reads the frames of an MP4/M4V/MOV file's first video track from its own sample tables
// (moov/trak/mdia/minf/stbl): each frame's time from stts and ctts, placed on the file's timeline
// by the track's edit list and mdhd timescale, and the key frames from stss. Every size and count
// is checked against its box and the file, and every loop is bounded by the file's bytes or the
// frame limit, so a damaged or crafted file ends the read with false.
#pragma once
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include "ByteSource.h"

class Mp4SampleTableReader {
public:
    // More frames than this (46 hours at 25 per second) are refused rather than held in memory.
    static constexpr uint32_t kMaxFrames = 1u << 22;

    // pAbort, when given, is looked at before every read: once it is set the read ends with false.
    explicit Mp4SampleTableReader(ByteSource& source, const std::atomic<bool>* pAbort = nullptr)
        : m_source(source), m_pAbort(pAbort) {}

    // False, with empty results, when the file has no movie box, no video track, a box that does
    // not fit in its parent, or video tables that do not fit together; also when aborted or out
    // of memory.
    bool Read();

    // Start of each frame in presentation order, in 100 ns on the file's timeline, ascending.
    // Frames the edit list puts before the start are left out.
    const std::vector<int64_t>& FrameTimes() const { return m_frameTimes; }
    // Frame numbers (presentation order) of the key frames, ascending; every frame when the track
    // lists no sync samples.
    const std::vector<uint32_t>& KeyFrames() const { return m_keyFrames; }
    uint32_t TotalFrames() const { return uint32_t(m_frameTimes.size()); }
    // The results moved out, for a reader that is done.
    std::vector<int64_t> TakeFrameTimes() { return std::move(m_frameTimes); }
    std::vector<uint32_t> TakeKeyFrames() { return std::move(m_keyFrames); }

private:
    struct Box {
        uint32_t type = 0;
        uint64_t payload = 0;  // first byte after the header
        uint64_t end = 0;      // first byte after the box
        uint64_t Size() const { return end - payload; }
    };
    struct Track;
    enum class TrackKind { Other, Video, Bad };
    enum class Entry { Next, Done, Bad };

    bool Aborted() const { return m_pAbort && m_pAbort->load(); }
    bool ReadAt(uint64_t position, void* buffer, size_t count);
    bool ReadBox(uint64_t position, uint64_t end, Box* pBox);
    template <typename Visit>
    bool ForEachChild(const Box& parent, Visit visit);
    bool FindMovie(Box* pMovie);
    bool WalkMovie(const Box& movie);
    TrackKind ReadTrack(const Box& trak, Track* pTrack);
    bool ReadEdits(const Box& elst, Track* pTrack);
    bool ReadSampleCount(const Track& track, uint32_t* pnCount);
    bool ReadDecodeTimes(const Box& stts, std::vector<int64_t>& times);
    bool AddCompositionOffsets(const Box& ctts, std::vector<int64_t>& times);
    bool ReadSyncSamples(const Box& stss, std::vector<uint8_t>& keys);
    template <size_t EntrySize, typename Visit>
    bool ForEachEntry(const Box& table, Visit visit);
    bool BuildFrames(const Track& track, uint32_t nMovieTimescale);
    void Clear();

    ByteSource& m_source;
    const std::atomic<bool>* m_pAbort;
    std::vector<int64_t> m_frameTimes;
    std::vector<uint32_t> m_keyFrames;
    uint32_t m_nBoxesRead = 0;
};
