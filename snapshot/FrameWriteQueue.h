// Writes snapshot frames as JPEG files on a few threads of its own, so that encoding (the
// slowest step of a snapshot) overlaps decoding and other encodings. Frames are copied when
// queued; at most 64 MB of frames wait or are being written at any time.
#pragma once
#include <windows.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "CString.h"

class FrameWriteQueue {
public:
    FrameWriteQueue();
    ~FrameWriteQueue();
    FrameWriteQueue(const FrameWriteQueue&) = delete;
    FrameWriteQueue& operator=(const FrameWriteQueue&) = delete;

    // Queues one bottom-up RGB24 frame for pszPath; waits while the queue is full. Written at
    // once on the calling thread when no writer thread runs or the copy cannot be made.
    void Push(LPCWSTR pszPath, int nWidth, int nHeight, const BYTE* pBits, long nBytes);
    // Returns when every queued frame is written; the writer threads have ended.
    void Finish();

private:
    struct Job {
        CString strPath;
        int nWidth;
        int nHeight;
        std::vector<BYTE> bits;
    };
    void WriterLoop();

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_space;
    std::deque<Job> m_jobs;
    size_t m_nBytesHeld = 0;  // queued and being written
    bool m_bClosing = false;
    std::vector<std::thread> m_threads;
};
