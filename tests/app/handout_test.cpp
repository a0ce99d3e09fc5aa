// Handouts in-process: the values of --values as each lesson takes them (the list's length, the
// entries as typed, RETURN where the lesson has a default, the German line for a value it would
// not take), the footer that names them, the file names, and a program whose own state and
// screen are as at its start after a handout has been made.
#include "app/handout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/harness.h"
#include "app/lesson_frame.h"
#include "gfx/canvas.h"
#include "gfx/kit.h"
#include "runtime/grab.h"
#include "runtime/screen.h"
#include "support/test_support.h"
#include "ui/layout.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace {

// clang-format off
// lesson, --values list, the entries the handout types (each followed by RETURN)
struct GoodValues {
    const char* lesson;
    const char* list;
    std::vector<std::string> entries;
};
const GoodValues kGood[] = {
    {"1",  "12;2;280;;0,62;20;4;20",            {"12", "2", "280", "", "0,62", "20", "4", "20"}},
    {"1",  " 12 ; 2;280; ;0.62 ;20;4;20 ",      {"12", "2", "280", "", "0.62", "20", "4", "20"}},
    {"1",  "12;2;280;0;.62;2E1;4;+20",          {"12", "2", "280", "0", ".62", "2E1", "4", "+20"}},
    {"2",  "12;2;280;;0.62;20;4;20;10;8;600",   {"12", "2", "280", "", "0.62", "20", "4", "20", "10", "8", "600"}},
    {"3",  "15;2.5;300;;0.63;19;3.5;300;10",    {"15", "2.5", "300", "", "0.63", "19", "3.5", "300", "10"}},
    {"4",  "12;2;280;11;0.62;20;4;20;8",        {"12", "2", "280", "11", "0.62", "20", "4", "20", "8"}},
    {"5v", "15;2,5;280;;0,63;19;3,5;20;2k2",    {"15", "2,5", "280", "", "0,63", "19", "3,5", "20", "2k2"}},
    {"5s", "15;2.5;280;;0.63;19;3.5;20;10;4.7kΩ", {"15", "2.5", "280", "", "0.63", "19", "3.5", "20", "10", "4.7kΩ"}},
    {"6v", "15;2.5;280;7,5;0.62;19;3.5;20",     {"15", "2.5", "280", "7,5", "0.62", "19", "3.5", "20"}},
    {"6s", "15;2.5;280;;0.62;19;3.5;20;-1",     {"15", "2.5", "280", "", "0.62", "19", "3.5", "20", "-1"}},
};

// lesson, list (nullptr: none), the German line
struct BadValues {
    const char* lesson;
    const char* list;
    const char* message;
};
const BadValues kBad[] = {
    {"7",  nullptr, "--handout: Eine Lektion \"7\" gibt es nicht (1, 2, 3, 4, 5v, 5s, 6v oder 6s)."},
    {"5V", nullptr, "--handout: Eine Lektion \"5V\" gibt es nicht (1, 2, 3, 4, 5v, 5s, 6v oder 6s)."},
    {"1",  "12;2;280;;0,62;20;4",
     "--values: Lektion 1 fragt 8 Werte (UB; Ic; ß; UCE; UBE; rCE; rBE; fgu), angegeben sind 7."},
    {"6v", "",
     "--values: Die Liste ist leer; Lektion 6v fragt 8 Werte (UB; Ic; ß; UCE; UBE; rCE; rBE; fgu), getrennt durch \";\"."},
    {"6v", "  ",
     "--values: Die Liste ist leer; Lektion 6v fragt 8 Werte (UB; Ic; ß; UCE; UBE; rCE; rBE; fgu), getrennt durch \";\"."},
    {"1",  "12;2;280;;0,62;20;4;20;",
     "--values: Nach dem letzten \";\" steht kein Wert; Lektion 1 fragt 8 Werte (UB; Ic; ß; UCE; UBE; rCE; rBE; fgu)."},
    {"1",  "12;2;280;;0,62;20;4;20;7",
     "--values: Lektion 1 fragt 8 Werte (UB; Ic; ß; UCE; UBE; rCE; rBE; fgu), angegeben sind 9."},
    {"1",  ";2;280;;0,62;20;4;20",
     "--values: Wert 1 (UB) fehlt (leer bleiben darf nur ein Wert mit Vorgabe wie UCE = UB/2)."},
    {"1",  "12;2;280;;0,62;20;4;0",    "--values: Wert 8 (fgu) darf nicht 0 sein."},
    {"1",  "12;2;280;;0,62;20;4;1E-60", "--values: Wert 8 (fgu) darf nicht 0 sein."},
    {"1",  "12;2;280;;0,62;20;4;20Hz", "--values: Wert 8 (fgu) \"20Hz\" ist keine Zahl."},
    {"1",  "12;2;280;;0,6,2;20;4;20",  "--values: Wert 5 (UBE) \"0,6,2\" ist keine Zahl."},
    {"1",  "12;2;280;;.;20;4;20",      "--values: Wert 5 (UBE) \".\" ist keine Zahl."},
    {"1",  "12;2;280;;1E;20;4;20",     "--values: Wert 5 (UBE) \"1E\" ist keine Zahl."},
    {"1",  "12;2;280;halb;0,62;20;4;20", "--values: Wert 4 (UCE) \"halb\" ist keine Zahl."},
    {"4",  "12;2;280;;0.62;20;4;20;8", "--values: Wert 4 (vu) fehlt (leer bleiben darf nur ein Wert mit Vorgabe wie UCE = UB/2)."},
    {"2",  "12;2;280;;0.62;20;4;20;10;8;",    "--values: Wert 11 (Rgen) fehlt."},
    {"2",  "12;2;280;;0.62;20;4;20;10;8;2kk", "--values: Wert 11 (Rgen) \"2kk\" ist kein Widerstand (z.B. 600, 2k, 2k2 oder 3,2k)."},
    {"1",  "12;2;280;{RET};0,62;20;4;20",     "--values: Wert 4 (UCE) \"{RET}\" ist nicht lesbar."},
};
// clang-format on

TEST(HandoutValues, ListsAreTakenEntryByEntryAsTyped) {
    for (const GoodValues& good : kGood) {
        SCOPED_TRACE(std::string(good.lesson) + ": " + good.list);
        const app::HandoutValues values = app::ReadHandoutValues(good.lesson, good.list);
        ASSERT_NE(values.lesson, nullptr);
        EXPECT_EQ(values.lesson, app::FindLesson(good.lesson));
        EXPECT_FALSE(values.sample);
        EXPECT_EQ(values.entries, good.entries);
    }
}

TEST(HandoutValues, WithoutAListTheSampleExample) {
    for (const app::Lesson& lesson : app::Lessons()) {
        const app::HandoutValues values = app::ReadHandoutValues(lesson.id, std::nullopt);
        EXPECT_EQ(values.lesson, &lesson);
        EXPECT_TRUE(values.sample);
        EXPECT_TRUE(values.entries.empty());
    }
}

TEST(HandoutValues, WhatALessonWouldNotTakeIsOneGermanLine) {
    for (const BadValues& bad : kBad) {
        SCOPED_TRACE(std::string(bad.lesson) + ": " + (bad.list ? bad.list : "(none)"));
        try {
            app::ReadHandoutValues(bad.lesson, bad.list ? std::optional<std::string_view>(bad.list)
                                                        : std::nullopt);
            ADD_FAILURE() << "taken";
        } catch (const app::HandoutValueError& error) {
            EXPECT_STREQ(error.what(), bad.message);
        }
    }
}

TEST(HandoutValues, TheFooterNamesProgramLessonAndValues) {
    const std::vector<std::string> own =
        app::HandoutFooter(app::ReadHandoutValues("5v", "15;2,5;280;;0,63;19;3,5;20;2k2"));
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0], "Transistor-Grundschaltungen 1.0.0 · Lektion 5v: Kollektorschaltung mit Rv "
                      "zur Stromansteuerung");
    EXPECT_EQ(own[1], "Werte: UB = 15 V, Ic = 2,5 mA, ß = 280, URE = UB/2 (RETURN), UBE = 0,63 V, "
                      "rCE = 19 kΩ, rBE = 3,5 kΩ, fgu = 20 Hz, Rgen = 2.2kΩ");
    // Each value as the program read it: "1.000" is 1 Hz.
    EXPECT_EQ(app::HandoutFooter(app::ReadHandoutValues("1", "12;2;280;;0,62;20;4;1.000"))[1],
              "Werte: UB = 12 V, Ic = 2 mA, ß = 280, UCE = UB/2 (RETURN), UBE = 0,62 V, "
              "rCE = 20 kΩ, rBE = 4 kΩ, fgu = 1 Hz");
    // A typed 0 takes the default, as the page does.
    EXPECT_EQ(app::HandoutFooter(app::ReadHandoutValues("6s", "15;2.5;280;0;0.62;19;3.5;20;10"))[1],
              "Werte: UB = 15 V, Ic = 2.5 mA, ß = 280, UCE = UB/2 (RETURN), UBE = 0.62 V, "
              "rCE = 19 kΩ, rBE = 3.5 kΩ, fgu = 20 Hz, q = 10");
    EXPECT_EQ(app::HandoutFooter(app::ReadHandoutValues("4", std::nullopt))[1],
              "Werte: Musterbeispiel");
}

TEST(HandoutValues, FileNamesHaveTwoDigitsAtLeast) {
    // clang-format off
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "HANDOUT_01.PDF"}, {9, "HANDOUT_09.PDF"}, {10, "HANDOUT_10.PDF"}, {100, "HANDOUT_100.PDF"},
    };
    // clang-format on
    for (const auto& [number, name] : cases) {
        EXPECT_EQ(app::HandoutFileName(number), name);
    }
}

// Alt+H's notices stand in the prompt line, in font 31 from x = 5 up to its right end.
TEST(HandoutValues, NoticesFitThePromptLine) {
    gstest::FreshDisplay();
    for (const char* notice :
         {app::kHandoutNoticeNoLesson, app::kHandoutNoticeValues, app::kHandoutNoticeHeldValues,
          app::kHandoutNoticeNoSheet, app::kHandoutNoticeFolder, app::kHandoutNoticeFull,
          app::kHandoutNoticeFailed}) {
        EXPECT_LE(runtime::KitTextWidth(31, 1, notice),
                  runtime::kNoticeRight - runtime::kNoticeTextX + 1)
            << notice;
    }
}

// The screens come from runs in contexts of their own: the program's state, keys and screen are
// untouched by them, and the values that lead nowhere say so.
TEST(HandoutScreens, RunsLeaveAFreshProgramAndSayWhenNoSheetIsFinished) {
    ui::Program() = {};
    shelltest::StartProgram();
    const app::HandoutScreens screens =
        app::RenderHandoutScreens(app::ReadHandoutValues("3", std::nullopt));
    for (const app::ScreenPicture& screen : screens) {
        EXPECT_EQ(screen.pixels.size(), static_cast<size_t>(gfx::kWidth * gfx::kHeight));
    }
    EXPECT_EQ(ui::Quantities().UB, 0.0f);
    EXPECT_EQ(ui::Program().nav.ExampleKey, "");
    // In the print scheme every screen is grey levels only, and mostly white paper.
    for (const app::ScreenPicture& screen : screens) {
        size_t white = 0;
        for (const uint8_t index : screen.pixels) {
            const uint32_t rgb = gfx::EgaRgb(screen.palette[index & 15]);
            ASSERT_EQ(rgb >> 16, rgb & 0xFF);
            ASSERT_EQ((rgb >> 8) & 0xFF, rgb & 0xFF);
            white += rgb == 0xFFFFFFu;
        }
        EXPECT_GT(white, screen.pixels.size() / 2);
    }

    // Entries the page does not take (Ic = 0 makes it ask all values again) never reach the
    // final wait; ReadHandoutValues refuses them before any run, the run finds them too.
    app::HandoutValues restarting;
    restarting.lesson = app::FindLesson("1");
    restarting.sample = false;
    restarting.entries = {"12", "0", "280", "", "0,62", "20", "4", "20"};
    EXPECT_THROW(app::RenderHandoutScreens(restarting), app::HandoutValueError);
    EXPECT_EQ(ui::Quantities().UB, 0.0f);
}

} // namespace

// Two screens whose every pixel has the same colour.
bool PrintAlike(const app::ScreenPicture& a, const app::ScreenPicture& b) {
    bool alike = a.pixels.size() == b.pixels.size();
    for (size_t k = 0; alike && k < a.pixels.size(); ++k) {
        alike = a.palette[a.pixels[k] & 15] == b.palette[b.pixels[k] & 15];
    }
    return alike;
}

// No screen stands twice in a handout, in any lesson, with the sample or own values; the screens
// left out are exactly those equal to one shown before, and the task page keeps both of its own.
TEST(HandoutScreens, NoScreenAppearsTwiceInAHandout) {
    // clang-format off
    const struct { const char* lesson; const char* values; } cases[] = {
        {"1", nullptr}, {"2", nullptr}, {"3", nullptr}, {"4", nullptr},
        {"5v", nullptr}, {"5s", nullptr}, {"6v", nullptr}, {"6s", nullptr},
        {"1", "15;2;200;;0,62;20;2,6;20"}, {"4", "12;2;200;5;0,62;20;2,6;20;10"},
        {"6s", "12;10;100;6;0,7;10;1;20;20"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lesson) + (c.values ? std::string(" ") + c.values : " m"));
        const app::HandoutScreens screens = app::RenderHandoutScreens(app::ReadHandoutValues(
            c.lesson, c.values ? std::optional<std::string_view>(c.values) : std::nullopt));
        const app::HandoutValues values = app::ReadHandoutValues(
            c.lesson, c.values ? std::optional<std::string_view>(c.values) : std::nullopt);
        const std::vector<runtime::PrintPage> pages = app::HandoutDocument(values, screens).pages;
        ASSERT_EQ(pages.size(), 3u);
        EXPECT_EQ(pages[0].screens.size(), 2u);
        std::vector<const app::ScreenPicture*> shown;
        for (const runtime::PrintPage& page : pages) {
            for (const runtime::PrintScreen& screen : page.screens) {
                for (const app::ScreenPicture* earlier : shown) {
                    EXPECT_FALSE(PrintAlike(*earlier, *screen.picture)) << screen.caption;
                }
                shown.push_back(screen.picture);
            }
        }
        // Every screen of the run is in the handout unless an equal one is.
        for (const app::ScreenPicture& picture : screens) {
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const app::ScreenPicture* p) {
                return PrintAlike(*p, picture);
            }));
        }
    }
}

namespace {

// The prompt line's pixels of a screen, in the colours they print in.
std::vector<uint32_t> PromptLineColours(const app::ScreenPicture& picture) {
    std::vector<uint32_t> colours;
    for (int y = ui::kPromptLine.y1; y <= ui::kPromptLine.y2; ++y) {
        for (int x = ui::kPromptLine.x1; x <= ui::kPromptLine.x2; ++x) {
            colours.push_back(gfx::EgaRgb(
                picture.palette[picture.pixels[static_cast<size_t>(y * gfx::kWidth + x)] & 15]));
        }
    }
    return colours;
}

} // namespace

// Page 1 shows every value the task needs: the values a stage of the dimensioning asks (Ra/RE,
// Rgen) stand in the given-values screen's prompt line, named as the footer names them; a lesson
// whose value page asks every value keeps that screen as the program shows it.
TEST(HandoutScreens, TheGivenValuesScreenNamesTheValuesTheDimensioningAsks) {
    // clang-format off
    const struct { const char* lesson; const char* values; const char* line; } cases[] = {
        {"2",  nullptr, "Für die Berechnung außerdem gegeben: Ra/RE = 8, Rgen = 600Ω"},
        {"5v", nullptr, "Für die Berechnung außerdem gegeben: Rgen = 2.5kΩ"},
        {"5s", nullptr, "Für die Berechnung außerdem gegeben: Rgen = 2.5kΩ"},
        {"2",  "12;2;280;;0.62;20;4;20;10;9,5;3k3", "Für die Berechnung außerdem gegeben: Ra/RE = 9,5, Rgen = 3.3kΩ"},
        {"5v", "15;2,5;280;;0,63;19;3,5;20;2k2",    "Für die Berechnung außerdem gegeben: Rgen = 2.2kΩ"},
        {"5s", "15;2.5;280;;0.63;19;3.5;20;10;50",  "Für die Berechnung außerdem gegeben: Rgen = 50Ω"},
        {"1", nullptr, ""}, {"3", nullptr, ""}, {"4", nullptr, ""}, {"6v", nullptr, ""}, {"6s", nullptr, ""},
        {"4",  "12;2;280;11;0.62;20;4;20;8", ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lesson) + (c.values ? std::string(" ") + c.values : " m"));
        const app::HandoutValues values = app::ReadHandoutValues(
            c.lesson, c.values ? std::optional<std::string_view>(c.values) : std::nullopt);
        const std::string line = app::StageValuesLine(values);
        EXPECT_EQ(line, c.line);
        // Own values: each named value is the footer's own piece.
        const std::string footer = app::HandoutFooter(values)[1];
        const std::string named = line.substr(std::min(line.size(), line.find(": ") + 2));
        if (c.values != nullptr && !named.empty()) {
            EXPECT_TRUE(footer.ends_with(", " + named)) << footer;
        }

        if (line.empty()) {
            continue; // its values screen is the program's own (the handout's PDF tests)
        }
        const app::HandoutScreens screens = app::RenderHandoutScreens(values);
        // The prompt line as the program draws such a line on an empty one.
        shelltest::StartProgram();
        ui::ApplyScheme('s');
        runtime::SetColours(ui::Colours().FgColour, ui::Colours().BgColour);
        runtime::ClearScreen();
        runtime::KitText(5, 469, ui::Colours().FgColour, gfx::kFontSmall, 0, line);
        const app::ScreenPicture expected{std::vector<uint8_t>(runtime::TheCanvas().pixels.begin(),
                                                               runtime::TheCanvas().pixels.end()),
                                          runtime::TheCanvas().palette};
        EXPECT_EQ(PromptLineColours(screens[app::kScreenValues]), PromptLineColours(expected));
    }
}
