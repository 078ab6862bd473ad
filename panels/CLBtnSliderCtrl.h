// A trackbar that jumps to the point pressed with the left button and follows the mouse while the
// button is held, reporting every move to its parent as an ordinary scroll notification.
#pragma once
#include "CSliderCtrl.h"
#include "MessageTable.h"

class CLBtnSliderCtrl : public CSliderCtrl {
public:
    CLBtnSliderCtrl();

    // Maps a client point to a position, moves the thumb there and returns the position as
    // computed, before it is clamped to the range.
    int SetPosFromPoint(POINT pt);
    // Clamps nPos to the range and sends WM_HSCROLL or WM_VSCROLL with nSBCode to the parent.
    void NotifyParent(int nPos, UINT nSBCode);

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static const fw::MessageRow<CLBtnSliderCtrl> kMessages[];

    // The mouse never reaches the trackbar's own paging and thumb tracking.
    void OnLButtonDown(POINT pt);
    void OnLButtonUp(POINT pt);
    void OnMouseMove(POINT pt);
    LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
    bool IsVertical() const { return (GetStyle() & TBS_VERT) != 0; }
    // The channel's start and end along the slider's axis.
    void GetChannelExtent(int& nStart, int& nEnd) const;

    bool m_bDragging = false;
    // The shared system hand cursor: never destroyed.
    HCURSOR m_hCursor;
};
