#include "FrameWriteQueue.h"

#include <new>
#include <system_error>

#include "CSnapFrameFiles.h"

namespace {

constexpr size_t kMaxBytesHeld = 64 * 1024 * 1024;
constexpr unsigned kMaxThreads = 8;

}  // namespace

FrameWriteQueue::FrameWriteQueue() {
    unsigned nThreads = std::thread::hardware_concurrency();
    if (nThreads == 0) nThreads = 1;
    if (nThreads > kMaxThreads) nThreads = kMaxThreads;
    try {
        for (unsigned i = 0; i < nThreads; ++i) m_threads.emplace_back(&FrameWriteQueue::WriterLoop, this);
    } catch (const std::system_error&) {
        // Fewer writers, or none: Push then writes on the calling thread.
    }
}

FrameWriteQueue::~FrameWriteQueue() { Finish(); }

void FrameWriteQueue::Push(LPCWSTR pszPath, int nWidth, int nHeight, const BYTE* pBits, long nBytes) {
    const size_t nSize = nBytes > 0 ? size_t(nBytes) : 0;
    if (!m_threads.empty()) {
        try {
            Job job{pszPath, nWidth, nHeight, std::vector<BYTE>(pBits, pBits + nSize)};
            std::unique_lock<std::mutex> lock(m_mutex);
            m_space.wait(lock, [&] { return m_nBytesHeld == 0 || m_nBytesHeld + nSize <= kMaxBytesHeld; });
            m_nBytesHeld += nSize;
            m_jobs.push_back(std::move(job));
            m_work.notify_one();
            return;
        } catch (const std::bad_alloc&) {
        }
    }
    CSnapFrameFiles::WriteFrame(pszPath, nWidth, nHeight, pBits, nBytes);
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

void FrameWriteQueue::WriterLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_work.wait(lock, [&] { return m_bClosing || !m_jobs.empty(); });
            if (m_jobs.empty()) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        try {
            CSnapFrameFiles::WriteFrame(job.strPath, job.nWidth, job.nHeight, job.bits.data(), long(job.bits.size()));
        } catch (...) {
            // Out of memory while naming or encoding: that frame is lost, the others go on.
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_nBytesHeld -= job.bits.size();
        }
        m_space.notify_all();
    }
}
