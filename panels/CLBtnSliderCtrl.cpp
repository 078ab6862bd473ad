#include "CLBtnSliderCtrl.h"

#include <climits>

// Last: its SubclassWindow macro would rename the framework's member.
#include <windowsx.h>

namespace {

// Below this many pixels per step the hand cursor shows that a click lands exactly.
const float kHandCursorPixelsPerStep = 5.0f;

// g++ keeps x87 intermediates in extended precision even across a cast to float; a store to
// memory rounds to single precision, which decides the halves of the position rule.
float Single(double value) {
    volatile float rounded = static_cast<float>(value);
    return rounded;
}

// Halves away from zero; a point far outside a long range saturates instead of overflowing.
int RoundAwayFromZero(float t) {
    double rounded = t >= 0 ? t + 0.5 : t - 0.5;
    if (rounded >= INT_MAX) return INT_MAX;
    if (rounded <= INT_MIN) return INT_MIN;
    return static_cast<int>(rounded);
}

}  // namespace

const fw::MessageRow<CLBtnSliderCtrl> CLBtnSliderCtrl::kMessages[] = {
    fw::OnPoint(WM_LBUTTONDOWN, fw::Coords::Signed, &CLBtnSliderCtrl::OnLButtonDown),
    fw::OnPoint(WM_LBUTTONUP, fw::Coords::Signed, &CLBtnSliderCtrl::OnLButtonUp),
    fw::OnPoint(WM_MOUSEMOVE, fw::Coords::Signed, &CLBtnSliderCtrl::OnMouseMove),
    fw::OnMessage(WM_SETCURSOR, &CLBtnSliderCtrl::OnSetCursor),
};

BOOL CLBtnSliderCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return fw::Dispatch(this, kMessages, message, wParam, lParam, pResult) ||
           CSliderCtrl::OnWndMsg(message, wParam, lParam, pResult);
}

CLBtnSliderCtrl::CLBtnSliderCtrl() : m_hCursor(::LoadCursorW(nullptr, IDC_HAND)) {}

void CLBtnSliderCtrl::GetChannelExtent(int& nStart, int& nEnd) const {
    RECT rc;
    GetChannelRect(&rc);
    // Windows' trackbar reports a vertical channel as if it were horizontal, with its extent in
    // left..right; Wine's reports it as drawn. The channel is long along the axis either way.
    if (IsVertical() && rc.bottom - rc.top > rc.right - rc.left) {
        nStart = rc.top;
        nEnd = rc.bottom;
    } else {
        nStart = rc.left;
        nEnd = rc.right;
    }
}

int CLBtnSliderCtrl::SetPosFromPoint(POINT pt) {
    const int nMin = GetRangeMin();
    const int nRange = GetRangeMax() - nMin;
    int nChannelStart;
    int nChannelEnd;
    GetChannelExtent(nChannelStart, nChannelEnd);
    RECT rcThumb;
    GetThumbRect(&rcThumb);
    const bool bVertical = IsVertical();
    const int nAlong = bVertical ? pt.y : pt.x;
    const int nThumb = bVertical ? rcThumb.bottom - rcThumb.top : rcThumb.right - rcThumb.left;
    const int nUsable = (nChannelEnd - nChannelStart) - nThumb;
    int t = 0;
    if (nUsable > 0) {
        const float scale = Single(static_cast<double>(nRange) / nUsable);
        const int nOffset = nAlong - nThumb / 2 - nChannelStart;
        t = RoundAwayFromZero(Single(nOffset * scale));
    }
    const int nPos = static_cast<int>(static_cast<long long>(nMin) + t);
    SendMessage(TBM_SETPOS, TRUE, nPos);
    return nPos;
}

void CLBtnSliderCtrl::NotifyParent(int nPos, UINT nSBCode) {
    const int nMin = GetRangeMin();
    const int nMax = GetRangeMax();
    if (nPos < nMin) nPos = nMin;
    if (nPos > nMax) nPos = nMax;
    ::SendMessageW(::GetParent(m_hWnd), IsVertical() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(nSBCode, nPos),
                   reinterpret_cast<LPARAM>(m_hWnd));
}

void CLBtnSliderCtrl::OnLButtonDown(POINT pt) {
    ::SetCapture(m_hWnd);
    m_bDragging = true;
    NotifyParent(SetPosFromPoint(pt), SB_THUMBTRACK);
}

void CLBtnSliderCtrl::OnMouseMove(POINT pt) {
    if (m_bDragging) NotifyParent(SetPosFromPoint(pt), SB_THUMBTRACK);
}

void CLBtnSliderCtrl::OnLButtonUp(POINT pt) {
    m_bDragging = false;
    NotifyParent(SetPosFromPoint(pt), SB_ENDSCROLL);
    ::ReleaseCapture();
}

LRESULT CLBtnSliderCtrl::OnSetCursor(WPARAM, LPARAM) {
    DWORD dwPos = ::GetMessagePos();
    POINT pt = {GET_X_LPARAM(dwPos), GET_Y_LPARAM(dwPos)};
    ScreenToClient(&pt);
    int nChannelStart;
    int nChannelEnd;
    GetChannelExtent(nChannelStart, nChannelEnd);
    RECT rcClient;
    GetClientRect(&rcClient);
    const float pixelsPerStep = Single(static_cast<double>(nChannelEnd - nChannelStart) /
                                       (static_cast<double>(GetRangeMax()) - GetRangeMin() + 1));
    if (pixelsPerStep < kHandCursorPixelsPerStep && (::PtInRect(&rcClient, pt) || m_bDragging)) {
        ::SetCursor(m_hCursor);
        return TRUE;
    }
    return Default();
}
