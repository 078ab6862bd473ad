/* QVPreviewControls.h: the control IDs of the library's windows, as a skin file's per-dialog
   sections name them (1020=Volume_Btn.png,Mute_Btn.png) and as UI automation finds them
   (GetDlgItem). The numbers are stable across versions. Plain C, no other header needed; the
   library's own resources are built from this file. */
#ifndef QVPREVIEWCONTROLS_H
#define QVPREVIEWCONTROLS_H

/* The preview window */
#define IDC_CLOSE_PREVIEW 1000
#define IDC_FILENAME      1001
#define IDC_PANEL_AREA    1025
#define IDC_VIEW_AREA     1026

/* The photo and video panels (IDC_FIT, IDC_PREVIOUS, IDC_NEXT, IDC_COUNTER in both) */
#define IDC_FIT         1002
#define IDC_ZOOM        1003
#define IDC_PREVIOUS    1005
#define IDC_PLAYPAUSE   1006
#define IDC_STOP        1007
#define IDC_NEXT        1008
#define IDC_CROP        1009
#define IDC_COUNTER     1013
#define IDC_SEEK        1019
#define IDC_VOLUME      1020
#define IDC_VIDEO_SPARE 1021
#define IDC_TIME        1023
#define IDC_SNAPSHOT    1039

/* The zoom and volume popups, the crop panel, the snapshot progress */
#define IDC_ZOOM_SLIDER   1027
#define IDC_CROP_APPLY    1031
#define IDC_CROP_CANCEL   1032
#define IDC_VOLUME_SLIDER 1033
#define IDC_SNAP_PROGRESS 1036
#define IDC_SNAP_STATUS   1037
#define IDC_MUTE          1046

/* The full-screen bar (also IDC_COUNTER, IDC_SNAPSHOT and IDC_MUTE) */
#define IDC_FS_SEEK     1040
#define IDC_FS_EXIT     1041
#define IDC_FS_PREVIOUS 1042
#define IDC_FS_NEXT     1043
#define IDC_FS_PLAY     1044
#define IDC_FS_VOLUME   1048
#define IDC_FS_FILENAME 1049
#define IDC_FS_TIME     1050
#define IDC_FS_STOP     1053
#define IDC_FS_SPARE    1058

#endif
