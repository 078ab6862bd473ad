/* Anchoring tables for dialogs: a resource of type "ANCHORS" with the template's ID holds pairs of
   16-bit words (control ID, flags); the flags name the edges of the dialog's client area that the
   control keeps its distance to. Plain C so that resource scripts can include it. */
#pragma once
#define RT_QV_ANCHORS L"ANCHORS"
#define ANCHOR_LEFT   0x1
#define ANCHOR_TOP    0x2
#define ANCHOR_RIGHT  0x4
#define ANCHOR_BOTTOM 0x8
