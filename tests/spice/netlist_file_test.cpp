// The netlist file: SPICE numbers, the text's form (ASCII, title, full-line comments, a DC path
// to ground for every node, the sheet's part names), the transistor matched to the design point,
// Alt+N's refusals, and --netlist with its numbered files and its errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/handout.h"
#include "app/netlist.h"
#include "runtime/grab.h"
#include "runtime/screen.h"
#include "support/test_support.h"
#include "ui/state.h"

namespace spicetest {
namespace {

namespace fs = std::filesystem;

// The expected strings are compared exactly, so they fix both the scale and the digits. A suffix
// brings the number before it to between 1 and 1000, as 135290.891 becomes 135.290891k with all
// nine digits kept. 600 needs none, and 1e-16 stays at f and reads 0.1f. Mega must be written
// "meg", because SPICE ignores case and takes "M" for milli.
TEST(SpiceNumber, ScaleSuffixesAsSpiceReadsThem) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {3000, "3k"},
        {1.59e6, "1.59meg"},
        {2e-6, "2u"},
        {600, "600"},
        {0.0287500011, "28.7500011m"},
        {-5e-3, "-5m"},
        {135290.891, "135.290891k"},
        {6.65909492e-13, "665.909492f"},
        {2.5e-9, "2.5n"},
        {47e-12, "47p"},
        {1e-16, "0.1f"},
        {3.3e9, "3.3g"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::SpiceNumber(c.value), c.text) << c.value;
    }
}

TEST(MatchTransistor, ReproducesTheLessonsTransistorAtItsDesignPoint) {
    // Lesson 2's sample: Ic 2 mA, B 280, UBE 0.62 V, rBE 4 kΩ, rCE 20 kΩ, UC0 6 V, URE 0.75 V,
    // so UCB = 6 - 0.75 - 0.62 = 4.63 V.
    const model::Quantities q =
        app::FinishedSheetQuantities(app::ReadHandoutValues("2", std::nullopt));
    const app::TransistorModel t = app::MatchTransistor("2", q);
    EXPECT_NEAR(t.UCB, 4.63, 1e-5);
    // The Early voltage follows from rCE = (VAF + UCB) / Ic: 20 kΩ times 2 mA is 40 V, less 4.63 V
    // leaves 35.37 V. The next lines reuse that 35.37.
    EXPECT_NEAR(t.VAF, 20000 * 0.002 - 4.63, 1e-4);
    // The collector voltage raises the current gain by 1 + UCB/VAF, here about 1.131, so BF has to
    // be smaller than the sheet's B for the gain at the design point to come out at 280: about
    // 247.6.
    EXPECT_NEAR(t.BF, 280 / (1 + 4.63 / 35.37), 1e-4);
    // 0.025865 V is the thermal voltage at 27 °C, SPICE's default temperature. From rBE = NF ∙ UT
    // ∙ B / Ic the emission coefficient is 8 V / 7.2422 V, about 1.105, which makes the simulated
    // rBE the sheet's 4 kΩ.
    EXPECT_NEAR(t.NF, 4000 * 0.002 / (280 * 0.025865), 1e-6);
    // IS is checked by putting it back into the transistor equation: at UBE 0.62 V, with the Early
    // factor, the collector current must be 2 mA again. The tolerance is 1 nA.
    EXPECT_NEAR(t.IS * std::exp(0.62 / (t.NF * 0.025865)) * (1 + 4.63 / 35.37), 0.002, 1e-9);
    // The same check for the second saturation current, which belongs to an emission coefficient
    // of 1, so the exponent has no NF. The two currents are not interchangeable: each gives 2 mA
    // with its own coefficient.
    EXPECT_NEAR(t.physicalIS * std::exp(0.62 / 0.025865) * (1 + 4.63 / 35.37), 0.002, 1e-9);
}

// The element lines of a netlist: name and the rest, split at blanks.
std::vector<std::vector<std::string>> Elements(const std::string& text) {
    std::vector<std::vector<std::string>> elements;
    std::istringstream lines(text);
    std::string line;
    // SPICE takes the first line as the title whatever it holds, so it is dropped before any line
    // is looked at as an element.
    std::getline(lines, line); // the title
    while (std::getline(lines, line)) {
        // Comments and dot commands are no parts. This also leaves out the analyses and models
        // that the netlist carries behind a star.
        if (line.empty() || line[0] == '*' || line[0] == '.') {
            continue;
        }
        std::istringstream words(line);
        std::vector<std::string> element;
        for (std::string word; words >> word;) {
            element.push_back(word);
        }
        elements.push_back(element);
    }
    return elements;
}

// clang-format off
// The parts each lesson's netlist holds, by the sheet's names.
struct LessonParts {
    const char* lesson;
    // The order counts: the test compares this list with the element lines as a whole, so a part
    // moved, doubled or left out fails.
    std::vector<std::string> parts;
};
const LessonParts kLessonParts[] = {
    {"1",  {"VUB", "VE", "CK", "RV", "RA", "Q1"}},
    {"2",  {"VUB", "VE", "RGEN", "CK", "R1", "RQ", "RA", "RE", "CE", "Q1"}},
    {"3",  {"VUB", "VE", "CK", "R1", "RQ", "RA", "Q1"}},
    {"4",  {"VUB", "VE", "CK", "R1", "RQ", "RA", "RE", "Q1"}},
    {"5v", {"VUB", "VE", "RGEN", "CK", "RV", "RE", "Q1"}},
    {"5s", {"VUB", "VE", "RGEN", "CK", "R1", "RQ", "RE", "Q1"}},
    {"6v", {"VUB", "VE", "CK", "RE", "RA", "RV", "CB", "Q1"}},
    {"6s", {"VUB", "VE", "CK", "RE", "RA", "R1", "RQ", "CB", "Q1"}},
};
// clang-format on

TEST(MakeNetlist, PlainSpiceTextWithTheSheetsPartsAndADcPathForEveryNode) {
    for (const LessonParts& lesson : kLessonParts) {
        SCOPED_TRACE(lesson.lesson);
        const model::Quantities q =
            app::FinishedSheetQuantities(app::ReadHandoutValues(lesson.lesson, std::nullopt));
        const std::string text = app::MakeNetlist(lesson.lesson, q);
        // Line feed and 0x20 to 0x7E pass; a tab, a carriage return or a byte of ß or Ω does not.
        // Bytes from 0x80 up fail whether char is signed (below the blank) or unsigned (above
        // 0x7E).
        EXPECT_TRUE(std::all_of(text.begin(), text.end(),
                                [](char c) { return c == '\n' || (c >= ' ' && c < 0x7F); }));
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the text begins with the title.
        EXPECT_EQ(text.rfind(std::string("Lektion ") + lesson.lesson + ": ", 0), 0u);
        EXPECT_TRUE(text.ends_with("\n.end\n"));
        // The leading line feed ties each entry to the start of a line. So "\n.model QGS NPN(" is
        // not satisfied by the starred "* .model QGS NPN(", and both must be there.
        for (const char* line :
             {"\n.op\n", "\n.ac dec 50 1 1meg\n", "\n* .tran ", "\n.model QGS NPN(",
              "\n* .model QGS NPN(", " NF=1 NR=1 ", "\n* Netzliste von Transistor"}) {
            EXPECT_NE(text.find(line), std::string::npos) << line;
        }
        // Every value a number SPICE reads: digits with an optional scale suffix, never "M".
        std::vector<std::string> names;
        std::map<std::string, std::set<std::string>> neighbours;
        for (const std::vector<std::string>& element : Elements(text)) {
            // A name and two nodes are the least a part can have. ASSERT leaves the test here,
            // before the words behind the name are read.
            ASSERT_GE(element.size(), 3u);
            names.push_back(element[0]);
            const bool transistor = element[0][0] == 'Q';
            const size_t terminals = transistor ? 3 : 2;
            if (element[0][0] == 'R' || element[0][0] == 'C') {
                ASSERT_EQ(element.size(), 4u);
                const std::string& value = element[3];
                // "3.2k" splits after three characters into the digits and "k". "600" has no
                // suffix and gives npos, which needs its own case because substr would throw on
                // it.
                const size_t digits = value.find_first_not_of("0123456789.-");
                const std::string suffix = digits == std::string::npos ? "" : value.substr(digits);
                EXPECT_TRUE(suffix == "" || suffix == "k" || suffix == "meg" || suffix == "m" ||
                            suffix == "u" || suffix == "n" || suffix == "p" || suffix == "f")
                    << value;
            }
            // A DC path: resistors, sources and the transistor connect, capacitors do not.
            if (element[0][0] != 'C') {
                // Each terminal is linked with every terminal of the same part, itself included,
                // so the links run both ways and each node becomes a key of the map.
                for (size_t a = 1; a <= terminals; ++a) {
                    for (size_t b = 1; b <= terminals; ++b) {
                        neighbours[element[a]].insert(element[b]);
                    }
                }
            } else {
                // Indexing alone creates the node with no neighbours. Without it a node that hangs
                // only on capacitors would be missing from the map, and the check below would
                // never notice it.
                neighbours[element[1]];
                neighbours[element[2]];
            }
        }
        EXPECT_EQ(names, lesson.parts);
        std::set<std::string> reached = {"0"};
        // Spreads out from ground along the links and repeats until a whole pass adds no node. One
        // pass is not enough, as the map is walked in the order of the node names and not along
        // the circuit.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& [node, next] : neighbours) {
                if (reached.contains(node)) {
                    for (const std::string& other : next) {
                        // The insertion stands to the left of || on purpose: the other way round,
                        // it would be skipped once grew is true.
                        grew = reached.insert(other).second || grew;
                    }
                }
            }
        }
        for (const auto& [node, next] : neighbours) {
            EXPECT_TRUE(reached.contains(node)) << node;
        }
    }
}

TEST(MakeNetlist, UnknownLessonOrUndefinedPartIsRefused) {
    const model::Quantities q =
        app::FinishedSheetQuantities(app::ReadHandoutValues("1", std::nullopt));
    EXPECT_THROW(app::MakeNetlist("7", q), app::NetlistError);
    model::Quantities broken = q;
    broken.Rv = std::numeric_limits<float>::infinity();
    EXPECT_THROW(app::MakeNetlist("1", broken), app::NetlistError);
    // Starts again from the good values, so that the zero capacitor alone causes the second
    // refusal and not the infinite resistor left from the first.
    broken = q;
    broken.Ck = 0;
    EXPECT_THROW(app::MakeNetlist("1", broken), app::NetlistError);
}

TEST(NetlistOfRunningLesson, RefusedWhereTheSheetIsNotFinishedFromSampleOrOwnValues) {
    ui::ProgramState program;
    // NetlistOfRunningLesson is handed no state, so the test sets up this program as the one it
    // finds and then changes it between the calls.
    const ui::ProgramScope scope(program);
    struct Case {
        const char* lesson;
        const char* choice;
        bool finished;
        const char* notice; // nullptr: the netlist
    };
    // A lesson without a choice of example counts as no lesson, and "x" is refused even with a
    // finished sheet. The last row shows that the capital letter is accepted too.
    const Case cases[] = {
        {"", "", false, app::kNetlistNoticeNoLesson},
        {"2", "", false, app::kNetlistNoticeNoLesson},
        {"2", "x", true, app::kNetlistNoticeHeldValues},
        {"2", "m", false, app::kNetlistNoticeNoSheet},
        {"2", "w", false, app::kNetlistNoticeNoSheet},
        {"2", "m", true, nullptr},
        {"2", "W", true, nullptr},
    };
    const model::Quantities q =
        app::FinishedSheetQuantities(app::ReadHandoutValues("2", std::nullopt));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lesson) + " " + c.choice);
        program.lesson.id = c.lesson;
        program.lesson.sheetFinished = c.finished;
        program.nav.ExampleKey = c.choice;
        program.quantities = q;
        std::string notice;
        const std::optional<std::string> text = app::NetlistOfRunningLesson(notice);
        if (c.notice == nullptr) {
            ASSERT_TRUE(text.has_value()) << notice;
            EXPECT_EQ(*text, app::MakeNetlist("2", q));
        } else {
            EXPECT_FALSE(text.has_value());
            EXPECT_EQ(notice, c.notice);
        }
    }
    // A sheet whose parts are not all defined.
    program.nav.ExampleKey = "w";
    // Lesson 2 and its finished sheet are still set from the last row, so the infinite Ck is the
    // one thing left to refuse.
    program.quantities.Ck = std::numeric_limits<float>::infinity();
    std::string notice;
    EXPECT_FALSE(app::NetlistOfRunningLesson(notice).has_value());
    EXPECT_EQ(notice, app::kNetlistNoticeUndefined);
}

TEST(NetlistOfRunningLesson, NoticesFitThePromptLine) {
    gstest::FreshDisplay();
    for (const char* notice :
         {app::kNetlistNoticeNoLesson, app::kNetlistNoticeNoSheet, app::kNetlistNoticeHeldValues,
          app::kNetlistNoticeUndefined, app::kNetlistNoticeFolder, app::kNetlistNoticeFull}) {
        // The + 1 counts both the first and the last column of the field, so a notice that fills
        // it exactly still passes.
        EXPECT_LE(runtime::KitTextWidth(31, 1, notice),
                  runtime::kNoticeRight - runtime::kNoticeTextX + 1)
            << notice;
    }
}

TEST(NetlistOfRunningLesson, SavedAsTheFirstFreeNumberedFile) {
    const fs::path dir = gstest::FreshRunDir("NetlistSaved");
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the save looks for a free number.
    std::ofstream(dir / "NETZ_01.CIR") << "kept";
    ui::ProgramState program;
    const ui::ProgramScope scope(program);
    program.lesson = {"6s", true};
    program.nav.ExampleKey = "m";
    program.quantities = app::FinishedSheetQuantities(app::ReadHandoutValues("6s", std::nullopt));
    const runtime::GrabResult saved = app::SaveNetlistOfRunningLesson(dir);
    ASSERT_TRUE(saved.saved) << saved.detail;
    EXPECT_EQ(saved.file, dir / "NETZ_02.CIR");
    EXPECT_EQ(gstest::ReadFile(dir / "NETZ_02.CIR"), app::MakeNetlist("6s", program.quantities));
    EXPECT_EQ(gstest::ReadFile(dir / "NETZ_01.CIR"), "kept");
    // The same program with its sheet unfinished: the refusal must come back as a notice and must
    // not use up number 03.
    program.lesson.sheetFinished = false;
    const runtime::GrabResult refused = app::SaveNetlistOfRunningLesson(dir);
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.notice, app::kNetlistNoticeNoSheet);
    EXPECT_FALSE(fs::exists(dir / "NETZ_03.CIR"));
}

// ---- --netlist ---------------------------------------------------------------------------------

TEST(NetlistOption, WritesTheFileOfOutOrNumberedFilesInTheExportFolder) {
    const fs::path dir = gstest::FreshRunDir("NetlistOption");
    // The values mix decimal commas, a decimal point and a k suffix. The expected text below is
    // built from the same string with the program's own functions, so the file must match it byte
    // for byte.
    gstest::ProgramRun run =
        gstest::RunProgram({"--netlist", "2", "--values", "15;2;200;9;0,62;20;2,6;20;20;9;3.2k",
                            "--out", (dir / "own.cir").string()},
                           dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const model::Quantities own = app::FinishedSheetQuantities(
        app::ReadHandoutValues("2", "15;2;200;9;0,62;20;2,6;20;20;9;3.2k"));
    EXPECT_EQ(gstest::ReadFile(dir / "own.cir"), app::MakeNetlist("2", own));

    const fs::path pages = dir / "pages";
    fs::create_directories(pages);
    // The same command runs twice. The second run finds NETZ_01.CIR taken and has to write
    // NETZ_02.CIR.
    for (const char* expected : {"NETZ_01.CIR", "NETZ_02.CIR"}) {
        run = gstest::RunProgram({"--netlist", "5v", "--export-dir", pages.string()}, dir);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(gstest::ReadFile(pages / expected).rfind("Lektion 5v: ", 0), 0u) << expected;
    }
    // With neither --out nor --export-dir the file goes to the working directory, which the cd
    // sets. Numbering is per folder: the two files in pages do not count, so it starts at 01.
    run = gstest::RunProgram({"--netlist", "1"}, dir, 60,
                             "cd " + gstest::Quoted(dir.string()) + " &&");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(gstest::ReadFile(dir / "NETZ_01.CIR").rfind("Lektion 1: ", 0), 0u);
}

// {NETLIST} in the headless mode saves the running lesson's netlist as Alt+N does, numbered in
// the export folder; before the sheet is finished it is refused with a line on stderr.
TEST(NetlistOption, TheHeadlessNetlistStepSavesTheFinishedSheetsNetlist) {
    const fs::path dir = gstest::FreshRunDir("NetlistStep");
    const fs::path pages = dir / "pages";
    fs::create_directories(pages);
    const gstest::ProgramRun run =
        gstest::RunProgram({"--headless", "--keys", "6v{NETLIST}m{NETLIST}", "--out",
                            (dir / "shots").string(), "--export-dir", pages.string()},
                           dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("grundschaltungen: "), std::string::npos) << run.err;
    EXPECT_EQ(
        gstest::ReadFile(pages / "NETZ_01.CIR"),
        app::MakeNetlist("6v", app::FinishedSheetQuantities(app::ReadHandoutValues("6v", {}))));
    EXPECT_FALSE(fs::exists(pages / "NETZ_02.CIR"));
}

TEST(NetlistOption, BadLessonValuesOrFileCostOneLineTheirStatusAndWriteNothing) {
    struct Bad {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    // Status 2 stands for arguments or values that cannot be accepted, 1 for a file that cannot be
    // written. An empty field between semicolons still counts as a value: the second row has seven
    // fields where lesson 1 asks eight, and in the third the tenth field is the 0.
    const Bad bads[] = {
        {{"7"}, 2, "--netlist: Eine Lektion \"7\" gibt es nicht"},
        {{"1", "--values", "12;2;280;;0,62;20;4"}, 2, "fragt 8 Werte"},
        {{"2", "--values", "12;2;280;;0.62;20;4;20;10;0;600"}, 2, "Wert 10 (Ra/RE) darf nicht"},
        {{"1", "--out", "NOFOLDER"}, 1, "kann nicht geschrieben werden"},
        {{"1", "--export-dir", "NOFOLDER"}, 1, "Netzliste"},
        {{"1", "--handout", "1"}, 2, "--netlist schreibt ohne Fenster"},
    };
    int n = 0;
    for (const Bad& bad : bads) {
        const fs::path dir = gstest::FreshRunDir("NetlistBad" + std::to_string(n++));
        std::vector<std::string> args = {"--netlist"};
        for (const std::string& arg : bad.args) {
            // The folder differs for each row, so the table holds a marker that is replaced here
            // by a path whose parent folder does not exist.
            args.push_back(arg == "NOFOLDER" ? (dir / "missing" / "n.cir").string() : arg);
        }
        SCOPED_TRACE(args[1]);
        // Running inside dir matters for the last check: a file written to the working directory
        // by mistake would land where the scan sees it.
        const gstest::ProgramRun run =
            gstest::RunProgram(args, dir, 60, "cd " + gstest::Quoted(dir.string()) + " &&");
        EXPECT_EQ(run.exitCode, bad.status) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(bad.says), std::string::npos) << run.err;
        // The scan also visits folders, so creating "missing" would fail as well. Just the two
        // files that hold the run's captured output may be there.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "stdout.txt" || name == "stderr.txt") << entry.path();
        }
    }
}

} // namespace
} // namespace spicetest
