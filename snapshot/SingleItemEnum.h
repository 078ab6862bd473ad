// An enumerator over one item: the one pin of a filter, the one media type of a pin. Items
// says what the item is and how a copy of it is handed out:
//   Held, Out                            the item as kept, and as the caller receives it
//   static const IID& Iid();             the enumerator's interface
//   static void Hold(Held) / Drop(Held)  taken and let go with the enumerator
//   static bool HandOut(Held, Out* out)  a copy for the caller, false when none could be made
#pragma once
#include <windows.h>

#include <new>

template <class Interface, class Items>
class SingleItemEnum final : public Interface {
public:
    using Item = typename Items::Held;

    // Made holding one reference, its maker's.
    explicit SingleItemEnum(Item item, ULONG nPosition = 0) : m_item(item), m_nPosition(nPosition) {
        Items::Hold(m_item);
    }

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, Items::Iid())) {
            *ppv = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ULONG(::InterlockedIncrement(&m_cRef)); }

    STDMETHODIMP_(ULONG) Release() override {
        const LONG nRef = ::InterlockedDecrement(&m_cRef);
        if (nRef == 0) delete this;
        return ULONG(nRef);
    }

    STDMETHODIMP Next(ULONG nCount, typename Items::Out* pItems, ULONG* pnFetched) override {
        if (!pItems || (nCount > 1 && !pnFetched)) return E_POINTER;
        ULONG nFetched = 0;
        if (nCount > 0 && m_nPosition == 0) {
            if (!Items::HandOut(m_item, &pItems[0])) return E_OUTOFMEMORY;
            m_nPosition = 1;
            nFetched = 1;
        }
        if (pnFetched) *pnFetched = nFetched;
        return nFetched == nCount ? S_OK : S_FALSE;
    }

    STDMETHODIMP Skip(ULONG nCount) override {
        const ULONG nLeft = 1 - m_nPosition;
        m_nPosition = nCount >= nLeft ? 1 : m_nPosition + nCount;
        return nCount <= nLeft ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override {
        m_nPosition = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(Interface** ppEnum) override {
        if (!ppEnum) return E_POINTER;
        *ppEnum = new (std::nothrow) SingleItemEnum(m_item, m_nPosition);
        return *ppEnum ? S_OK : E_OUTOFMEMORY;
    }

private:
    ~SingleItemEnum() { Items::Drop(m_item); }

    volatile LONG m_cRef = 1;
    Item m_item;
    ULONG m_nPosition;
};
