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
#include "gfx/cells.h"
#include "gfx/kit.h"
#include "lessons/exercise.h"
#include "lessons/lesson_run.h"
#include "lessons/task.h"
#include "model/answer.h"
#include "model/number_format.h"
#include "model/number_read.h"
#include "model/units.h"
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

// ---- Exercise tasks and class sets ----------------------------------------------------------

namespace {

// clang-format off
// --task as typed and the task it names
const struct { const char* typed; int task; } kTaskNumbers[] = {
    {"1", 1}, {"42", 42}, {"0042", 42}, {" 427 ", 427}, {"9999", 9999},
};
// --tasks as typed, its first and last task
const struct { const char* typed; int first, last; } kTaskRanges[] = {
    {"1-30", 1, 30}, {"5-5", 5, 5}, {"9900-9999", 9900, 9999}, {"0001-0100", 1, 100}, {" 7 - 9 ", 7, 9},
};
// what --task (single) and --tasks (range) refuse, with the German line
const struct { bool range; const char* typed; const char* message; } kBadTasks[] = {
    {false, "0",     "--task: \"0\" ist keine Aufgabennummer (1 bis 9999)."},
    {false, "10000", "--task: \"10000\" ist keine Aufgabennummer (1 bis 9999)."},
    {false, "abc",   "--task: \"abc\" ist keine Aufgabennummer (1 bis 9999)."},
    {false, "",      "--task: \"\" ist keine Aufgabennummer (1 bis 9999)."},
    {false, "-5",    "--task: \"-5\" ist keine Aufgabennummer (1 bis 9999)."},
    {false, "4.5",   "--task: \"4.5\" ist keine Aufgabennummer (1 bis 9999)."},
    {false, "1-30",  "--task: \"1-30\" ist keine Aufgabennummer (1 bis 9999)."},
    {true,  "5-3",   "--tasks: \"5-3\" ist kein Bereich wie 1-30 (zwei Nummern von 1 bis 9999, die erste nicht größer als die zweite)."},
    {true,  "0-3",   "--tasks: \"0-3\" ist kein Bereich wie 1-30 (zwei Nummern von 1 bis 9999, die erste nicht größer als die zweite)."},
    {true,  "1-10000", "--tasks: \"1-10000\" ist kein Bereich wie 1-30 (zwei Nummern von 1 bis 9999, die erste nicht größer als die zweite)."},
    {true,  "abc",   "--tasks: \"abc\" ist kein Bereich wie 1-30 (zwei Nummern von 1 bis 9999, die erste nicht größer als die zweite)."},
    {true,  "30",    "--tasks: \"30\" ist kein Bereich wie 1-30 (zwei Nummern von 1 bis 9999, die erste nicht größer als die zweite)."},
    {true,  "1-",    "--tasks: \"1-\" ist kein Bereich wie 1-30 (zwei Nummern von 1 bis 9999, die erste nicht größer als die zweite)."},
    {true,  "1--3",  "--tasks: \"1--3\" ist kein Bereich wie 1-30 (zwei Nummern von 1 bis 9999, die erste nicht größer als die zweite)."},
    {true,  "1-101", "--tasks: \"1-101\" sind 101 Aufgaben; ein Klassensatz hat höchstens 100."},
    {true,  "9000-9999", "--tasks: \"9000-9999\" sind 1000 Aufgaben; ein Klassensatz hat höchstens 100."},
};
// clang-format on

// A screen's pixels in the colours they show.
gstest::Image PictureImage(const app::ScreenPicture& picture) {
    gstest::Image image{gfx::kWidth, gfx::kHeight, {}};
    for (const uint8_t index : picture.pixels) {
        const uint32_t rgb = gfx::EgaRgb(picture.palette[index & 15]);
        image.rgb.insert(image.rgb.end(),
                         {static_cast<unsigned char>(rgb >> 16),
                          static_cast<unsigned char>(rgb >> 8), static_cast<unsigned char>(rgb)});
    }
    return image;
}

// The pixels of an area {x1, y1, x2, y2} (inclusive) of an image.
std::vector<unsigned char> AreaOf(const gstest::Image& image, const ui::Rect& area) {
    std::vector<unsigned char> pixels;
    for (int y = area.y1; y <= area.y2; ++y) {
        for (int x = area.x1; x <= area.x2; ++x) {
            const size_t at = (static_cast<size_t>(y) * gfx::kWidth + x) * 3;
            pixels.insert(pixels.end(), image.rgb.begin() + static_cast<std::ptrdiff_t>(at),
                          image.rgb.begin() + static_cast<std::ptrdiff_t>(at + 3));
        }
    }
    return pixels;
}

// The text cells of a design value's field on the sample page (as wide as its mask).
ui::Rect SampleField(const lessons::DesignValue& value) {
    int cells = 0;
    for (const char* c = value.sampleMask; *c != '\0'; ++c) {
        cells += (static_cast<unsigned char>(*c) & 0xC0) != 0x80;
    }
    return {(value.sampleCol - 1) * gfx::kCellWidth, (value.sampleRow - 1) * gfx::kCellHeight,
            (value.sampleCol - 1 + cells) * gfx::kCellWidth - 1,
            value.sampleRow * gfx::kCellHeight - 1};
}

// Whether a result's field shows a text: as the last word of its text cells, or as a kit text
// drawn inside it.
// Whether the field's cells or a kit text inside it show the text, or the text with its unit
// where the field holds the unit too ("720Ω" of a value in Ω written over "kΩ").
bool FieldShows(const ui::Rect& field, const std::string& text, const std::string& unit = "") {
    const int firstCol = field.x1 / gfx::kCellWidth + 1;
    const std::string cells = gstest::ShownCells(field.y1 / gfx::kCellHeight + 1, firstCol,
                                                 field.x2 / gfx::kCellWidth + 2 - firstCol);
    const std::string_view trimmed = model::TrimBlanks(cells);
    // A value the sheet moves left over blanks may stand right after its row's "=".
    for (const std::string& shown : {text, text + unit}) {
        if (trimmed == shown || trimmed.ends_with(" " + shown) || trimmed.ends_with("=" + shown)) {
            return true;
        }
    }
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        // A kit text in the field's rows that ends in the field: the result alone, or a whole
        // formula row of a kit-text sheet that ends with it.
        const std::string_view kit = model::TrimBlanks(entry.text);
        if (entry.x <= field.x2 && entry.y >= field.y1 && entry.y <= field.y2) {
            for (const std::string& shown : {text, text + unit}) {
                if (kit == shown || kit.ends_with("=" + shown) || kit.ends_with(" " + shown)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// The keys that start task `number` at the lesson's m/w wait, up to its first asked result.
std::string TaskStart(const app::Lesson& lesson, int number) {
    return "ü" + std::to_string(number) + "{RET}" +
           (lesson.samplePage.waitsForKey ? "{RIGHT}" : "");
}

} // namespace

TEST(HandoutTasks, NumbersAndRangesAreReadOrRefusedInOneGermanLine) {
    for (const auto& good : kTaskNumbers) {
        SCOPED_TRACE(good.typed);
        const app::HandoutValues values = app::ReadTaskValues("5v", good.typed);
        EXPECT_EQ(values.lesson, app::FindLesson("5v"));
        EXPECT_EQ(values.task, good.task);
        EXPECT_FALSE(values.sample);
        EXPECT_TRUE(values.entries.empty());
    }
    for (const auto& good : kTaskRanges) {
        SCOPED_TRACE(good.typed);
        const app::ClassSet set = app::ReadClassSet("6s", good.typed);
        EXPECT_EQ(set.lesson, app::FindLesson("6s"));
        EXPECT_EQ(set.first, good.first);
        EXPECT_EQ(set.last, good.last);
    }
    for (const auto& bad : kBadTasks) {
        SCOPED_TRACE(bad.typed);
        try {
            if (bad.range) {
                app::ReadClassSet("1", bad.typed);
            } else {
                app::ReadTaskValues("1", bad.typed);
            }
            ADD_FAILURE() << "taken";
        } catch (const app::HandoutValueError& error) {
            EXPECT_STREQ(error.what(), bad.message);
        }
    }
    // The lesson is checked first, as for --values.
    EXPECT_THROW(app::ReadTaskValues("7", "1"), app::HandoutValueError);
    EXPECT_THROW(app::ReadClassSet("5", "1-2"), app::HandoutValueError);
}

// A task's handout holds the values its number draws; its footer and the line of values a stage
// asks name them as the handout of the same values typed as own values names those, after the
// task's name.
TEST(HandoutTasks, TheTaskNamesItsDrawnValuesAsOwnValuesWouldBeNamed) {
    for (const app::Lesson& lesson : app::Lessons()) {
        SCOPED_TRACE(lesson.id);
        const app::HandoutValues task = app::ReadTaskValues(lesson.id, "427");
        const lessons::Task drawn = lessons::DrawTask(lesson, 427);
        std::string list;
        for (const lessons::DesignValue& value : lessons::ValuesOf(lesson)) {
            EXPECT_EQ(task.taskValues.*value.value, drawn.given.*value.value) << value.symbol;
            const float typed = drawn.given.*value.value;
            list += list.empty() ? "" : ";";
            list += value.entry == lessons::EntryKind::Resistance
                        ? std::string(model::TrimBlanks(model::FormatResistance(typed)))
                        : std::string(model::TrimBlanks(model::FreeFormat(typed)));
        }
        const app::HandoutValues own = app::ReadHandoutValues(lesson.id, list);
        const std::vector<std::string> footer = app::HandoutFooter(task);
        ASSERT_EQ(footer.size(), 2u);
        EXPECT_EQ(footer[0], app::HandoutFooter(own)[0]);
        EXPECT_EQ(footer[1], "Werte: " + lessons::TaskName(lesson, 427) + " · " +
                                 app::HandoutFooter(own)[1].substr(std::string("Werte: ").size()));
        EXPECT_EQ(app::StageValuesLine(task), app::StageValuesLine(own));
    }
}

// The task page: "Aufgabe 5v-0427" as its heading, the given values as the exercise's sheet
// shows them (every value's field, pixel for pixel, in the print scheme), the other pages as
// in every handout.
TEST(HandoutTasks, TheTaskPageShowsTheValuesAsTheExerciseDoes) {
    for (const app::Lesson& lesson : app::Lessons()) {
        SCOPED_TRACE(lesson.id);
        const app::HandoutValues values = app::ReadTaskValues(lesson.id, "427");
        const app::HandoutScreens screens = app::RenderHandoutScreens(values);
        const std::vector<runtime::PrintPage> pages = app::HandoutDocument(values, screens).pages;
        ASSERT_EQ(pages.size(), 3u);
        EXPECT_EQ(pages[0].heading, lessons::TaskName(lesson, 427));
        EXPECT_EQ(pages[1].heading, "Lösung");
        ASSERT_EQ(pages[0].screens.size(), 2u);
        EXPECT_EQ(pages[0].screens[1].picture, &screens[app::kScreenValues]);
        const app::HandoutScreens sample =
            app::RenderHandoutScreens(app::ReadHandoutValues(lesson.id, std::nullopt));

        gstest::FreshLessonState();
        ui::ApplyScheme('s');
        gstest::RunLesson(lesson.id, TaskStart(lesson, 427));
        EXPECT_EQ(ui::Program().lesson.task, 427);
        const gstest::Image exercise = gstest::CanvasImage();
        const gstest::Image handout = PictureImage(screens[app::kScreenValues]);
        const gstest::Image sampleValues = PictureImage(sample[app::kScreenValues]);
        bool differsFromSample = false;
        for (const lessons::DesignValue& value : lessons::ValuesOf(lesson)) {
            if (value.sampleMask == nullptr) {
                continue;
            }
            const ui::Rect field = SampleField(value);
            EXPECT_EQ(AreaOf(handout, field), AreaOf(exercise, field)) << value.symbol;
            differsFromSample =
                differsFromSample || AreaOf(handout, field) != AreaOf(sampleValues, field);
        }
        EXPECT_TRUE(differsFromSample); // the task's own values, not the sample's
    }
}

// The key's line of a task is what the worked sheet shows: its values, typed as the answers of
// the exercise, are right at the first try, and each stands in its result's field; the solution
// page of the task's handout shows that field alike.
TEST(ClassSet, TheKeyHoldsWhatTheWorkedSheetShows) {
    for (const app::Lesson& lesson : app::Lessons()) {
        if (lesson.exercise.empty()) {
            continue;
        }
        for (const int number : {1, 2718, 9999}) {
            SCOPED_TRACE(std::string(lesson.id) + " " + std::to_string(number));
            const std::vector<app::ClassSetTask> tasks =
                app::RenderClassSet({&lesson, number, number});
            ASSERT_EQ(tasks.size(), 1u);
            EXPECT_EQ(tasks[0].number, number);
            ASSERT_EQ(tasks[0].results.size(), lesson.exercise.size());
            const app::HandoutScreens screens =
                app::RenderHandoutScreens(app::TaskHandoutValues(lesson, number));
            EXPECT_EQ(AreaOf(PictureImage(tasks[0].values), {0, 0, 639, 479}),
                      AreaOf(PictureImage(screens[app::kScreenValues]), {0, 0, 639, 479}));
            const model::Quantities results =
                lessons::ComputeResults(lesson, lessons::DrawTask(lesson, number).given);
            std::vector<std::string> digits;
            std::string answers;
            for (size_t i = 0; i < lesson.exercise.size(); ++i) {
                const std::string unit = lessons::UnitOf(lesson.exercise[i], results);
                ASSERT_TRUE(tasks[0].results[i].ends_with(unit)) << tasks[0].results[i];
                digits.push_back(
                    tasks[0].results[i].substr(0, tasks[0].results[i].size() - unit.size()));
                answers += digits.back() + "{RET}";
            }
            gstest::FreshLessonState();
            ui::ApplyScheme('s');
            gstest::RunLesson(lesson.id, TaskStart(lesson, number) + answers);
            const int points = static_cast<int>(lesson.exercise.size()) * model::kPointsPerResult;
            EXPECT_TRUE(gstest::KitDrew(model::ScoreLine(points, points)));
            const gstest::Image worked = gstest::CanvasImage();
            const gstest::Image solution = PictureImage(screens[app::kScreenFinished]);
            for (size_t i = 0; i < lesson.exercise.size(); ++i) {
                const lessons::AskedResult& asked = lesson.exercise[i];
                EXPECT_TRUE(FieldShows(asked.field, digits[i], lessons::UnitOf(asked, results)))
                    << asked.symbol << " " << digits[i];
                // The mark of the tries, when it stands inside the field, is the exercise's own.
                ui::Rect field = asked.field;
                if (asked.markX > field.x1 && asked.markX <= field.x2 && asked.markY >= field.y1 &&
                    asked.markY <= field.y2) {
                    field.x2 = asked.markX - 1;
                }
                EXPECT_EQ(AreaOf(worked, field), AreaOf(solution, field)) << asked.symbol;
            }
        }
    }
}

// The class set's pages: a page per task with the screen of its values under its name, then the
// key in runs of at most 40 lines and 13 result columns (every lesson's results fit one run), the
// tasks' column on every page, each task's result once, in its column.
TEST(ClassSet, TheKeyRunsOverAsManyPagesAsItsLinesAndColumnsNeed) {
    app::Lesson lesson = *app::FindLesson("1");
    ASSERT_FALSE(lesson.exercise.empty());
    std::vector<lessons::AskedResult> asked;
    for (size_t i = 0; i < 15; ++i) {
        asked.push_back(lesson.exercise[i % lesson.exercise.size()]);
    }
    lesson.exercise = asked;
    std::vector<app::ClassSetTask> tasks;
    for (int number = 101; number <= 200; ++number) {
        app::ClassSetTask task{number, {}, {}};
        for (size_t c = 0; c < asked.size(); ++c) {
            task.results.push_back(std::to_string(number) + ":" + std::to_string(c));
        }
        tasks.push_back(std::move(task));
    }
    const runtime::PrintDocument document = app::ClassSetDocument({&lesson, 101, 200}, tasks);
    ASSERT_EQ(document.pages.size(), 100u + 3 * 2);
    for (size_t n = 0; n < tasks.size(); ++n) {
        const runtime::PrintPage& page = document.pages[n];
        EXPECT_EQ(page.heading, lessons::TaskName(lesson, tasks[n].number));
        ASSERT_EQ(page.screens.size(), 1u);
        EXPECT_EQ(page.screens[0].picture, &tasks[n].values);
        EXPECT_EQ(page.screens[0].caption, "Gegebene Werte");
        EXPECT_TRUE(page.table.heads.empty());
    }
    EXPECT_NE(
        document.footerLines.back().find("1-0101 bis 1-0200 (100 Aufgaben), Lösungen ab Seite 101"),
        std::string::npos)
        << document.footerLines.back();
    std::vector<std::string> found;
    for (size_t n = tasks.size(); n < document.pages.size(); ++n) {
        const runtime::PrintPage& page = document.pages[n];
        EXPECT_EQ(page.heading, "Lösungen: Aufgaben 1-0101 bis 1-0200");
        EXPECT_TRUE(page.screens.empty());
        ASSERT_GE(page.table.heads.size(), 2u);
        EXPECT_LE(page.table.heads.size(), 14u);
        EXPECT_EQ(page.table.heads[0], "Aufgabe");
        EXPECT_LE(page.table.lines.size(), 40u);
        for (const std::vector<std::string>& line : page.table.lines) {
            ASSERT_EQ(line.size(), page.table.heads.size());
            const int number = std::stoi(line[0].substr(2));
            EXPECT_EQ(line[0], lessons::TaskName(lesson, number).substr(8));
            for (size_t c = 1; c < line.size(); ++c) {
                const size_t column = std::stoul(line[c].substr(line[c].find(':') + 1));
                EXPECT_EQ(line[c].substr(0, line[c].find(':')), std::to_string(number));
                EXPECT_EQ(page.table.heads[c], asked[column].symbol);
                found.push_back(line[c]);
            }
        }
    }
    std::sort(found.begin(), found.end());
    EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end());
    EXPECT_EQ(found.size(), tasks.size() * asked.size());
}

// Alt+H during a task: its handout, from the moment its number is taken to the end of the task;
// before it (at the number's prompt) no lesson runs yet.
TEST(HandoutTasks, AltHDuringATaskHandsOutThatTask) {
    gstest::FreshLessonState();
    gstest::RunLesson("5s", "ü");
    std::string notice;
    EXPECT_FALSE(app::RunningLessonValues(notice));
    EXPECT_EQ(notice, app::kHandoutNoticeNoLesson);

    gstest::FreshLessonState();
    gstest::RunLesson("5s", "ü77{RET}");
    notice.clear();
    const std::optional<app::HandoutValues> values = app::RunningLessonValues(notice);
    ASSERT_TRUE(values);
    EXPECT_EQ(notice, "");
    EXPECT_EQ(values->lesson, app::FindLesson("5s"));
    EXPECT_EQ(values->task, 77);
    EXPECT_FALSE(values->sample);
    EXPECT_EQ(app::HandoutFooter(*values), app::HandoutFooter(app::ReadTaskValues("5s", "77")));
}
