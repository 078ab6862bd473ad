// Identifiers shared by the resource library (QVPreview.crl) and the code that loads from it.
#pragma once

// Dialog templates
#define IDD_PREVIEW       101
#define IDD_PHOTOCONTROLS 102
#define IDD_VIDEOCONTROLS 103
#define IDD_ZOOM          104
#define IDD_CROP          105
#define IDD_VOLUME        106
#define IDD_SNAP30        107
#define IDD_FULLSCREENBAR 108

// Controls: the SDK states them, so skins and UI automation see the same numbers.
#include "QVPreviewControls.h"

// Strings
#define IDS_MUTE               1
#define IDS_UNMUTE             2
#define IDS_CLOSE_TIP          4
#define IDS_BEST_FIT           5
#define IDS_PREVIOUS           8
#define IDS_NEXT               9
#define IDS_PLAYPAUSE          10
#define IDS_STOP               11
#define IDS_ACTUAL_SIZE        12
#define IDS_SAVE_CROP_QUESTION 13
#define IDS_CROP               14
#define IDS_APPLY_CROP         15
#define IDS_ZOOM               16
#define IDS_CANCEL_CROP_TIP    17
#define IDS_CANCEL             18
#define IDS_SNAPSHOT           19
#define IDS_SNAP_STATUS        20
#define IDS_SNAP_TITLE         21
#define IDS_EXIT_FULLSCREEN    22
#define IDS_VOLUME             23

#include "AnchorFlags.h"
