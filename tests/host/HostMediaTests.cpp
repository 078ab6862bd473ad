// Loading photos and videos through the exports: the engine call sequences, the fit decision
// against the drawing area, the recorded scale, and the loads that fail.
#include <gtest/gtest.h>

#include "ExpectedCalls.h"
#include "HostFixture.h"

// Each test opens a preview window, scripts the engine double's answers, loads files through the
// exports and compares the double's call log with an expected table. The log is emptied before
// each load, by ClearLog or by resetting the double, so a comparison sees that load's calls alone.
// The window lives through all cases of a test, so its state carries over from one case to the
// next. Calls turns a table into the expected log lines for a path, with the fit flag and the zoom
// value where the table needs them.
TEST_F(HostFixture, PhotoAndVideoLoadsCallTheEngineInOrderAndNameThePreviewAsDrain) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    Listen(h);
    // The double's picture, 640 x 480, is taller than the drawing area: it opens fitted.
    ASSERT_LT(DrawingArea(h).cy, 480);
    struct Case {
        const wchar_t* file;
        const CallTable& calls;
        int bThumbnail;
        int nStatus;
    };
    // Row order matters: the first photo finds a window in which nothing has played, while the
    // last one follows a clip that left the state at playing. The thumbnail flag changes the calls
    // for a video only; a photo loads by the same table with or without it.
    const Case cases[] = {
        {L"Holiday.JPG", kPhotoLoad, 0, PV_STATUS_STOPPED},
        {L"clip.MPEG", kVideoLoad, 0, PV_STATUS_PLAYING},
        {L"clip.wmv", kThumbnailLoad, 1, PV_STATUS_PLAYING},
        {L"Holiday.png", kPhotoLoad, 1, PV_STATUS_PLAYING},  // a photo keeps the play state
    };
    for (const Case& c : cases) {
        std::wstring path = MediaFile(c.file);
        SCOPED_TRACE(testing::Message() << path.c_str());
        ClearLog();
        events.clear();
        Engine().Reset();
        ASSERT_EQ(api.LoadFile(h, path.c_str(), c.bThumbnail), 1);
        EXPECT_EQ(Log(), Calls(c.calls, path, 1));
        EXPECT_EQ(Engine().Drain(), h);
        EXPECT_EQ(api.GetSizePercent(h), 100);
        EXPECT_EQ(api.GetStatus(h), c.nStatus);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].nEvent, PV_EVENT_FILELOADED);
        // The parameter is the address of a PV_FILEPOSITION that the host may fill in during the
        // callback, so it must not be null.
        EXPECT_NE(events[0].pParam, 0);
        EXPECT_EQ(events[0].nParam, 0);
        EXPECT_EQ(events[0].pUserData, this);
    }
}

TEST_F(HostFixture, ExtensionAloneDecidesPhotoVideoOrNothing) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    struct Case {
        const wchar_t* file;
        const wchar_t* engineLoad;  // nullptr: not loaded at all
        bool bVideo;
    };
    // Case does not matter, and only what follows the last dot of the file name counts: a.jpg.txt
    // is no photo, "a." has an empty extension, and the dot in the folder name photos.jpg lends
    // README none.
    const Case cases[] = {
        {L"a.bmp", L"LoadFile", false},    {L"Holiday.JPG", L"LoadFile", false},
        {L"a.jpeg", L"LoadFile", false},   {L"a.PNG", L"LoadFile", false},
        {L"a.tif", L"LoadFile", false},    {L"a.Tiff", L"LoadFile", false},
        {L"a.wmv", L"LoadFile", true},     {L"a.AVI", L"LoadFile", true},
        {L"clip.MPEG", L"LoadFile", true}, {L"a.asf", L"LoadFile", true},
        {L"a.mpg", L"LoadFile", true},     {L"clip.mp4", nullptr, false},
        {L"README", nullptr, false},       {L"a.jpg.txt", nullptr, false},
        {L"a.", nullptr, false},           {L"photos.jpg\\README", nullptr, false},
    };
    CreateDirectoryW(stage.PathOf(L"photos.jpg").c_str(), nullptr);
    for (const Case& c : cases) {
        std::wstring path = MediaFile(c.file);
        SCOPED_TRACE(testing::Message() << path.c_str());
        ClearLog();
        int nResult = api.LoadFile(h, path.c_str(), 0);
        std::vector<std::wstring> log = Log();
        if (!c.engineLoad) {
            EXPECT_EQ(nResult, 0);
            // A file of unknown type still unloads the current one, and the engine is asked for
            // nothing more.
            EXPECT_EQ(log, std::vector<std::wstring>{L"UnloadFile(1)"});
            continue;
        }
        EXPECT_EQ(nResult, 1);
        EXPECT_EQ(Only(log, {L"LoadFile"}), std::vector<std::wstring>{L"LoadFile(" + Quote(path) + L", 1, 1)"});
        // The engine's LoadFile looks the same for both media types, so the length query and the
        // Play call are what tell a video from a photo here.
        EXPECT_EQ(Only(log, {L"GetFrameCount"}).size(), c.bVideo ? 1u : 0u);
        EXPECT_EQ(Only(log, {L"Play"}).size(), c.bVideo ? 1u : 0u);
    }
}

TEST_F(HostFixture, PictureLargerThanTheDrawingAreaInEitherDirectionOpensFitted) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    SIZE area = DrawingArea(h);
    // The "smaller" case takes one pixel off each side and must still be a real size, distinct
    // from the 1 x 1 case.
    ASSERT_GT(area.cx, 2);
    ASSERT_GT(area.cy, 2);
    struct Case {
        const char* name;
        int cx, cy;
        int nFit;
    };
    // Only strictly larger counts, and one direction is enough: in an area of 400 x 300, a picture
    // of 401 x 300 is fitted and one of 400 x 300 is not.
    const Case cases[] = {
        {"exactly as large", area.cx, area.cy, 0},
        {"1 pixel wider", area.cx + 1, area.cy, 1},
        {"1 pixel taller", area.cx, area.cy + 1, 1},
        {"smaller", area.cx - 1, area.cy - 1, 0},
        {"1 x 1", 1, 1, 0},
    };
    for (const CallTable* pCalls : {&kPhotoLoad, &kVideoLoad}) {
        std::wstring path = MediaFile(pCalls == &kPhotoLoad ? L"Holiday.JPG" : L"clip.MPEG");
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " " << path.c_str());
            // The engine packs the size into one number, width in the low word and height in the
            // high word.
            Engine().SetResult("GetResolution", MAKELONG(c.cx, c.cy));
            ClearLog();
            ASSERT_EQ(api.LoadFile(h, path.c_str(), 0), 1);
            EXPECT_EQ(Log(), Calls(*pCalls, path, c.nFit));
        }
    }
}

TEST_F(HostFixture, EngineScaleIsRecordedWithinTenToThreeHundredWithACorrectingZoom) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    ASSERT_LT(DrawingArea(h).cy, 480);  // the double's picture opens fitted
    struct Case {
        int nEngineScale;
        int nRecorded;
        int nZoom;  // 0: no Zoom call
    };
    // A scale outside the limits is recorded at the nearer limit, and the engine is zoomed to that
    // same value so that both agree: 350 records 300 and calls Zoom with 300, while 300 itself
    // needs no call. A failed query, -1, counts as below 10.
    const Case cases[] = {
        {5, 10, 10},   {9, 10, 10},     {10, 10, 0},     {100, 100, 0},
        {300, 300, 0}, {301, 300, 300}, {350, 300, 300}, {-1, 10, 10},
    };
    struct Media {
        const wchar_t* file;
        const CallTable& calls;
        const CallTable& zoomed;
    } const media[] = {{L"Holiday.JPG", kPhotoLoad, kPhotoLoadZoomed}, {L"clip.MPEG", kVideoLoad, kVideoLoadZoomed}};
    for (const Media& m : media) {
        std::wstring path = MediaFile(m.file);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.nEngineScale << " " << path.c_str());
            Engine().SetResult("GetImageSizePercent", c.nEngineScale);
            ClearLog();
            ASSERT_EQ(api.LoadFile(h, path.c_str(), 0), 1);
            EXPECT_EQ(Log(), Calls(c.nZoom ? m.zoomed : m.calls, path, 1, c.nZoom));
            EXPECT_EQ(api.GetSizePercent(h), c.nRecorded);
        }
    }
}

TEST_F(HostFixture, UnknownPictureSizeSkipsFitAndScaleAndRecordsZero) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    // Both no size and a failed query mean unknown. The -1 has to be caught before it is unpacked,
    // since its two halves would read as a width and a height.
    for (int nResolution : {0, -1}) {
        struct Media {
            const wchar_t* file;
            int bThumbnail;
            const CallTable& calls;
        } const media[] = {{L"Holiday.JPG", 0, kPhotoLoadWithoutSize},
                           {L"clip.MPEG", 0, kVideoLoadWithoutSize},
                           {L"clip.MPEG", 1, kThumbnailLoadWithoutSize}};
        for (const Media& m : media) {
            std::wstring path = MediaFile(m.file);
            SCOPED_TRACE(testing::Message() << nResolution << " " << path.c_str() << " thumbnail " << m.bThumbnail);
            Engine().SetResult("GetResolution", nResolution);
            ClearLog();
            ASSERT_EQ(api.LoadFile(h, path.c_str(), m.bThumbnail), 1);
            EXPECT_EQ(Log(), Calls(m.calls, path));
            EXPECT_EQ(api.GetSizePercent(h), 0);
            // Even without a size the engine must learn which window takes its messages.
            EXPECT_EQ(Engine().Drain(), h);
        }
    }
}

TEST_F(HostFixture, LoadsThatTheEngineRefusesReturnFalseAfterUnloadingAndRaiseNoEvent) {
    HWND h = CreatePreview();
    ASSERT_NE(h, nullptr);
    Listen(h);
    struct Case {
        const wchar_t* file;
        int bThumbnail;
        const char* refusing;
        const wchar_t* load;
    };
    const Case cases[] = {
        {L"Holiday.JPG", 0, "LoadFile", L"LoadFile"},
        {L"clip.MPEG", 0, "LoadFile", L"LoadFile"},
        {L"clip.avi", 1, "LoadFileThumbnail", L"LoadFileThumbnail"},
    };
    for (const Case& c : cases) {
        std::wstring path = MediaFile(c.file);
        SCOPED_TRACE(testing::Message() << path.c_str() << " " << c.bThumbnail);
        // The reset drops the refusal scripted for the case before, so the thumbnail case fails
        // through LoadFileThumbnail alone. It also empties the log.
        Engine().Reset();
        Engine().SetResult(c.refusing, -1);
        events.clear();
        EXPECT_EQ(api.LoadFile(h, path.c_str(), c.bThumbnail), 0);
        // The whole log is compared: the old file goes first, and after the refused load no
        // further engine call follows.
        EXPECT_EQ(Log(), (std::vector<std::wstring>{L"UnloadFile(1)",
                                                    std::wstring(c.load) + L"(" + Quote(path) + L", 1, 1)"}));
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(api.GetStatus(h), PV_STATUS_STOPPED);
    }
}
