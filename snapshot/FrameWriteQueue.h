// Writes snapshot frames as JPEG files on threads of its own, so that colour conversion and
// encoding (the slowest steps of a snapshot) overlap decoding and each other. A frame is copied
// when queued, in the layout it arrives in; the writers turn decoder frames into RGB24. Frames
// waiting, frames being converted or written and the writers' own buffers stay within 64 MB, and
// the writers are as many as the machine has cores and that much memory allows with two frames
// waiting. One thread at a time pushes (in a snapshot, the graph's streaming thread); the owner
// that made the queue calls Finish, or destroys it, only once the last Push has returned.
#pragma once
#include <windows.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "CString.h"
#include "Rgb24Converter.h"

class FrameWriteQueue {
public:
    // Frames of nWidth x nHeight (bottom-up RGB24 rows); with pDecoded, frames arrive in that
    // converter's layout instead and are converted by the writers (the converter is copied).
    FrameWriteQueue(int nWidth, int nHeight, const Rgb24Converter* pDecoded = nullptr);
    ~FrameWriteQueue();
    FrameWriteQueue(const FrameWriteQueue&) = delete;
    FrameWriteQueue& operator=(const FrameWriteQueue&) = delete;

    // Queues one frame for pszPath; waits while the queue is full. Written at once on the
    // calling thread when no writer thread runs or the copy cannot be made.
    void Push(LPCWSTR pszPath, const BYTE* pBits, long nBytes);
    // Returns when every queued frame is written; the writer threads have ended.
    void Finish();

    size_t WriterCount() const { return m_threads.size(); }

private:
    struct Job {
        CString strPath;
        std::vector<BYTE> bits;
    };
    void StartWriters(size_t nFrameBytes, size_t nWorkBytes);
    void WriterLoop();
    // Converts when needed (into work, sized as needed) and writes; FALSE when not written.
    BOOL Write(LPCWSTR pszPath, const BYTE* pBits, size_t nBytes, std::vector<BYTE>& work) const;
    // A decoder frame into work, sized as needed; false when the sample is too small.
    bool Convert(const BYTE* pBits, size_t nBytes, std::vector<BYTE>& work) const;
    BOOL WriteConverted(LPCWSTR pszPath, bool bConverted, const std::vector<BYTE>& work) const;
    // A frame's bytes no longer held: its buffer is kept for the next frame.
    void Release(std::vector<BYTE>& bits);

    // Set by the constructor, read by every thread.
    const int m_nWidth;
    const int m_nHeight;
    const bool m_bDecoded;
    const Rgb24Converter m_converter;
    size_t m_nMaxBytesHeld = 0;  // of frames queued and being written

    // Guards the jobs, the spares, the bytes held and the closing, shared by the pusher and the writers.
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_space;
    std::deque<Job> m_jobs;
    // Buffers of written frames, reused for the next ones: no allocation (and no fresh pages)
    // per frame once the queue has filled.
    std::vector<std::vector<BYTE>> m_spare;
    size_t m_nBytesHeld = 0;
    bool m_bClosing = false;
    std::vector<BYTE> m_callerWork;  // conversions on the pushing thread, its alone
    // Started by the constructor and joined by Finish, both on the owner's thread.
    std::vector<std::thread> m_threads;
};
