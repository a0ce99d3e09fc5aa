// Handouts end to end: --handout writes three A4 pages whose seven embedded screens, taken out
// again with pdfimages, are pixel for pixel the program's own headless screens of the same key
// scripts in the print scheme (keys "fs" at the menu): the explanation at the m/w wait, the
// finished sheet and the four views opened from it. The screen of the given values, which no
// key wait shows, is the in-process lesson's screen at the moment between the value page and
// the dimensioning, and it is the screen of the last value's prompt with that value written and
// the prompt line cleared. Wrong lessons and values, and files that cannot be written, cost
// one German line and their status, and no file is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/handout.h"
#include "app/harness.h"
#include "app/lesson_frame.h"
#include "app/menu.h"
#include "gfx/canvas.h"
#include "lessons/task.h"
#include "runtime/screen.h"
#include "support/test_support.h"
#include "ui/state.h"

namespace {

namespace fs = std::filesystem;
using gfx::kHeight;
using gfx::kWidth;

bool HavePoppler() {
    return std::system("command -v pdfinfo >/dev/null 2>&1 && command -v pdfimages >/dev/null "
                       "2>&1") == 0;
}

// Runs a shell command in dir; its standard output.
std::string Shell(const fs::path& dir, const std::string& command) {
    const fs::path out = dir / "shell-out.txt";
    const std::string line = "cd " + gstest::Quoted(dir.string()) + " && " + command + " >" +
                             gstest::Quoted(out.string()) + " 2>&1";
    EXPECT_EQ(std::system(line.c_str()), 0) << command << "\n" << gstest::ReadFile(out);
    return gstest::ReadFile(out);
}

// The first pixel where two pictures differ, or "" when they are equal.
std::string FirstDifference(const gstest::Image& actual, const gstest::Image& expected) {
    if (actual.width != expected.width || actual.height != expected.height) {
        return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) +
               " instead of " + std::to_string(expected.width) + "x" +
               std::to_string(expected.height);
    }
    for (size_t i = 0; i < actual.rgb.size(); ++i) {
        if (actual.rgb[i] != expected.rgb[i]) {
            const size_t pixel = i / 3;
            return "pixel (" + std::to_string(pixel % actual.width) + ", " +
                   std::to_string(pixel / actual.width) + ")";
        }
    }
    return "";
}

// The same, leaving out the pixels inside the boxes {x1, y1, x2, y2} (inclusive).
struct Box {
    int x1, y1, x2, y2;
};
std::string FirstDifferenceOutside(const gstest::Image& actual, const gstest::Image& expected,
                                   const std::vector<Box>& boxes) {
    if (actual.width != kWidth || expected.width != kWidth || actual.height != kHeight ||
        expected.height != kHeight) {
        return "not a 640 x 480 screen";
    }
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            bool inside = false;
            for (const Box& box : boxes) {
                inside = inside || (x >= box.x1 && x <= box.x2 && y >= box.y1 && y <= box.y2);
            }
            const size_t i = (static_cast<size_t>(y) * kWidth + x) * 3;
            if (!inside &&
                (actual.rgb[i] != expected.rgb[i] || actual.rgb[i + 1] != expected.rgb[i + 1] ||
                 actual.rgb[i + 2] != expected.rgb[i + 2])) {
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return "";
}

gstest::Image Crop(const gstest::Image& image, const Box& box) {
    gstest::Image part{box.x2 - box.x1 + 1, box.y2 - box.y1 + 1, {}};
    for (int y = box.y1; y <= box.y2 && image.width == kWidth; ++y) {
        const size_t from = (static_cast<size_t>(y) * kWidth + box.x1) * 3;
        part.rgb.insert(part.rgb.end(), image.rgb.begin() + static_cast<ptrdiff_t>(from),
                        image.rgb.begin() + static_cast<ptrdiff_t>(from + part.width * 3));
    }
    return part;
}

// The screen a headless run shows when its script is used up.
gstest::Image HeadlessEnd(const fs::path& dir, const std::string& keys, const std::string& name) {
    const gstest::ProgramRun run =
        gstest::RunProgram({"--headless", "--keys", keys, "--out", (dir / name).string()}, dir);
    EXPECT_EQ(run.exitCode, 0) << keys << "\n" << run.err;
    return gstest::ReadPng(dir / name / "end.png");
}

// The screen the lesson frame shows between the value page and the dimensioning: the program
// run in-process to the print scheme at the main menu, then the lesson as the menu starts it,
// with a first stage of its dimensioning that takes the screen.
gstest::Image gValuesScreen;
std::string gStageValuesLine;
// The handout's given-values screen: the program's own at the start of the dimensioning, with
// the values a stage will ask in its prompt line.
void TakeValuesScreen(lessons::SheetContext&) {
    gfx::Canvas& canvas = runtime::TheCanvas();
    const auto pixels = canvas.pixels;
    if (!gStageValuesLine.empty()) {
        app::DrawStageValuesLine(gStageValuesLine);
    }
    gValuesScreen = gstest::CanvasImage();
    canvas.pixels = pixels;
    canvas.ChangedAll();
}
gstest::Image ValuesScreenInProcess(const std::string& printScheme, const char* lessonId,
                                    const std::optional<std::string>& values,
                                    const std::string& toFinished) {
    gStageValuesLine = app::StageValuesLine(app::ReadHandoutValues(
        lessonId, values ? std::optional<std::string_view>(*values) : std::nullopt));
    ui::Program() = {};
    shelltest::StartProgram();
    shelltest::RunMenu(printScheme);
    const std::string menuKey(lessonId, 1);
    ui::Program().nav.MenuKey = menuKey;
    ui::Program().nav.MenuChoice = app::KeyNumber(menuKey);
    app::Lesson lesson = *app::FindLesson(lessonId);
    std::vector<lessons::Stage> stages = {{.before = TakeValuesScreen}};
    stages.insert(stages.end(), lesson.stages.begin(), lesson.stages.end());
    lesson.stages = stages;
    gValuesScreen = {};
    shelltest::RunScript(toFinished, [&lesson] { app::RunLesson(lesson); });
    ui::Program() = {};
    return gValuesScreen;
}

// clang-format off
// A handout case: name, lesson, --values (none: the sample example), the keys from the m/w
// wait to the final wait, the keys of the last value of the value page before its RETURN
// ("" for the sample example), and the text row of that value.
struct HandoutCase {
    const char* name;
    const char* lesson;
    std::optional<std::string> values;
    std::string toFinished;
    std::string lastValuePrompt;
    int lastValueRow;
};
const HandoutCase kCases[] = {
    {"Sample1",  "1",  {}, "m",        "", 0},
    {"Sample2",  "2",  {}, "m",        "", 0},
    {"Sample3",  "3",  {}, "m",        "", 0},
    {"Sample4",  "4",  {}, "m{RIGHT}", "", 0},
    {"Sample5v", "5v", {}, "m",        "", 0},
    {"Sample5s", "5s", {}, "m",        "", 0},
    {"Sample6v", "6v", {}, "m",        "", 0},
    {"Sample6s", "6s", {}, "m",        "", 0},
    // One own-values case per family: lesson 2 also asks Ra/RE and Rgen while it dimensions,
    // lesson 5s asks Rgen then.
    {"Own2", "2", "12;2;280;;0.62;20;4;20;10;8;600",
     "w12{RET}2{RET}280{RET}{RET}0.62{RET}20{RET}4{RET}20{RET}10{RET}8{RET}600{RET}",
     "w12{RET}2{RET}280{RET}{RET}0.62{RET}20{RET}4{RET}20{RET}10", 8},
    {"Own4", "4", "12; 2; 280; 11; 0,62; 20; 4; 20; 8",
     "w12{RET}2{RET}280{RET}11{RET}0,62{RET}20{RET}4{RET}20{RET}8{RET}",
     "w12{RET}2{RET}280{RET}11{RET}0,62{RET}20{RET}4{RET}20{RET}8", 8},
    {"Own5s", "5s", "15;2.5;280;;0.63;19;3.5;20;10;3,2k",
     "w15{RET}2.5{RET}280{RET}{RET}0.63{RET}19{RET}3.5{RET}20{RET}10{RET}3,2k{RET}",
     "w15{RET}2.5{RET}280{RET}{RET}0.63{RET}19{RET}3.5{RET}20{RET}10", 8},
    {"Own6v", "6v", "15;2.5;280;7;0.62;19;3.5;20",
     "w15{RET}2.5{RET}280{RET}7{RET}0.62{RET}19{RET}3.5{RET}20{RET}",
     "w15{RET}2.5{RET}280{RET}7{RET}0.62{RET}19{RET}3.5{RET}20", 9},
    // UB = UBE: the sheet reports undefined results and waits for a key before its final wait.
    {"Undefined1", "1", "5;2;280;;5;20;4;20",
     "w5{RET}2{RET}280{RET}{RET}5{RET}20{RET}4{RET}20{RET}x",
     "w5{RET}2{RET}280{RET}{RET}5{RET}20{RET}4{RET}20", 9},
};
// clang-format on

void PrintTo(const HandoutCase& c, std::ostream* out) {
    *out << c.name;
}

// The print scheme, chosen at the main menu: the colour menu, then its key s.
constexpr char kPrintScheme[] = "fs";

class HandoutPdf : public testing::TestWithParam<HandoutCase> {};

TEST_P(HandoutPdf, ThreeA4PagesOfTheHeadlessScreensEmbeddedLosslessAndUnsmoothed) {
    if (!HavePoppler()) {
        GTEST_SKIP() << "pdfinfo and pdfimages (poppler-utils) are not installed";
    }
    const HandoutCase& c = GetParam();
    const fs::path dir = gstest::FreshRunDir(std::string("Handout") + c.name);
    std::vector<std::string> args = {"--handout", c.lesson, "--out", (dir / "h.pdf").string()};
    if (c.values) {
        args.insert(args.end(), {"--values", *c.values});
    }
    const gstest::ProgramRun run = gstest::RunProgram(args, dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_TRUE(fs::exists(dir / "h.pdf"));

    const std::string info = Shell(dir, "pdfinfo -f 1 -l 9 h.pdf");
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    for (int page = 1; page <= 3; ++page) {
        EXPECT_NE(
            info.find("Page    " + std::to_string(page) + " size:  595.276 x 841.89 pts (A4)"),
            std::string::npos)
            << info;
    }

    // The seven screens in the order of the pages, each as the headless program shows it; a
    // screen equal to one before it is left out of the handout.
    const std::string start = kPrintScheme + std::string(c.lesson);
    const std::string finished = start + c.toFinished;
    // clang-format off
    // the page, the key script of its headless screen (empty: the given-values screen)
    const std::vector<std::pair<int, std::string>> screens = {
        {1, start}, {1, ""}, {2, finished}, {2, finished + "{UP}"}, {3, finished + "{DOWN}"},
        {3, finished + "{RIGHT}"}, {3, finished + "{LEFT}"},
    };
    // clang-format on
    std::vector<int> expectedPages;
    std::vector<gstest::Image> kept;
    std::vector<std::string> keptKeys;
    for (size_t n = 0; n < screens.size(); ++n) {
        const auto& [page, keys] = screens[n];
        const gstest::Image picture =
            keys.empty() ? ValuesScreenInProcess(kPrintScheme, c.lesson, c.values, c.toFinished)
                         : HeadlessEnd(dir, keys, "run" + std::to_string(n));
        if (std::none_of(kept.begin(), kept.end(), [&](const gstest::Image& earlier) {
                return FirstDifference(earlier, picture).empty();
            })) {
            expectedPages.push_back(page);
            kept.push_back(picture);
            keptKeys.push_back(keys.empty() ? "the given values" : keys);
        }
    }

    // pdfimages -list: page, number, type, width, height, ... interpolation.
    std::istringstream list(Shell(dir, "pdfimages -list h.pdf"));
    std::string line;
    std::vector<int> pages;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        int page = 0, number = 0, width = 0, height = 0;
        std::string type, colour, comp, bpc, encoding, interpolate;
        if (!(fields >> page >> number >> type >> width >> height >> colour >> comp >> bpc >>
              encoding >> interpolate)) {
            continue; // the two heading lines
        }
        pages.push_back(page);
        EXPECT_EQ(type, "image") << line;
        EXPECT_EQ(width, kWidth) << line;
        EXPECT_EQ(height, kHeight) << line;
        EXPECT_EQ(encoding, "image") << line; // deflated pixels, not JPEG
        EXPECT_EQ(interpolate, "no") << line;
    }
    EXPECT_EQ(pages, expectedPages);
    const std::string pdf = gstest::ReadFile(dir / "h.pdf");
    std::ptrdiff_t unsmoothed = 0;
    for (size_t at = pdf.find("/Interpolate false"); at != std::string::npos;
         at = pdf.find("/Interpolate false", at + 1)) {
        ++unsmoothed;
    }
    EXPECT_EQ(unsmoothed, std::ssize(kept));
    EXPECT_EQ(pdf.find("/Interpolate true"), std::string::npos);
    EXPECT_EQ(pdf.find("/DCTDecode"), std::string::npos);

    Shell(dir, "pdfimages -png h.pdf screen");
    for (size_t n = 0; n < kept.size(); ++n) {
        SCOPED_TRACE(keptKeys[n]);
        EXPECT_EQ(FirstDifference(gstest::ReadPng(dir / ("screen-00" + std::to_string(n) + ".png")),
                                  kept[n]),
                  "");
    }
    // No screen stands twice: the kept ones differ pairwise.
    for (size_t a = 0; a < kept.size(); ++a) {
        for (size_t b = a + 1; b < kept.size(); ++b) {
            EXPECT_NE(FirstDifference(kept[a], kept[b]), "") << keptKeys[a] << " / " << keptKeys[b];
        }
    }
}

// The screen of the given values is the screen of the last value's prompt, with that value
// written in its row and the prompt line cleared: the row is then as the finished sheet shows
// it, and nothing else has changed; lesson 4's sample page waits there, so it is its screen.
class HandoutValuesScreen : public testing::TestWithParam<HandoutCase> {};

TEST_P(HandoutValuesScreen, IsTheScreenAfterTheLastValueBeforeAnyResult) {
    if (!HavePoppler()) {
        GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";
    }
    const HandoutCase& c = GetParam();
    const fs::path dir = gstest::FreshRunDir(std::string("HandoutValues") + c.name);
    std::vector<std::string> args = {"--handout", c.lesson, "--out", (dir / "h.pdf").string()};
    if (c.values) {
        args.insert(args.end(), {"--values", *c.values});
    }
    ASSERT_EQ(gstest::RunProgram(args, dir).exitCode, 0);
    Shell(dir, "pdfimages -f 1 -l 1 -png h.pdf screen");
    const gstest::Image values = gstest::ReadPng(dir / "screen-001.png");
    const std::string start = kPrintScheme + std::string(c.lesson);
    if (!c.values) {
        EXPECT_EQ(FirstDifference(values, HeadlessEnd(dir, start + "m", "sample")), "");
        return;
    }
    const gstest::Image prompt = HeadlessEnd(dir, start + c.lastValuePrompt, "prompt");
    const gstest::Image finished = HeadlessEnd(dir, start + c.toFinished, "finished");
    const Box row = {0, (c.lastValueRow - 1) * 16, 417, c.lastValueRow * 16 - 1};
    const Box promptLine = {1, 465, 460, 478};
    EXPECT_EQ(FirstDifferenceOutside(values, prompt, {row, promptLine}), "");
    EXPECT_NE(FirstDifference(Crop(values, row), Crop(prompt, row)), "");
    EXPECT_EQ(FirstDifference(Crop(values, row), Crop(finished, row)), "");
    EXPECT_NE(FirstDifference(values, finished), "");
}

std::string CaseName(const testing::TestParamInfo<HandoutCase>& info) {
    return info.param.name;
}
INSTANTIATE_TEST_SUITE_P(Lessons, HandoutPdf, testing::ValuesIn(kCases), CaseName);

// The own-values cases, and lesson 4's sample example: the one sample page with a wait.
std::vector<HandoutCase> ValuesScreenCases() {
    std::vector<HandoutCase> cases;
    for (const HandoutCase& c : kCases) {
        if (!c.lastValuePrompt.empty() || c.name == std::string_view("Sample4")) {
            cases.push_back(c);
        }
    }
    return cases;
}
INSTANTIATE_TEST_SUITE_P(Lessons, HandoutValuesScreen, testing::ValuesIn(ValuesScreenCases()),
                         CaseName);

// ---- Files
// -----------------------------------------------------------------------------------

// Without --out the handout is the first free HANDOUT_NN.PDF of the export folder, as Alt+G
// numbers its pages; an existing file is never replaced.
TEST(HandoutFile, NumberedInTheExportFolderWithoutReplacingAFile) {
    const fs::path dir = gstest::FreshRunDir("HandoutNumbered");
    const fs::path pages = dir / "pages";
    fs::create_directories(pages);
    std::ofstream(pages / "HANDOUT_01.PDF") << "kept";
    for (const char* expected : {"HANDOUT_02.PDF", "HANDOUT_03.PDF"}) {
        const gstest::ProgramRun run =
            gstest::RunProgram({"--handout", "6s", "--export-dir", pages.string()}, dir);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(gstest::ReadFile(pages / expected).rfind("%PDF-", 0), 0u) << expected;
    }
    EXPECT_EQ(gstest::ReadFile(pages / "HANDOUT_01.PDF"), "kept");
    EXPECT_FALSE(fs::exists(pages / "HANDOUT_04.PDF"));
}

TEST(HandoutFile, WithoutFolderOrFileItGoesIntoTheCurrentFolder) {
    const fs::path dir = gstest::FreshRunDir("HandoutHere");
    const gstest::ProgramRun run = gstest::RunProgram({"--handout", "1"}, dir, 60,
                                                      "cd " + gstest::Quoted(dir.string()) + " &&");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(gstest::ReadFile(dir / "HANDOUT_01.PDF").rfind("%PDF-", 0), 0u);
}

// clang-format off
// Bad input: the arguments after --handout (OUT stands for a file in the run's folder, NOFOLDER
// for one below a missing folder), the exit status, a part of the one line on standard error.
struct BadHandout {
    std::vector<std::string> args;
    int status;
    const char* says;
};
const BadHandout kBadHandouts[] = {
    {{"7"},                                                              2, "Lektion \"7\" gibt es nicht"},
    {{"5"},                                                              2, "Lektion \"5\" gibt es nicht"},
    {{""},                                                               2, "gibt es nicht"},
    {{"1", "--values", "12;2;280;;0,62;20;4"},                           2, "fragt 8 Werte"},
    {{"1", "--values", "12;2;280;;0,62;20;4;20;7"},                      2, "angegeben sind 9"},
    {{"1", "--values", "12;2x;280;;0,62;20;4;20"},                       2, "Wert 2 (Ic) \"2x\" ist keine Zahl"},
    {{"1", "--values", "12;;280;;0,62;20;4;20"},                         2, "Wert 2 (Ic) fehlt"},
    {{"1", "--values", "12;0;280;;0,62;20;4;20"},                        2, "Wert 2 (Ic) darf nicht 0 sein"},
    {{"1", "--values", "12;2;280;x;0,62;20;4;20"},                       2, "Wert 4 (UCE) \"x\" ist keine Zahl"},
    {{"2", "--values", "12;2;280;;0.62;20;4;20;10;0;600"},               2, "Wert 10 (Ra/RE) darf nicht 0 sein"},
    {{"5v", "--values", "15;2.5;280;;0.63;19;3.5;20;2x2"},               2, "Wert 9 (Rgen) \"2x2\" ist kein Widerstand"},
    {{"5s", "--values", "15;2.5;280;;0.63;19;3.5;20;10;"},               2, "Wert 10 (Rgen) fehlt"},
    {{"1", "--values", "12;2;280;{UP};0,62;20;4;20"},                    2, "Wert 4 (UCE) \"{UP}\" ist nicht lesbar"},
    {{"1", "--out", "NOFOLDER"},                                         1, "kann nicht geschrieben werden"},
    {{"1", "--out", "."},                                                1, "kann nicht geschrieben werden"},
    {{"1", "--export-dir", "NOFOLDER"},                                  1, "kann nicht geschrieben werden"},
    {{"1", "--headless"},                                                2, "--handout schreibt ohne Fenster"},
    // Exercise tasks and class sets.
    {{"1", "--task", "0"},                                               2, "--task: \"0\" ist keine Aufgabennummer (1 bis 9999)."},
    {{"1", "--task", "10000"},                                           2, "--task: \"10000\" ist keine Aufgabennummer"},
    {{"1", "--task", "abc"},                                             2, "--task: \"abc\" ist keine Aufgabennummer"},
    {{"1", "--tasks", "5-3"},                                            2, "--tasks: \"5-3\" ist kein Bereich wie 1-30"},
    {{"1", "--tasks", "0-3"},                                            2, "--tasks: \"0-3\" ist kein Bereich wie 1-30"},
    {{"1", "--tasks", "abc"},                                            2, "--tasks: \"abc\" ist kein Bereich wie 1-30"},
    {{"1", "--tasks", "1-101"},                                          2, "--tasks: \"1-101\" sind 101 Aufgaben; ein Klassensatz hat höchstens 100."},
    {{"1", "--task", "3", "--tasks", "1-2"},                             2, "--task und --tasks gelten nicht zusammen"},
    {{"1", "--task", "3", "--task", "4"},                                2, "Die Option --task ist doppelt angegeben."},
    {{"1", "--task", "3", "--values", "12;2;280;;0,62;20;4;20"},         2, "--task gibt die Werte der Aufgabe vor; --values gilt nicht dazu."},
    {{"1", "--tasks", "1-3", "--values", "12;2;280;;0,62;20;4;20"},      2, "--tasks gibt die Werte der Aufgaben vor; --values gilt nicht dazu."},
    {{"7", "--task", "3"},                                               2, "Lektion \"7\" gibt es nicht"},
    {{"1", "--tasks", "1-3", "--out", "NOFOLDER"},                       1, "kann nicht geschrieben werden"},
};
// clang-format on

TEST(HandoutFile, BadLessonValuesOrFileCostOneLineTheirStatusAndWriteNothing) {
    int n = 0;
    for (const BadHandout& bad : kBadHandouts) {
        const fs::path dir = gstest::FreshRunDir("HandoutBad" + std::to_string(n++));
        std::vector<std::string> args = {"--handout"};
        for (const std::string& arg : bad.args) {
            args.push_back(arg == "OUT"        ? (dir / "h.pdf").string()
                           : arg == "NOFOLDER" ? (dir / "missing" / "h.pdf").string()
                           : arg == "."        ? dir.string()
                                               : arg);
        }
        SCOPED_TRACE(args[1] + (args.size() > 3 ? " " + args[3] : ""));
        const gstest::ProgramRun run =
            gstest::RunProgram(args, dir, 60, "cd " + gstest::Quoted(dir.string()) + " &&");
        EXPECT_EQ(run.exitCode, bad.status) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.err.rfind("grundschaltungen: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(bad.says), std::string::npos) << run.err;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "stdout.txt" || name == "stderr.txt") << entry.path();
        }
    }
}

// The PDF's footer breaks its lines after a ", " or a " · " and never ends or starts a line
// with the "·": lesson and values of any length, the page number beside the first line.
TEST(HandoutFooter, NoLineEndsOrStartsWithADot) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    // clang-format off
    const struct { const char* lesson; const char* values; } cases[] = {
        {"4",  "12;2;280;11;0.62;20;4;20;8"},
        {"4",  "12,5;2,25;280;11,5;0,625;20,5;4,25;20,5;8,5"},
        {"2",  "12;2;280;;0.62;20;4;20;10;8;600"},
        {"5s", "15;2.5;280;;0.63;19;3.5;20;10;3,2k"},
        {"6s", "15;2.5;280;;0.62;19;3.5;20;-1"},
        {"4",  nullptr},
        {"6v", nullptr},
    };
    // clang-format on
    const fs::path dir = gstest::FreshRunDir("HandoutFooterDots");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lesson) + " " + (c.values ? c.values : "m"));
        std::vector<std::string> args = {"--handout", c.lesson, "--out", (dir / "f.pdf").string()};
        if (c.values) {
            args.insert(args.end(), {"--values", c.values});
        }
        ASSERT_EQ(gstest::RunProgram(args, dir).exitCode, 0);
        std::istringstream text(Shell(dir, "pdftotext -f 1 -l 1 -layout f.pdf -"));
        std::vector<std::string> footer;
        for (std::string line; std::getline(text, line);) {
            if (line.starts_with("Transistor-Grundschaltungen") || !footer.empty()) {
                if (const size_t page = line.find("Seite 1 von 3"); page != std::string::npos) {
                    line.resize(page);
                }
                line.erase(line.find_last_not_of(" \f") + 1);
                if (!line.empty()) {
                    footer.push_back(line);
                }
            }
        }
        ASSERT_GE(footer.size(), 2u);
        for (const std::string& line : footer) {
            EXPECT_FALSE(line.ends_with("·")) << line;
            EXPECT_FALSE(line.starts_with("·")) << line;
        }
        fs::remove(dir / "f.pdf");
    }
}

TEST(HandoutFile, ValuesOnlyWithAHandout) {
    const fs::path dir = gstest::FreshRunDir("HandoutValuesAlone");
    const gstest::ProgramRun run = gstest::RunProgram({"--values", "1;2"}, dir);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--values gilt nur zusammen mit --handout"), std::string::npos)
        << run.err;
}

// --task and --tasks without --handout (also with --netlist): one line, status 2, nothing
// written; --help names both.
TEST(HandoutFile, TasksOnlyWithAHandout) {
    // clang-format off
    const struct { std::vector<std::string> args; const char* says; } cases[] = {
        {{"--task", "3"},                     "grundschaltungen: --task gilt nur zusammen mit --handout.\n"},
        {{"--tasks", "1-2"},                  "grundschaltungen: --tasks gilt nur zusammen mit --handout.\n"},
        {{"--netlist", "1", "--task", "3"},   "grundschaltungen: --task gilt nur zusammen mit --handout.\n"},
        {{"--headless", "--tasks", "1-2", "--keys", "1", "--out", "o"},
                                              "grundschaltungen: --tasks gilt nur zusammen mit --handout.\n"},
    };
    // clang-format on
    int n = 0;
    for (const auto& c : cases) {
        const fs::path dir = gstest::FreshRunDir("HandoutTasksAlone" + std::to_string(n++));
        const gstest::ProgramRun run =
            gstest::RunProgram(c.args, dir, 60, "cd " + gstest::Quoted(dir.string()) + " &&");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.says);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "stdout.txt" || name == "stderr.txt") << entry.path();
        }
    }
    const gstest::ProgramRun help =
        gstest::RunProgram({"--help"}, gstest::FreshRunDir("HandoutTasksHelp"));
    EXPECT_NE(help.out.find("\n  --task N "), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("\n  --tasks N-M "), std::string::npos) << help.out;
}

// ---- Tasks (--task) and class sets (--tasks) ---------------------------------------------------

// The words of a text, split at blanks.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// A task's handout: three pages, "Aufgabe 1-0042" heading the first, its given-values screen
// that of the class set's page of the same task (checked below), the solution pages after it.
TEST(TaskFile, TheTaskPageIsHeadedWithTheTasksName) {
    if (!HavePoppler() || std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "poppler-utils are not installed";
    }
    const fs::path dir = gstest::FreshRunDir("TaskHandout");
    const gstest::ProgramRun run = gstest::RunProgram(
        {"--handout", "5v", "--task", "0427", "--out", (dir / "t.pdf").string()}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(Shell(dir, "pdfinfo t.pdf").find("Pages:           3\n"), std::string::npos);
    const std::vector<std::string> first = Words(Shell(dir, "pdftotext -f 1 -l 1 t.pdf -"));
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[0] + " " + first[1], "Aufgabe 5v-0427");
    EXPECT_EQ(Words(Shell(dir, "pdftotext -f 2 -l 2 t.pdf -")).front(), "Lösung");
}

// A class set of 30 tasks of every lesson with an exercise: a page per task with the screen of
// its given values (that of the task's own handout) under its name, then the key, whose lines are
// the tasks' results as the class set renders them; written in under 3 seconds.
TEST(ClassSetFile, ThirtyTaskPagesAndTheKeyInUnderThreeSeconds) {
    if (!HavePoppler() || std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "poppler-utils are not installed";
    }
    for (const app::Lesson& lesson : app::Lessons()) {
        if (lesson.exercise.empty()) {
            continue;
        }
        SCOPED_TRACE(lesson.id);
        const fs::path dir = gstest::FreshRunDir(std::string("ClassSet") + lesson.id);
        const auto start = std::chrono::steady_clock::now();
        const gstest::ProgramRun run = gstest::RunProgram(
            {"--handout", lesson.id, "--tasks", "1-30", "--out", (dir / "set.pdf").string()}, dir);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_LT(seconds, 3.0);
        std::cout << "class set of 30 tasks, lesson " << lesson.id << ": " << seconds << " s\n";

        EXPECT_NE(Shell(dir, "pdfinfo set.pdf").find("Pages:           31\n"), std::string::npos);
        std::istringstream list(Shell(dir, "pdfimages -list set.pdf"));
        std::vector<int> pages, expectedPages;
        for (std::string line; std::getline(list, line);) {
            std::istringstream fields(line);
            int page = 0;
            if (fields >> page) {
                pages.push_back(page);
            }
        }
        for (int page = 1; page <= 30; ++page) {
            expectedPages.push_back(page);
        }
        EXPECT_EQ(pages, expectedPages);

        for (const int number : {1, 17, 30}) {
            const std::string page = std::to_string(number);
            const std::vector<std::string> words =
                Words(Shell(dir, "pdftotext -f " + page + " -l " + page + " set.pdf -"));
            ASSERT_GE(words.size(), 2u);
            EXPECT_EQ(words[0] + " " + words[1], lessons::TaskName(lesson, number));
            Shell(dir, "pdfimages -png -f " + page + " -l " + page + " set.pdf set" + page);
            ASSERT_EQ(gstest::RunProgram({"--handout", lesson.id, "--task", page, "--out",
                                          (dir / ("task" + page + ".pdf")).string()},
                                         dir)
                          .exitCode,
                      0);
            Shell(dir, "pdfimages -png -f 1 -l 1 task" + page + ".pdf task" + page);
            EXPECT_EQ(FirstDifference(gstest::ReadPng(dir / ("set" + page + "-000.png")),
                                      gstest::ReadPng(dir / ("task" + page + "-001.png"))),
                      "")
                << number;
        }

        // The key: its heads, then a line per task.
        const std::vector<app::ClassSetTask> tasks = app::RenderClassSet({&lesson, 1, 30});
        std::istringstream key(Shell(dir, "pdftotext -f 31 -l 31 -layout set.pdf -"));
        std::vector<std::vector<std::string>> lines;
        std::vector<std::string> heads;
        for (std::string line; std::getline(key, line);) {
            const std::vector<std::string> words = Words(line);
            if (!words.empty() && words[0] == "Aufgabe") {
                heads = words;
            } else if (!words.empty() && words[0].starts_with(std::string(lesson.id) + "-")) {
                lines.push_back(words);
            }
        }
        std::vector<std::string> expectedHeads = {"Aufgabe"};
        for (const lessons::AskedResult& asked : lesson.exercise) {
            expectedHeads.push_back(asked.symbol);
        }
        EXPECT_EQ(heads, expectedHeads);
        ASSERT_EQ(lines.size(), tasks.size());
        for (size_t n = 0; n < tasks.size(); ++n) {
            std::vector<std::string> expected = {
                lessons::TaskName(lesson, tasks[n].number).substr(std::string("Aufgabe ").size())};
            expected.insert(expected.end(), tasks[n].results.begin(), tasks[n].results.end());
            EXPECT_EQ(lines[n], expected);
        }
    }
}

// ---- Alt+H: {HANDOUT} in the headless program ------------------------------------------------

// The seven screens of a PDF, taken out with pdfimages.
std::vector<gstest::Image> EmbeddedScreens(const fs::path& dir, const fs::path& pdf,
                                           const std::string& name) {
    Shell(dir, "pdfimages -png " + gstest::Quoted(pdf.string()) + " " + name);
    std::vector<gstest::Image> screens;
    for (int n = 0; n < 7; ++n) {
        screens.push_back(gstest::ReadPng(dir / (name + "-00" + std::to_string(n) + ".png")));
    }
    return screens;
}

// clang-format off
// {HANDOUT} somewhere in a run: the keys before it (in the start-up colours unless they choose
// others), the --handout arguments of the same handout (none: nothing is saved) or the line on
// standard error.
struct RunningHandout {
    const char* name;
    std::string keys;
    std::vector<std::string> same;
    const char* refused;
};
const RunningHandout kRunning[] = {
    {"MainMenu",    "",   {}, "Arbeitsblatt nur in einer Lektion nach m oder w!"},
    {"ChoiceWait",  "3",  {}, "Arbeitsblatt nur in einer Lektion nach m oder w!"},
    {"SampleSheet", "6vm", {"6v"}, ""},
    // Lesson 4's sample page waits for the right arrow: its values are all given there.
    {"SamplePage4", "4m", {"4"}, ""},
    {"WithOscillogram", "fw2m{UP}", {"2"}, ""},
    {"OwnValuesHalfway", "1w12{RET}2{RET}280{RET}", {}, "Arbeitsblatt erst, wenn alle Werte gegeben sind!"},
    // Ic = 0 makes the page ask all values again, the entries start again with it.
    {"OwnAfterRestart", "ff1w12{RET}0{RET}15{RET}2{RET}280{RET}{RET}0,62{RET}20{RET}4{RET}20{RET}{DOWN}",
     {"1", "--values", "15;2;280;;0,62;20;4;20"}, ""},
    // An Rgen text the lesson cannot read is asked again and is no entry.
    {"OwnRgenAskedAgain", "5vw15{RET}2.5{RET}280{RET}{RET}0.63{RET}19{RET}3.5{RET}20{RET}2x{RET}2k2{RET}",
     {"5v", "--values", "15;2.5;280;;0.63;19;3.5;20;2k2"}, ""},
    // At the m/w wait a key other than m or w works the sheet out with the values held.
    {"HeldValues", "1m{RET}1x", {}, "Arbeitsblatt nur mit Musterbeispiel o. eigenen Werten!"},
    // A task is given values from the moment its number is taken, while its results are asked;
    // at the number's prompt it has not begun.
    {"Task", "fs1ü42{RET}", {"1", "--task", "42"}, ""},
    {"TaskAfterAWrongAnswer", "1ü0427{RET}1{RET}", {"1", "--task", "427"}, ""},
    {"TaskNumberPrompt", "1ü", {}, "Arbeitsblatt nur in einer Lektion nach m oder w!"},
};
// clang-format on

class HandoutKey : public testing::TestWithParam<RunningHandout> {};

void PrintTo(const RunningHandout& c, std::ostream* out) {
    *out << c.name;
}

// The handout of the running lesson is the one --handout writes for it, and the program goes on
// exactly as without it: the screen before and after, and the screens of the keys that follow.
TEST_P(HandoutKey, SavesTheRunningLessonsHandoutAndLeavesTheProgramAsItWas) {
    if (!HavePoppler()) {
        GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";
    }
    const RunningHandout& c = GetParam();
    const fs::path dir = gstest::FreshRunDir(std::string("HandoutKey") + c.name);
    const fs::path pages = dir / "pages";
    fs::create_directories(pages);
    const std::string after = "{UP}{SHOT up}{RIGHT}{SHOT right}";
    const gstest::ProgramRun with = gstest::RunProgram(
        {"--headless", "--keys", c.keys + "{SHOT before}{HANDOUT}{SHOT after}" + after, "--out",
         (dir / "with").string(), "--export-dir", pages.string()},
        dir);
    ASSERT_EQ(with.exitCode, 0) << with.err;
    const gstest::ProgramRun without =
        gstest::RunProgram({"--headless", "--keys", c.keys + "{SHOT before}" + after, "--out",
                            (dir / "without").string()},
                           dir);
    ASSERT_EQ(without.exitCode, 0) << without.err;
    for (const char* shot : {"before", "up", "right"}) {
        SCOPED_TRACE(shot);
        const std::string png = std::string(shot) + ".png";
        EXPECT_EQ(FirstDifference(gstest::ReadPng(dir / "with" / png),
                                  gstest::ReadPng(dir / "without" / png)),
                  "");
        EXPECT_EQ(gstest::ReadFile(dir / "with" / (std::string(shot) + ".kit")),
                  gstest::ReadFile(dir / "without" / (std::string(shot) + ".kit")));
    }
    EXPECT_EQ(FirstDifference(gstest::ReadPng(dir / "with" / "after.png"),
                              gstest::ReadPng(dir / "with" / "before.png")),
              "");
    EXPECT_EQ(gstest::ReadFile(dir / "with" / "tones.txt"),
              gstest::ReadFile(dir / "without" / "tones.txt"));

    if (c.same.empty()) {
        EXPECT_EQ(with.err, "grundschaltungen: " + std::string(c.refused) + "\n");
        EXPECT_TRUE(fs::is_empty(pages));
        return;
    }
    EXPECT_EQ(with.err, "");
    ASSERT_TRUE(fs::exists(pages / "HANDOUT_01.PDF"));
    EXPECT_FALSE(fs::exists(pages / "HANDOUT_02.PDF"));
    std::vector<std::string> args = {"--handout"};
    args.insert(args.end(), c.same.begin(), c.same.end());
    args.insert(args.end(), {"--out", (dir / "same.pdf").string()});
    ASSERT_EQ(gstest::RunProgram(args, dir).exitCode, 0);
    const std::vector<gstest::Image> saved = EmbeddedScreens(dir, pages / "HANDOUT_01.PDF", "key");
    const std::vector<gstest::Image> same = EmbeddedScreens(dir, dir / "same.pdf", "same");
    for (size_t n = 0; n < saved.size(); ++n) {
        EXPECT_EQ(FirstDifference(saved[n], same[n]), "") << "screen " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Headless, HandoutKey, testing::ValuesIn(kRunning),
                         [](const testing::TestParamInfo<RunningHandout>& info) {
                             return std::string(info.param.name);
                         });

TEST(HandoutKeyFile, FolderThatCannotBeWrittenCostsOneLineAndTheScriptGoesOn) {
    const fs::path dir = gstest::FreshRunDir("HandoutKeyNoFolder");
    const fs::path pages = dir / "missing";
    const gstest::ProgramRun run =
        gstest::RunProgram({"--headless", "--keys", "1m{HANDOUT}{UP}{SHOT up}", "--out",
                            (dir / "out").string(), "--export-dir", pages.string()},
                           dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "grundschaltungen: Arbeitsblatt nicht gespeichert: " +
                           (pages / "HANDOUT_01.PDF").string() +
                           " kann nicht geschrieben werden.\n");
    EXPECT_TRUE(fs::exists(dir / "out" / "up.png"));
    EXPECT_FALSE(fs::exists(pages));
}

} // namespace
