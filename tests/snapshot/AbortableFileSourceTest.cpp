// The abortable AVI source on its own: its one pin, the stream type it offers, and its reader's
// answers (bytes, the end of the file, queued requests, a flush and the abort).
#include <gtest/gtest.h>

#include <atomic>
#include <numeric>

#include "ComApartment.h"
#include "ComPtr.h"
#include "SnapTestFiles.h"
#include "snapshot/AbortableFileSource.h"

namespace {

constexpr LONGLONG kUnitsPerByte = 10000000;

class AbortableFileSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_bytes.resize(1000);
        std::iota(m_bytes.begin(), m_bytes.end(), uint8_t(0));
        ASSERT_EQ(S_OK,
                  AbortableFileSource::Create(m_files.Write(L"bytes.avi", m_bytes).c_str(), m_pAbort, &m_pFilter));
        ComPtr<IEnumPins> pEnum;
        ASSERT_EQ(S_OK, m_pFilter->EnumPins(&pEnum));
        ASSERT_EQ(S_OK, pEnum->Next(1, &m_pPin, nullptr));
        ComPtr<IPin> pSecond;
        EXPECT_EQ(S_FALSE, pEnum->Next(1, &pSecond, nullptr));
        ASSERT_EQ(S_OK, m_pPin->QueryInterface(IID_IAsyncReader, m_pReader.AsVoid()));
    }

    std::vector<uint8_t> Bytes(size_t from, size_t count) const {
        return std::vector<uint8_t>(m_bytes.begin() + from, m_bytes.begin() + from + count);
    }

    ComApartment m_com{COINIT_MULTITHREADED};
    SnapTestFiles m_files;
    std::vector<uint8_t> m_bytes;
    AbortFlag m_pAbort = std::make_shared<std::atomic<bool>>(false);
    ComPtr<IBaseFilter> m_pFilter;
    ComPtr<IPin> m_pPin;
    ComPtr<IAsyncReader> m_pReader;
};

}  // namespace

TEST_F(AbortableFileSourceTest, OffersTheFileAsAnAviStreamOnOneOutputPin) {
    PIN_DIRECTION direction;
    ASSERT_EQ(S_OK, m_pPin->QueryDirection(&direction));
    EXPECT_EQ(PINDIR_OUTPUT, direction);
    ComPtr<IEnumMediaTypes> pTypes;
    ASSERT_EQ(S_OK, m_pPin->EnumMediaTypes(&pTypes));
    AM_MEDIA_TYPE* pmt = nullptr;
    ASSERT_EQ(S_OK, pTypes->Next(1, &pmt, nullptr));
    EXPECT_EQ(MEDIATYPE_Stream, pmt->majortype);
    EXPECT_EQ(MEDIASUBTYPE_Avi, pmt->subtype);
    EXPECT_EQ(nullptr, pmt->pbFormat);
    ::CoTaskMemFree(pmt);
    EXPECT_EQ(S_FALSE, pTypes->Next(1, &pmt, nullptr));
    AM_MEDIA_TYPE video = {};
    video.majortype = MEDIATYPE_Video;
    EXPECT_EQ(S_FALSE, m_pPin->QueryAccept(&video));
    ComPtr<IPin> pPeer;
    EXPECT_EQ(VFW_E_NOT_CONNECTED, m_pPin->ConnectedTo(&pPeer));
}

TEST_F(AbortableFileSourceTest, ReadsTheFileUntilAborted) {
    LONGLONG llTotal = 0, llAvailable = 0;
    ASSERT_EQ(S_OK, m_pReader->Length(&llTotal, &llAvailable));
    EXPECT_EQ(1000, llTotal);
    EXPECT_EQ(1000, llAvailable);
    struct Case {
        const char* pszName;
        LONGLONG llPosition;
        LONG lLength;
        HRESULT hr;
        size_t nBytes;  // how many of them arrive
    } const cases[] = {
        {"the start", 0, 16, S_OK, 16},
        {"the middle", 500, 100, S_OK, 100},
        {"up to the end", 990, 10, S_OK, 10},
        {"past the end", 995, 10, S_FALSE, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::vector<uint8_t> buffer(size_t(c.lLength), 0xEE);
        EXPECT_EQ(c.hr, m_pReader->SyncRead(c.llPosition, c.lLength, buffer.data()));
        buffer.resize(c.nBytes);
        EXPECT_EQ(Bytes(size_t(c.llPosition), c.nBytes), buffer);
    }
    *m_pAbort = true;
    uint8_t byte = 0;
    EXPECT_EQ(E_ABORT, m_pReader->SyncRead(0, 1, &byte));
}

TEST_F(AbortableFileSourceTest, QueuedRequestsAreServedInOrderUntilAFlush) {
    ALLOCATOR_PROPERTIES wanted = {2, 64, 1, 0};
    ComPtr<IMemAllocator> pAllocator;
    ASSERT_EQ(S_OK, m_pReader->RequestAllocator(nullptr, &wanted, &pAllocator));
    ASSERT_EQ(S_OK, pAllocator->Commit());
    ComPtr<IMediaSample> pFirst, pSecond;
    ASSERT_EQ(S_OK, pAllocator->GetBuffer(&pFirst, nullptr, nullptr, 0));
    ASSERT_EQ(S_OK, pAllocator->GetBuffer(&pSecond, nullptr, nullptr, 0));
    REFERENCE_TIME tFirst[2] = {8 * kUnitsPerByte, 24 * kUnitsPerByte};
    REFERENCE_TIME tSecond[2] = {100 * kUnitsPerByte, 164 * kUnitsPerByte};
    pFirst->SetTime(&tFirst[0], &tFirst[1]);
    pSecond->SetTime(&tSecond[0], &tSecond[1]);
    ASSERT_EQ(S_OK, m_pReader->Request(pFirst.Get(), 1));
    ASSERT_EQ(S_OK, m_pReader->Request(pSecond.Get(), 2));
    for (const auto& expected :
         {std::make_pair(DWORD_PTR(1), Bytes(8, 16)), std::make_pair(DWORD_PTR(2), Bytes(100, 64))}) {
        IMediaSample* pSample = nullptr;
        DWORD_PTR dwUser = 0;
        ASSERT_EQ(S_OK, m_pReader->WaitForNext(0, &pSample, &dwUser));
        EXPECT_EQ(expected.first, dwUser);
        BYTE* pBits = nullptr;
        pSample->GetPointer(&pBits);
        EXPECT_EQ(expected.second, std::vector<uint8_t>(pBits, pBits + pSample->GetActualDataLength()));
        pSample->Release();
    }
    IMediaSample* pSample = nullptr;
    DWORD_PTR dwUser = 0;
    EXPECT_EQ(VFW_E_TIMEOUT, m_pReader->WaitForNext(0, &pSample, &dwUser));
    ASSERT_EQ(S_OK, m_pReader->BeginFlush());
    EXPECT_EQ(VFW_E_WRONG_STATE, m_pReader->Request(pFirst.Get(), 3));
    EXPECT_EQ(VFW_E_WRONG_STATE, m_pReader->WaitForNext(INFINITE, &pSample, &dwUser));
    ASSERT_EQ(S_OK, m_pReader->EndFlush());
    EXPECT_EQ(S_OK, m_pReader->Request(pFirst.Get(), 4));
    pAllocator->Decommit();
}
