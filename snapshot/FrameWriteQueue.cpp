#include "FrameWriteQueue.h"

#include <algorithm>
#include <new>
#include <system_error>

#include "CSnapFrameFiles.h"

namespace {

constexpr size_t kMaxBytes = 64 * 1024 * 1024;

size_t Rgb24Bytes(int nWidth, int nHeight) {
    if (nWidth <= 0 || nHeight == 0) return 0;
    const size_t nStride = (size_t(nWidth) * 3 + 3) & ~size_t(3);
    return nStride * size_t(nHeight < 0 ? -nHeight : nHeight);
}

}  // namespace

FrameWriteQueue::FrameWriteQueue(int nWidth, int nHeight, const Rgb24Converter* pDecoded)
    : m_nWidth(nWidth),
      m_nHeight(nHeight),
      m_bDecoded(pDecoded != nullptr),
      m_converter(pDecoded ? *pDecoded : Rgb24Converter()) {
    const size_t nFrameBytes = m_bDecoded ? m_converter.InputSize() : Rgb24Bytes(nWidth, nHeight);
    StartWriters(nFrameBytes, m_bDecoded ? m_converter.OutputSize() : 0);
}

FrameWriteQueue::~FrameWriteQueue() { Finish(); }

void FrameWriteQueue::StartWriters(size_t nFrameBytes, size_t nWorkBytes) {
    size_t nWriters = std::max(1u, std::thread::hardware_concurrency());
    // A writer of decoder frames hands its frame back once converted and encodes from its own
    // buffer; a writer of RGB24 frames encodes from the frame it holds. Writers come before
    // frames waiting: an encode takes many times a decode, so two frames waiting keep every
    // writer busy.
    const size_t nPerWriter = std::max<size_t>(1, m_bDecoded ? nWorkBytes : nFrameBytes);
    const size_t nWaiting = 2 * nFrameBytes;
    const size_t nAffordable = nWaiting < kMaxBytes ? (kMaxBytes - nWaiting) / nPerWriter : 1;
    nWriters = std::max<size_t>(1, std::min(nWriters, nAffordable));
    const size_t nEncodeBytes = m_bDecoded ? nWriters * nWorkBytes : 0;
    m_nMaxBytesHeld = nEncodeBytes < kMaxBytes ? kMaxBytes - nEncodeBytes : 0;
    try {
        m_spare.reserve(nFrameBytes > 0 ? m_nMaxBytesHeld / nFrameBytes + 1 : 1);
        for (size_t i = 0; i < nWriters; ++i) m_threads.emplace_back(&FrameWriteQueue::WriterLoop, this);
    } catch (const std::system_error&) {
        // Fewer writers, or none: Push then writes on the calling thread.
    } catch (const std::bad_alloc&) {
    }
}

void FrameWriteQueue::Push(LPCWSTR pszPath, const BYTE* pBits, long nBytes) {
    const size_t nSize = nBytes > 0 ? size_t(nBytes) : 0;
    if (!m_threads.empty()) {
        std::vector<BYTE> buffer;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_space.wait(lock, [&] { return m_nBytesHeld == 0 || m_nBytesHeld + nSize <= m_nMaxBytesHeld; });
            m_nBytesHeld += nSize;
            if (!m_spare.empty()) {
                buffer = std::move(m_spare.back());
                m_spare.pop_back();
            }
        }
        try {
            // Copied outside the lock: the writers go on meanwhile.
            buffer.assign(pBits, pBits + nSize);
            Job job{pszPath, std::move(buffer)};
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(std::move(job));
            m_work.notify_one();
            return;
        } catch (const std::bad_alloc&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_nBytesHeld -= nSize;
        }
    }
    try {
        Write(pszPath, pBits, nSize, m_callerWork);
    } catch (const std::bad_alloc&) {
        // No memory to convert or name the frame: it is lost, the others go on.
    }
}

void FrameWriteQueue::Finish() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bClosing = true;
    }
    m_work.notify_all();
    for (std::thread& t : m_threads) t.join();
    m_threads.clear();
}

BOOL FrameWriteQueue::Write(LPCWSTR pszPath, const BYTE* pBits, size_t nBytes, std::vector<BYTE>& work) const {
    if (!m_bDecoded) return CSnapFrameFiles::WriteFrame(pszPath, m_nWidth, m_nHeight, pBits, long(nBytes));
    return WriteConverted(pszPath, Convert(pBits, nBytes, work), work);
}

bool FrameWriteQueue::Convert(const BYTE* pBits, size_t nBytes, std::vector<BYTE>& work) const {
    work.resize(m_converter.OutputSize());
    return m_converter.ConvertInto(pBits, nBytes, work.data());
}

BOOL FrameWriteQueue::WriteConverted(LPCWSTR pszPath, bool bConverted, const std::vector<BYTE>& work) const {
    // A sample too small for its layout is written as no bytes: the write fails and leaves no file.
    return CSnapFrameFiles::WriteFrame(pszPath, m_nWidth, m_nHeight, work.data(), bConverted ? long(work.size()) : 0);
}

void FrameWriteQueue::Release(std::vector<BYTE>& bits) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nBytesHeld -= bits.size();
        // Within the room reserved at the start: a spare never outnumbers the frames held.
        if (m_spare.size() < m_spare.capacity()) m_spare.push_back(std::move(bits));
    }
    m_space.notify_all();
}

void FrameWriteQueue::WriterLoop() {
    std::vector<BYTE> work;
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_work.wait(lock, [&] { return m_bClosing || !m_jobs.empty(); });
            if (m_jobs.empty()) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        bool bReleased = false;
        try {
            if (m_bDecoded) {
                const bool bConverted = Convert(job.bits.data(), job.bits.size(), work);
                // The frame goes back to the queue before the encode, the longest step.
                Release(job.bits);
                bReleased = true;
                WriteConverted(job.strPath, bConverted, work);
            } else {
                Write(job.strPath, job.bits.data(), job.bits.size(), work);
            }
        } catch (...) {
            // Out of memory while converting, naming or encoding: that frame is lost, the others go on.
        }
        if (!bReleased) Release(job.bits);
    }
}
