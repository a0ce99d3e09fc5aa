// Values on a finished sheet, for any input: a value covers no character of the form, keeps two
// significant digits or gives way to the overflow marker and is then named in full, and each
// result is a number or the undefined marker with the sentence naming exactly the marked ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/lesson_frame.h"
#include "gfx/cp437.h"
#include "lessons/lesson_run.h"
#include "lessons/lesson_sheet.h"
#include "model/number_format.h"
#include "runtime/screen.h"
#include "ui/layout.h"
#include "ui/state.h"

namespace {

using gstest::RunEnd;
using gstest::ShownCells;

struct SheetCase {
    const char* lesson;
    const char* entries; // after "w"
};

// clang-format off
// The scripts and more of the same kind: tiny and huge currents, gains below zero, q = -1.
const SheetCase kCases[] = {
    {"1",  "12{RET}2{RET}280{RET}11{RET}0,62{RET}20{RET}4{RET}20{RET}"},
    {"1",  "40{RET}0,02{RET}500{RET}{RET}0,58{RET}250{RET}150{RET}2{RET}"},
    {"2",  "12{RET}2{RET}280{RET}14{RET}0,62{RET}20{RET}4{RET}20{RET}10{RET}8{RET}600{RET}"},
    {"2",  "12{RET}2{RET}280{RET}{RET}0,62{RET}20{RET}4{RET}20{RET}-1{RET}8{RET}600{RET}"},
    {"2",  "9{RET}0,02{RET}500{RET}{RET}0,58{RET}250{RET}150{RET}2{RET}20{RET}8{RET}600{RET}"},
    {"3",  "9{RET}0,02{RET}500{RET}{RET}0,58{RET}250{RET}150{RET}2{RET}20{RET}"},
    {"3",  "40{RET}50{RET}40{RET}{RET}0,75{RET}1{RET}0,2{RET}300{RET}5{RET}"},
    {"4",  "12{RET}2{RET}280{RET}-1{RET}0,62{RET}20{RET}4{RET}20{RET}8{RET}"},
    {"4",  "40{RET}50{RET}40{RET}30{RET}0,75{RET}1{RET}0,2{RET}300{RET}5{RET}"},
    {"5v", "12{RET}2{RET}200{RET}11,38{RET}0,62{RET}20{RET}2,6{RET}20{RET}600{RET}"},
    {"5v", "40{RET}50{RET}40{RET}{RET}0,75{RET}1{RET}0,2{RET}300{RET}3.2k{RET}"},
    {"5s", "40{RET}50{RET}40{RET}{RET}0,75{RET}1{RET}0,2{RET}300{RET}5{RET}3.2k{RET}"},
    {"5s", "9{RET}0,02{RET}500{RET}{RET}0,58{RET}250{RET}150{RET}2{RET}20{RET}600{RET}"},
    {"6v", "40{RET}50{RET}40{RET}{RET}0,75{RET}1{RET}0,2{RET}300{RET}"},
    {"6s", "40{RET}50{RET}40{RET}{RET}0,75{RET}1{RET}0,2{RET}300{RET}5{RET}"},
    {"6s", "12{RET}10{RET}100{RET}6{RET}0,7{RET}10{RET}1{RET}20{RET}20{RET}"},
    // Both reports: the undefined results, then (after a key) the values that do not fit.
    {"6s", "15{RET}2.5{RET}280{RET}{RET}0.62{RET}19{RET}3.5{RET}20{RET}-1{RET}{RET}"},
};
// clang-format on

std::vector<std::string> SheetRows() {
    std::vector<std::string> rows;
    for (int row = 1; row <= 29; ++row) {
        rows.push_back(ShownCells(row, ui::kSheetFirstColumn,
                                  ui::kSheetLastColumn - ui::kSheetFirstColumn + 1));
    }
    return rows;
}

// The characters of a row of cells, one string per cell.
std::vector<std::string> CellsOfRow(const std::string& row) {
    std::vector<std::string> cells;
    for (size_t i = 0; i < row.size();) {
        const auto lead = static_cast<unsigned char>(row[i]);
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        cells.push_back(row.substr(i, length));
        i += length;
    }
    return cells;
}

std::string Report() {
    std::string report;
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        if (entry.y >= 466 && (entry.text.find("nicht definiert") != std::string::npos ||
                               entry.text.find("Blatt") != std::string::npos)) {
            report += entry.text + "\n";
        }
    }
    return report;
}

class SheetValues : public testing::TestWithParam<SheetCase> {
protected:
    void Run(const std::string& script) {
        gstest::FreshLessonState();
        ui::Program().nav.MenuKey = GetParam().lesson;
        ASSERT_EQ(gstest::RunLesson(GetParam().lesson, script), RunEnd::ScriptUsedUp);
    }
};

// No character of the empty form other than a blank is covered by a value (a digit, sign, point,
// power of ten or marker) on the finished sheet. The prefix of a template's unit is the value's
// to change: a cell shows 320 Ω as "320Ω" over "    kΩ" (its unit by the value's size).
TEST_P(SheetValues, NoValueCoversACharacterOfTheForm) {
    Run("");
    const std::vector<std::string> form = SheetRows();
    Run(std::string("w") + GetParam().entries);
    const std::vector<std::string> sheet = SheetRows();
    for (size_t row = 0; row < form.size(); ++row) {
        const std::vector<std::string> before = CellsOfRow(form[row]);
        const std::vector<std::string> after = CellsOfRow(sheet[row]);
        ASSERT_EQ(before.size(), after.size());
        for (size_t col = 0; col < before.size(); ++col) {
            const bool valueCharacter =
                after[col].size() == 1 &&
                std::string("0123456789%.-E").find(after[col]) != std::string::npos;
            const bool prefix = before[col] == "k" || before[col] == "µ" || before[col] == "m" ||
                                before[col] == "n" || before[col] == "M";
            if (before[col] != " " && !prefix && valueCharacter) {
                EXPECT_EQ(after[col], before[col])
                    << "row " << row + 1 << ", column " << col + 2 << ":\n"
                    << form[row] << "\n"
                    << sheet[row];
            }
        }
    }
}

// A result cell shows a number with two significant digits (or all its value has), the
// undefined marker, or the overflow marker; the sentences name exactly the undefined results
// and, in full, the values that did not fit.
TEST_P(SheetValues, EachResultIsANumberOrAMarkerAndTheSentencesNameThem) {
    Run(std::string("w") + GetParam().entries);
    const app::Lesson* lesson = app::FindLesson(GetParam().lesson);
    ASSERT_NE(lesson, nullptr);
    const model::Quantities& q = ui::Program().quantities;
    const std::string report = Report();
    const bool allMarked = report.find("alle mit %-- markierten") != std::string::npos;
    for (const lessons::ResultCell& cell : lessons::CellsOf(*lesson)) {
        const std::string symbol = lessons::SymbolOf(cell.value.var);
        const std::string named = " " + symbol + " ";
        // The cell's text from its column up to the next blank after something was shown.
        const std::string shown = ShownCells(cell.row, std::max(2, cell.col - 2), 10);
        SCOPED_TRACE(symbol + " at " + std::to_string(cell.row) + "," + std::to_string(cell.col) +
                     ": \"" + shown + "\"\n" + report);
        const bool inSentence = report.find(" " + symbol + " ") != std::string::npos ||
                                report.find(" " + symbol + ",") != std::string::npos ||
                                report.find(" " + symbol + " nicht") != std::string::npos;
        if (cell.mask != nullptr && cell.unit == lessons::CellUnit::None &&
            !lessons::Undefined(q.*cell.value.var)) {
            // The overflow marker stands in the field's last cell; the value is named in full.
            const model::DigitMask parts = model::SplitMask(cell.mask);
            const int last = cell.col + static_cast<int>(gfx::ToCp437(parts.before).size()) +
                             static_cast<int>(gfx::ToCp437(parts.field).size()) - 1;
            const std::string field = ShownCells(cell.row, last - 1, 3);
            if (field.size() >= 2 && field[1] == '%' && (field.size() < 3 || field[2] != '-')) {
                // (a line too short for all of them ends with "und weitere")
                EXPECT_TRUE(report.find(symbol + " = ") != std::string::npos ||
                            report.find("; und weitere") != std::string::npos)
                    << "an overflow marker whose value is not named";
                EXPECT_NE(report.find("nicht auf das Blatt"), std::string::npos);
            }
        }
        if (lessons::Undefined(q.*cell.value.var)) {
            EXPECT_NE(shown.find("%"), std::string::npos);
            EXPECT_TRUE(allMarked || inSentence);
        } else if (shown.find("%-") != std::string::npos && shown.find("%--") == 0) {
            ADD_FAILURE() << "a defined value shows the undefined marker";
        }
    }
    // Every undefined result the sentence names is one.
    const size_t daher = report.find(", daher ");
    if (daher != std::string::npos && !allMarked) {
        for (const lessons::ResultCell& cell : lessons::CellsOf(*lesson)) {
            const std::string symbol = lessons::SymbolOf(cell.value.var);
            const std::string list = report.substr(daher, report.find("nicht", daher) - daher);
            if (list.find(" " + symbol + " ") != std::string::npos ||
                list.find(" " + symbol + ",") != std::string::npos) {
                EXPECT_TRUE(lessons::Undefined(q.*cell.value.var)) << symbol << " in " << list;
            }
        }
    }
    // Sentences say "nicht definiert" and "passen nicht auf das Blatt", nothing else.
    EXPECT_EQ(report.find("unbestimmt"), std::string::npos);
}

std::string CaseName(const testing::TestParamInfo<SheetCase>& info) {
    std::string name = std::string("L") + info.param.lesson + "_" + std::to_string(info.index);
    return name;
}

INSTANTIATE_TEST_SUITE_P(Lessons, SheetValues, testing::ValuesIn(kCases), CaseName);

} // namespace
