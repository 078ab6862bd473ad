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

// Controls
#define IDC_CLOSE_PREVIEW 1000
#define IDC_FILENAME      1001
#define IDC_FIT           1002
#define IDC_ZOOM          1003
#define IDC_PREVIOUS      1005
#define IDC_PLAYPAUSE     1006
#define IDC_STOP          1007
#define IDC_NEXT          1008
#define IDC_CROP          1009
#define IDC_COUNTER       1013
#define IDC_SEEK          1019
#define IDC_VOLUME        1020
#define IDC_VIDEO_SPARE   1021
#define IDC_TIME          1023
#define IDC_PANEL_AREA    1025
#define IDC_VIEW_AREA     1026
#define IDC_ZOOM_SLIDER   1027
#define IDC_CROP_APPLY    1031
#define IDC_CROP_CANCEL   1032
#define IDC_VOLUME_SLIDER 1033
#define IDC_SNAP_PROGRESS 1036
#define IDC_SNAP_STATUS   1037
#define IDC_SNAPSHOT      1039
#define IDC_FS_SEEK       1040
#define IDC_FS_EXIT       1041
#define IDC_FS_PREVIOUS   1042
#define IDC_FS_NEXT       1043
#define IDC_FS_PLAY       1044
#define IDC_MUTE          1046
#define IDC_FS_VOLUME     1048
#define IDC_FS_FILENAME   1049
#define IDC_FS_TIME       1050
#define IDC_FS_STOP       1053
#define IDC_FS_SPARE      1058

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
