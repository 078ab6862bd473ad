/*
 * Gives numeric ids to the test dialogs, from 201, and to their controls, from 301.
 */
#pragma once
#define IDD_TEST_CHILD     201
#define IDD_TEST_MODAL     202
#define IDD_TEST_PLAIN     203
#define IDC_TEST_BUTTON    301
#define IDC_TEST_LABEL     302
#define IDC_TEST_SLIDER    303
#define IDC_TEST_FILL      304
#define IDC_TEST_CORNER    305
#define IDC_TEST_WIDE      306
#define IDC_TEST_FIXED     307
