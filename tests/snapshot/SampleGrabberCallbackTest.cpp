// The grabber's callback object: made holding its maker's reference, so that handing it over
// (or failing to) leaves exactly one owner per reference.
#include <gtest/gtest.h>

#include "ComPtr.h"
#include "snapshot/SampleGrabberCallback.h"

TEST(SampleGrabberCallbackTest, StartsWithOneReferenceAndEndsAtTheLast) {
    ComPtr<ISampleGrabberCB> pCallback;
    pCallback.Attach(new SampleGrabberCallback(nullptr));
    // A grabber taking and dropping its own reference.
    EXPECT_EQ(2u, pCallback->AddRef());
    EXPECT_EQ(1u, pCallback->Release());

    struct Case {
        const IID* iid;
        HRESULT hr;
    } cases[] = {{&IID_IUnknown, S_OK}, {&IID_ISampleGrabberCB, S_OK}, {&IID_IBaseFilter, E_NOINTERFACE}};
    for (const Case& c : cases) {
        void* pv = reinterpret_cast<void*>(1);
        EXPECT_EQ(c.hr, pCallback->QueryInterface(*c.iid, &pv));
        if (c.hr == S_OK) {
            EXPECT_EQ(static_cast<IUnknown*>(pCallback.Get()), pv);
            EXPECT_EQ(1u, pCallback->Release());
        } else {
            EXPECT_EQ(nullptr, pv);
        }
    }
    EXPECT_EQ(E_POINTER, pCallback->QueryInterface(IID_IUnknown, nullptr));
    // Without an owner a sample is refused.
    EXPECT_EQ(E_FAIL, pCallback->SampleCB(0, nullptr));
}
