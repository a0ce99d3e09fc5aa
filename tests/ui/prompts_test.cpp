// The shared prompts: the blinking "?"/"¿", the key box, the RETURN sign and the instructions of
// the prompt line.
#include <gtest/gtest.h>

#include <string>

#include "app/harness.h"
#include "gfx/canvas.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "support/test_support.h"
#include "ui/layout.h"
#include "ui/prompts.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace {

using namespace shelltest;

// The key is sampled once per cycle, at its start: with the key due after 1 s it is taken at the
// fifth cycle (ticks 0, 8, 16, 24: 0, 440, 879, 1319 ms), whose "?"/"¿" halves still run before
// the echo.
TEST(BlinkPrompt, SamplesTheKeyOncePerCycle) {
    StartProgram();
    std::string key;
    const Outcome run = RunScript("{WAIT 1}a", [&key] {
        key = ui::BlinkForKey({.x = 570,
                               .y = 140,
                               .font = 31,
                               .spacing = 1,
                               .questionColour = 14,
                               .invertedColour = 13,
                               .eraseColour = 7});
    });
    EXPECT_EQ(key, "a");
    // Four cycles of 2 x 4 ticks, exactly: the questions to the empty keyboard take no time.
    EXPECT_EQ(run.clockMs, runtime::TickStartMs(4 * 8));
    int shown = 0, inverted = 0, erased = 0;
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        EXPECT_EQ(entry.x, 570);
        EXPECT_EQ(entry.y, 140);
        shown += entry.text == "?" && entry.colour == 14;
        inverted += entry.text == "¿" && entry.colour == 13;
        erased += entry.colour == 7;
    }
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(inverted, 4);
    EXPECT_EQ(erased, 8);
}

TEST(KeyBox, OutlineInKeyBoxColourFilledInKeyFillColour) {
    gstest::FreshDisplay();
    ui::ApplyScheme('\r'); // KeyBox 9, KeyFill 15
    runtime::ClearScreen();
    runtime::FilledBox(100, 100, 120, 120, 4);
    ui::KeyBox(102, 102, 114, 113);
    EXPECT_EQ(CountPixels(102, 102, 114, 102, 9), 13);
    EXPECT_EQ(CountPixels(102, 113, 114, 113, 9), 13);
    EXPECT_EQ(CountPixels(102, 102, 102, 113, 9), 12);
    EXPECT_EQ(CountPixels(114, 102, 114, 113, 9), 12);
    EXPECT_EQ(CountPixels(103, 103, 113, 112, 15), Area(103, 103, 113, 112));
    EXPECT_EQ(Pixel(101, 101), 4); // the fill stops at the outline
    EXPECT_EQ(Pixel(115, 114), 4);
}

// The three kit texts of the RETURN sign around the text line it sits in.
TEST(ReturnSign, StandsAroundItsTextLine) {
    gstest::FreshDisplay();
    ui::ReturnSign(425, 440, 4);
    ASSERT_EQ(runtime::KitLog().size(), 3u);
    const struct {
        const char* text;
        int x, y;
    } parts[] = {{"\x07", 425, 443}, {"─", 429, 440}, {"┘", 435, 439}};
    for (size_t i = 0; i < 3; ++i) {
        const gfx::KitLogEntry& entry = runtime::KitLog()[i];
        EXPECT_EQ(entry.text, parts[i].text) << i;
        EXPECT_EQ(entry.x, parts[i].x) << i;
        EXPECT_EQ(entry.y, parts[i].y) << i;
        EXPECT_EQ(entry.font, 31) << i;
        EXPECT_EQ(entry.spacing, 1) << i;
        EXPECT_EQ(entry.colour, 4) << i;
    }
}

// The prompt clears the prompt line (and only it), then the text and the RETURN sign in its gap
// in AccentColour.
TEST(ReturnSignPrompt, ClearsThePromptLineAndDrawsTheSignIntoItsGap) {
    gstest::FreshDisplay();
    ui::ApplyScheme('\r'); // Bg 7, Accent 14
    runtime::FilledBox(0, 460, 639, 479, 4);
    ui::ReturnSignPrompt("Mit      = RETURN wählen Sie UB/2 !");
    const std::string texts[] = {"Mit      = RETURN wählen Sie UB/2 !", "\x07", "─", "┘"};
    const int xs[] = {5, 30, 34, 40}, ys[] = {466, 470, 467, 466};
    ASSERT_EQ(runtime::KitLog().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const gfx::KitLogEntry& entry = runtime::KitLog()[i];
        EXPECT_EQ(entry.text, texts[i]) << i;
        EXPECT_EQ(entry.x, xs[i]) << i;
        EXPECT_EQ(entry.y, ys[i]) << i;
        EXPECT_EQ(entry.colour, 14) << i;
    }
    // The prompt line is cleared up to x = 460; the bar's line above and its right part stay.
    EXPECT_EQ(CountPixels(400, 465, 460, 478, 7), Area(400, 465, 460, 478));
    EXPECT_EQ(CountPixels(1, 464, 460, 464, 4), 460);
    EXPECT_EQ(CountPixels(461, 465, 639, 478, 4), Area(461, 465, 639, 478));
    EXPECT_EQ(Pixel(0, 470), 4);
}

TEST(Prompt, ClearsThePromptLineAndPrintsInAccentColour) {
    gstest::FreshDisplay();
    ui::ApplyScheme('\r');
    runtime::FilledBox(0, 460, 639, 479, 4);
    ui::Prompt(5, 469, 32, 0, "fgu = untere Grenzfrequenz");
    ASSERT_EQ(runtime::KitLog().size(), 1u);
    EXPECT_EQ(runtime::KitLog()[0].x, 5);
    EXPECT_EQ(runtime::KitLog()[0].y, 469);
    EXPECT_EQ(runtime::KitLog()[0].font, 32);
    EXPECT_EQ(runtime::KitLog()[0].colour, 14);
    EXPECT_EQ(CountPixels(300, 465, 460, 478, 7), Area(300, 465, 460, 478));
    EXPECT_EQ(Pixel(461, 470), 4);
}

} // namespace
