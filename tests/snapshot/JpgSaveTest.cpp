// The JPEG writer: its encoder lookup, the parameter list it hands the encoder, and the files it
// writes, decoded again.
#include <gtest/gtest.h>

#include "AviFixture.h"
#include "SnapTestFiles.h"
#include "snapshot/CJpgSave.h"
#include "GdiplusSession.h"

namespace {

// Spelled out here so that the encoder lookup is compared with a fixed value and not with its own
// answer.
const CLSID kJpegEncoder = {0x557CF401, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
const GUID kEncoderQuality = {0x1D5BE4B5, 0xFA4A, 0x452D, {0x9C, 0xDD, 0x5D, 0xB3, 0x51, 0x05, 0xE7, 0xEB}};

// The header the frame-extraction dialog passes: a BITMAPINFOHEADER and one zeroed colour entry.
BITMAPINFO FrameInfo(int width, int height, size_t bytes) {
    // Zeroing the whole struct also clears the colour entry and the header fields not set below.
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = width;
    // A positive height in a DIB header means the rows are stored bottom-up.
    bmi.bmiHeader.biHeight = height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    bmi.bmiHeader.biCompression = BI_RGB;
    // Taken from the buffer, since 24-bit DIB rows are padded to 4 bytes: 61 pixels need 183 bytes
    // but occupy 184.
    bmi.bmiHeader.biSizeImage = DWORD(bytes);
    return bmi;
}

class JpgSaveTest : public ::testing::Test {
protected:
    // Declared before m_files, so it is constructed first and destroyed last. GoogleTest builds a
    // new pair for every test.
    GdiplusSession m_gdiplus;
    SnapTestFiles m_files;
};

}  // namespace

TEST_F(JpgSaveTest, ParameterListCarriesTheQuality) {
    // 0 and 100 are the two ends of the encoder's quality scale.
    for (int quality : {0, 75, 90, 100}) {
        SCOPED_TRACE(quality);
        CJpgSave save(quality);
        // The struct is returned by value but its Value pointer leads into save, so save has to
        // outlive params.
        const Gdiplus::EncoderParameters params = save.QualityParameters();
        ASSERT_EQ(1u, params.Count);
        EXPECT_TRUE(IsEqualGUID(kEncoderQuality, params.Parameter[0].Guid));
        EXPECT_EQ(1u, params.Parameter[0].NumberOfValues);
        EXPECT_EQ(ULONG(Gdiplus::EncoderParameterValueTypeLong), params.Parameter[0].Type);
        ASSERT_NE(nullptr, params.Parameter[0].Value);
        EXPECT_EQ(quality, *static_cast<const LONG*>(params.Parameter[0].Value));
        // It points into the object, not at a copy that ends with the call.
        EXPECT_EQ(params.Parameter[0].Value, save.QualityParameters().Parameter[0].Value);
        // Together the two bounds place the pointer inside the object's own bytes, from &save up
        // to but not including &save + 1.
        EXPECT_GE(params.Parameter[0].Value, static_cast<const void*>(&save));
        EXPECT_LT(params.Parameter[0].Value, static_cast<const void*>(&save + 1));
    }
}

// The near misses differ in case alone or stop one letter short, so a comparison that ignores case
// or accepts a prefix would fail here.
TEST_F(JpgSaveTest, FindsEncodersByExactMimeType) {
    struct Case {
        LPCWSTR mime;
        bool found;
    } cases[] = {
        {L"image/jpeg", true},  {L"image/png", true},  {L"IMAGE/JPEG", false},
        {L"image/Jpeg", false}, {L"image/jpe", false}, {L"", false},
    };
    CJpgSave save(90);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mime);
        // Preset to a known value, so that a failed lookup that wrote some encoder's id would
        // show.
        CLSID clsid = GUID_NULL;
        const int index = save.FindEncoderClsid(c.mime, &clsid);
        // Index 0 counts as a find; a negative index alone means that no encoder matched.
        EXPECT_EQ(c.found, index >= 0);
        if (!c.found) {
            EXPECT_TRUE(IsEqualGUID(GUID_NULL, clsid));
        }
    }
    CLSID clsid = GUID_NULL;
    save.FindEncoderClsid(L"image/jpeg", &clsid);
    EXPECT_TRUE(IsEqualGUID(kJpegEncoder, clsid));
}

TEST_F(JpgSaveTest, WritesFramesThatDecodeToTheSamePicture) {
    struct Case {
        int width, height;
        // The number drawn into the picture. It differs in each case, so a file left over from the
        // case before cannot pass for the new one.
        uint32_t frame;
    } cases[] = {{64, 48, 0x1A5}, {640, 480, 77}, {61, 47, 0x2C3}, {333, 17, 0x0F0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        std::vector<uint8_t> bits = AviFixture::FramePixels(c.width, c.height, c.frame);
        BITMAPINFO bmi = FrameInfo(c.width, c.height, bits.size());
        // One path for all the cases: from the second on, SaveFile has to replace the previous
        // picture.
        const std::wstring path = m_files.Path(L"frame.jpg");
        ASSERT_TRUE(CJpgSave(90).SaveFile(path.c_str(), &bmi, bits.data()));
        DecodedImage image;
        ASSERT_TRUE(image.Load(path));
        EXPECT_EQ(c.width, image.width);
        EXPECT_EQ(c.height, image.height);
        // JPEG is lossy, so the pixels are held to a mean difference while the frame number has to
        // come back exactly.
        EXPECT_LT(image.MeanDifference(bits), 8.0);
        EXPECT_EQ(int(c.frame), image.FrameNumber());
    }
}

TEST_F(JpgSaveTest, ReplacesAnExistingFile) {
    // These bytes are no JPEG and far outnumber the 9216 of the raw 64x48 picture, so the file
    // decodes only if its content was replaced.
    const std::wstring path = m_files.Write(L"old.jpg", std::vector<uint8_t>(100000, 0x33));
    std::vector<uint8_t> bits = AviFixture::FramePixels(64, 48, 9);
    BITMAPINFO bmi = FrameInfo(64, 48, bits.size());
    ASSERT_TRUE(CJpgSave(90).SaveFile(path.c_str(), &bmi, bits.data()));
    DecodedImage image;
    ASSERT_TRUE(image.Load(path));
    EXPECT_EQ(9, image.FrameNumber());
}

TEST_F(JpgSaveTest, FailsWithoutWritingAFile) {
    std::vector<uint8_t> bits = AviFixture::FramePixels(64, 48, 1);
    BITMAPINFO bmi = FrameInfo(64, 48, bits.size());
    // Identical to the good header except for a depth that no DIB has, so the depth alone makes
    // that save fail.
    BITMAPINFO badDepth = bmi;
    badDepth.bmiHeader.biBitCount = 7;
    CJpgSave save(90);
    EXPECT_FALSE(save.SaveFile(L"", &bmi, bits.data()));
    EXPECT_FALSE(save.SaveFile(nullptr, &bmi, bits.data()));
    EXPECT_FALSE(save.SaveFile(m_files.Path(L"no such folder\\x.jpg").c_str(), &bmi, bits.data()));
    EXPECT_FALSE(save.SaveFile(m_files.Path(L"depth.jpg").c_str(), &badDepth, bits.data()));
    // Checked after all four attempts, so a file created before its failure was noticed would
    // still be found.
    EXPECT_TRUE(m_files.FileNames().empty());
}
