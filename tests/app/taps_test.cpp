// Taps on the screens as a finger gives them: a main-menu line, a v/s line, an overview panel,
// the overview's arrow keys, a colour-menu line and the key boxes of the lesson bars press their
// keys, through the waits of the running program (the fake device reports the taps).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu.h"
#include "harness.h"
#include "runtime/fake_device.h"
#include "runtime/keys.h"
#include "runtime/program_end.h"
#include "runtime/screen.h"
#include "runtime/session.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace {

using namespace shelltest;
using runtime::FakeDevice;
using runtime::KeyPress;
using runtime::Tap;

// One answer to a question for a key: a key pressed, a tap reported, or nothing (the program
// goes on to its next question).
struct Answer {
    enum Kind { Key, Tap, Nothing } kind;
    KeyPress key;
    runtime::Tap at;
};
Answer Key(char c) {
    return {Answer::Key, {false, static_cast<uint8_t>(c)}, {}};
}
Answer TapAt(int x, int y) {
    return {Answer::Tap, {}, {x, y}};
}
constexpr Answer kNothing = {Answer::Nothing, {}, {}};

// Runs the program from the main menu, answering its questions for a key in turn; it ends at
// the question after the last answer.
void RunAnswering(const std::vector<Answer>& answers) {
    FakeDevice device;
    device.tapSlopPixels = 6; // 22 CSS pixels where a canvas pixel is 3.7 of them
    size_t asks = 0;
    device.onAsk = [&] {
        if (asks >= answers.size()) {
            device.whenUsedUp = FakeDevice::WhenUsedUp::EndProgram;
            return;
        }
        const Answer& answer = answers[asks++];
        if (answer.kind == Answer::Tap) {
            device.tapsToReport = {answer.at};
        } else if (answer.kind == Answer::Key) {
            runtime::PressKey(answer.key);
        }
    };
    runtime::SetDevice(&device);
    EXPECT_THROW(app::RunMainLoop(), runtime::ProgramEnd);
    runtime::SetDevice(nullptr);
}

// clang-format off
// A tap on a main-menu line (anywhere from the bullet to its "= key" legend, the lines of two
// rows on either row) and the menu key it gives.
struct LineTap {
    Tap tap;
    const char* key;
};
const LineTap kMenuLineTaps[] = {
    {{75, 33},  "u"}, {{300, 55}, "s"}, {{300, 65}, "s"}, {{450, 84}, "1"}, {{80, 123}, "2"},
    {{200, 145}, "3"}, {{200, 183}, "4"}, {{70, 284}, "f"}, {{460, 324}, "0"},
};
// clang-format on

TEST(Taps, AMainMenuLinePressesItsKey) {
    for (const LineTap& line : kMenuLineTaps) {
        StartProgram();
        RunAnswering({TapAt(line.tap.x, line.tap.y)});
        EXPECT_EQ(ui::Program().nav.MenuKey, line.key) << line.tap.x << ", " << line.tap.y;
    }
}

TEST(Taps, TheHintsLineOpensTheNotesPageAsF1Does) {
    StartProgram();
    RunAnswering({TapAt(200, 303)});
    EXPECT_TRUE(ui::Program().nav.MenuKey.empty());
    EXPECT_GE(runtime::TheSession().keys.handlerRuns, 1u);
}

TEST(Taps, TheLinesOfCircuitFiveChooseTheVariantAfterTheDigit) {
    StartProgram();
    RunAnswering({TapAt(200, 203), TapAt(200, 223), Key('m')});
    EXPECT_EQ(ui::Program().lesson.id, "5s");
}

TEST(Taps, AnOverviewPanelStartsItsLessonAndTheArrowsSwitchTheVariants) {
    StartProgram();
    // Into the overview; once its arrows blink, the right arrow's key (divider variants), then
    // panel 6 and the sample.
    RunAnswering({Key('u'), kNothing, TapAt(281, 471), TapAt(500, 300), Key('m')});
    EXPECT_EQ(ui::Program().nav.MenuKey, "6");
    EXPECT_EQ(ui::Program().lesson.id, "6s");
}

TEST(Taps, AColourMenuLineChoosesItsScheme) {
    ui::ProgramState expected;
    {
        ui::ProgramScope scope(expected);
        ASSERT_TRUE(ui::ApplyScheme('w'));
    }
    StartProgram();
    // The main menu's lines above the colour menu take no taps while it asks: the tap on the
    // overview's line presses nothing, and the scheme line is the answer.
    RunAnswering({Key('f'), TapAt(75, 33), TapAt(100, 393)});
    EXPECT_EQ(ui::Colours().BgColour, expected.theme.BgColour);
    EXPECT_EQ(ui::Colours().FgColour, expected.theme.FgColour);
    EXPECT_EQ(ui::Colours().AccentColour, expected.theme.AccentColour);
}

TEST(Taps, TheReturnKeyBoxOfTheChoiceBarLeavesTheLesson) {
    StartProgram();
    RunAnswering({Key('1')});
    ASSERT_NE(runtime::KitLog().size(), 36u); // the lesson's frame
    StartProgram();
    // Lesson 1, then a tap on the RETURN box of its choice bar (472, 466)-(487, 477), a little
    // above it as a finger hits: back to a fresh menu, its 36 texts and nothing else.
    RunAnswering({Key('1'), TapAt(479, 462)});
    EXPECT_EQ(runtime::KitLog().size(), 36u);
}

} // namespace
