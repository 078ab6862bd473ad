#pragma once
#include <vector>

class CPtrArray {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    void* GetAt(int nIndex) const { return m_items[nIndex]; }
    void SetAt(int nIndex, void* p) { m_items[nIndex] = p; }
    void* operator[](int nIndex) const { return m_items[nIndex]; }
    int Add(void* p) {
        m_items.push_back(p);
        return GetSize() - 1;
    }
    void RemoveAt(int nIndex, int nCount = 1) {
        m_items.erase(m_items.begin() + nIndex, m_items.begin() + nIndex + nCount);
    }
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<void*> m_items;
};
