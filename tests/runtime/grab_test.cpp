// Page export: the names GRAB_01.PNG ..., the first free number, existing files left alone, a
// folder that cannot be written, the picture in the file, and the notice drawn over a picture
// exactly as the kit would print the same text into the prompt line.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/grab.h"
#include "runtime/screen.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using gfx::kHeight;
using gfx::kWidth;

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A picture whose pixels tell their place, and a palette of 16 different colours.
std::vector<uint8_t> PatternPicture() {
    std::vector<uint8_t> picture(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            picture[y * kWidth + x] = static_cast<uint8_t>((x / 7 + y / 5) % 16);
        }
    }
    return picture;
}
constexpr std::array<uint8_t, 16> kPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                              56, 57, 58, 59, 60, 61, 62, 63};

TEST(GrabFileName, TwoDigitsAtLeast) {
    // clang-format off
    // number, file name
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "GRAB_01.PNG"}, {9, "GRAB_09.PNG"}, {10, "GRAB_10.PNG"}, {99, "GRAB_99.PNG"},
        {100, "GRAB_100.PNG"}, {999, "GRAB_999.PNG"},
    };
    // clang-format on
    for (const auto& [number, name] : cases) {
        EXPECT_EQ(runtime::GrabFileName(number), name) << number;
    }
}

TEST(SaveGrab, WritesThePictureWithItsPaletteAsFirstFreeNumber) {
    const fs::path dir = gstest::FreshRunDir("SaveGrabPicture");
    const std::vector<uint8_t> picture = PatternPicture();
    const runtime::GrabResult result = runtime::SaveGrab(dir, picture.data(), kPalette);
    ASSERT_TRUE(result.saved) << result.detail;
    EXPECT_EQ(result.file, dir / "GRAB_01.PNG");
    const gstest::Image image = gstest::ReadPng(dir / "GRAB_01.PNG");
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t rgb = gfx::EgaRgb(kPalette[picture[y * kWidth + x]]);
            const unsigned char* got = &image.rgb[(static_cast<size_t>(y) * kWidth + x) * 3];
            const uint32_t gotRgb = (uint32_t{got[0]} << 16) | (uint32_t{got[1]} << 8) | got[2];
            ASSERT_EQ(gotRgb, rgb) << "pixel (" << x << ", " << y << ")";
        }
    }
}

TEST(SaveGrab, FillsGapsAndNeverReplacesAFile) {
    const fs::path dir = gstest::FreshRunDir("SaveGrabNumbers");
    WriteText(dir / "GRAB_01.PNG", "first");
    WriteText(dir / "GRAB_03.PNG", "third");
    const std::vector<uint8_t> picture = PatternPicture();
    const char* expected[] = {"GRAB_02.PNG", "GRAB_04.PNG", "GRAB_05.PNG"};
    for (const char* name : expected) {
        const runtime::GrabResult result = runtime::SaveGrab(dir, picture.data(), kPalette);
        ASSERT_TRUE(result.saved) << result.detail;
        EXPECT_EQ(result.file.filename(), name);
        EXPECT_EQ(gstest::ReadPng(dir / name).width, kWidth) << name;
    }
    EXPECT_EQ(gstest::ReadFile(dir / "GRAB_01.PNG"), "first");
    EXPECT_EQ(gstest::ReadFile(dir / "GRAB_03.PNG"), "third");
}

TEST(SaveGrab, FolderThatCannotBeWrittenSavesNothingAndSaysSo) {
    const fs::path dir = gstest::FreshRunDir("SaveGrabNoFolder");
    // Below a plain file nothing can be created, not even with every permission.
    WriteText(dir / "plain", "x");
    const std::vector<uint8_t> picture = PatternPicture();
    for (const fs::path& folder : {dir / "plain", dir / "plain" / "sub", dir / "missing"}) {
        SCOPED_TRACE(folder.string());
        const runtime::GrabResult result = runtime::SaveGrab(folder, picture.data(), kPalette);
        EXPECT_FALSE(result.saved);
        EXPECT_EQ(result.notice, runtime::kGrabNoticeFolder);
        EXPECT_NE(result.detail.find((folder / "GRAB_01.PNG").string()), std::string::npos)
            << result.detail;
    }
    EXPECT_EQ(gstest::ReadFile(dir / "plain"), "x");
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST(SaveGrab, AllNumbersTakenSavesNothing) {
    const fs::path dir = gstest::FreshRunDir("SaveGrabFull");
    for (int number = 1; number <= runtime::kGrabMaxNumber; ++number) {
        WriteText(dir / runtime::GrabFileName(number), "");
    }
    const std::vector<uint8_t> picture = PatternPicture();
    const runtime::GrabResult result = runtime::SaveGrab(dir, picture.data(), kPalette);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.notice, runtime::kGrabNoticeFull);
    EXPECT_EQ(gstest::ReadFile(dir / "GRAB_999.PNG"), "");
    EXPECT_FALSE(fs::exists(dir / "GRAB_1000.PNG"));
}

TEST(GrabNotice, IsThePromptLineTextTheKitWouldPrintAndTouchesNothingElse) {
    gstest::FreshDisplay();
    constexpr int kAround = 9, kBg = 2, kFg = 14;
    for (const char* text : {runtime::kGrabNoticeFolder, runtime::kGrabNoticeFull}) {
        SCOPED_TRACE(text);
        // The canvas as a page would do it: the prompt line cleared, then the text printed.
        runtime::FilledBox(0, 0, kWidth - 1, kHeight - 1, kAround);
        runtime::FilledBox(runtime::kNoticeLeft, runtime::kNoticeTop, runtime::kNoticeRight,
                           runtime::kNoticeBottom, kBg);
        runtime::KitText(runtime::kNoticeTextX, runtime::kNoticeTextY, kFg, 31, 1, text);
        // The notice over a picture of the colour around it.
        std::vector<uint8_t> picture(kWidth * kHeight, kAround);
        runtime::DrawGrabNotice(picture.data(), text, kFg, kBg);
        const auto& canvas = runtime::TheCanvas().pixels;
        int textPixels = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                ASSERT_EQ(picture[y * kWidth + x], canvas[y * kWidth + x])
                    << "pixel (" << x << ", " << y << ")";
                textPixels += picture[y * kWidth + x] == kFg;
            }
        }
        EXPECT_GT(textPixels, 200); // a whole line of text, not a few dots
        EXPECT_LE(runtime::KitTextWidth(31, 1, text), runtime::kNoticeRight - 4);
    }
}

} // namespace
