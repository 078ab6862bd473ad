/*
 * Tracks a drag as a fixed anchor and a moving point, which Rect sorts so that dragging in any
 * direction works; a press counts only between Begin and End.
 */
#include "CropSelection.h"

#include <algorithm>

void CropSelection::Begin() {
    m_bActive = true;
    m_bDragging = false;
    m_ptAnchor = m_ptCurrent = POINT{};
}

void CropSelection::End() {
    m_bActive = false;
    m_bDragging = false;
}

void CropSelection::Press(POINT pt) {
    if (!m_bActive) return;
    m_bDragging = true;
    m_ptAnchor = m_ptCurrent = pt;
}

void CropSelection::Drag(POINT pt) {
    if (m_bDragging) m_ptCurrent = pt;
}

void CropSelection::Release(POINT pt) {
    // Takes the final point first, since Drag ignores points once the flag is cleared.
    Drag(pt);
    m_bDragging = false;
}

RECT CropSelection::Rect() const {
    return RECT{std::min(m_ptAnchor.x, m_ptCurrent.x), std::min(m_ptAnchor.y, m_ptCurrent.y),
                std::max(m_ptAnchor.x, m_ptCurrent.x), std::max(m_ptAnchor.y, m_ptCurrent.y)};
}
