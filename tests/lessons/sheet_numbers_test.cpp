// What the learner reads on a sheet is what was typed and what was computed: a quantity shows the
// same digits wherever a page prints it, rounded as a person rounds, whatever unit it is held in.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "lessons/lesson_run.h"
#include "lessons/sheet.h"
#include "lessons/sheet_checks.h"
#include "runtime/screen.h"
#include "ui/state.h"

namespace {

using gstest::ExpectCells;
using gstest::KitCount;

struct SameDigitsCase {
    const char* what;
    const char* lesson;
    const char* entries; // after "w"
    std::vector<gstest::ExpectedCell> cells;
    std::vector<const char*> kitTexts; // each drawn at least once
};

TEST(SheetNumbers, AQuantityShowsTheSameRoundedDigitsEverywhereOnThePage) {
    // clang-format off
    const SameDigitsCase cases[] = {
        // Ic of 1.25 mA: typed in mA, computed in A; 1.3 in the given values and on the sheet.
        {"Ic 1.25 mA", "2",
         "12{RET}1.25{RET}280{RET}{RET}0.62{RET}20{RET}4{RET}20{RET}10{RET}8{RET}600{RET}",
         {{6, 26, "  1.3"}}, {"1.3mA", "Ib = Ic / B = 1.3mA / 280 =  4.46µA"}},
        // Rv of 622.5 kΩ in both of its cells.
        {"Rv 622.5 kOhm", "1",
         "9{RET}2{RET}150{RET}{RET}0.7{RET}20{RET}4{RET}20{RET}",
         {{17, 42, "  623"}, {20, 29, " 623"}}, {}},
        // Ib + Iq of 62.5 µA (Ic 1.25 mA, B 200, q 9).
        {"Ib + Iq 62.5 uA", "3",
         "15{RET}1.25{RET}200{RET}{RET}0.63{RET}19{RET}3.5{RET}300{RET}9{RET}",
         {{18, 40, " 63"}, {14, 25, " 6.3"}, {12, 24, "1.3"}}, {}},
        // Ib of 0.25 µA keeps its two digits where a blank before its field takes the "0", and
        // shows the overflow marker where none is free.
        {"Ib 0.25 uA", "6v",
         "15{RET}0.05{RET}200{RET}{RET}0.62{RET}19{RET}3.5{RET}20{RET}",
         {{14, 27, "0.25"}, {17, 38, "  %"}}, {}},
    };
    // clang-format on
    for (const SameDigitsCase& c : cases) {
        SCOPED_TRACE(c.what);
        gstest::FreshLessonState();
        ui::Program().nav.MenuKey = c.lesson;
        gstest::RunLesson(c.lesson, std::string("w") + c.entries);
        ExpectCells(c.cells);
        for (const char* text : c.kitTexts) {
            EXPECT_GE(KitCount(text), 1) << text;
        }
    }
}

// A value too wide for its mask covers only blank cells of the form beside its field: it ends
// where its field ends when the blanks before it allow, else starts with the field and runs
// right, else fills the blanks around it; where "%" and all digits find no room it gives up
// decimals, then digits for a power of ten. Units, signs, fraction bars, rules and the fields of
// the other values of its table stay. Each case: a form row (printed from column 2 of row 5),
// the values written into it in order, and the row as it reads then.
struct PlacedValue {
    int col;
    const char* mask;
    double value;
};
struct PlacementCase {
    const char* what;
    const char* form;
    std::vector<PlacedValue> values;
    const char* shown;
};

TEST(SheetNumbers, AValueTooWideForItsMaskCoversOnlyBlanksBesideItsField) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const char* const raRow = "Lösung: Ra = ─── = ────── =     kΩ                 ";
    const char* const ckRow = "        Ck=─────────────= ──────────────── =     µF";
    // clang-format off
    const PlacementCase cases[] = {
        {"fits",                  raRow, {{30, "##.#", 3.0}},     "Lösung: Ra = ─── = ────── =  3.0kΩ                 "},
        {"one blank before",      raRow, {{30, "##.#", 12.345}},  "Lösung: Ra = ─── = ────── = 12.3kΩ                 "},
        {"gives up its decimal",  raRow, {{30, "##.#", 123.45}},  "Lösung: Ra = ─── = ────── = %123kΩ                 "},
        {"the undefined marker",  raRow, {{30, "##.#", nan}},     "Lösung: Ra = ─── = ────── =%--.-kΩ                 "},
        {"no room for two digits",raRow, {{30, "##.#", 123456}},  "Lösung: Ra = ─── = ────── =    %kΩ                 "},
        {"more decimals",         raRow, {{30, "##.#", 0.0234}},  "Lösung: Ra = ─── = ────── =0.023kΩ                 "},
        {"all its digits",        raRow, {{30, "##.#", 0.2f}},    "Lösung: Ra = ─── = ────── =  0.2kΩ                 "},
        {"a smaller prefix",      "  Rq =###kΩ  ;", {{7, "=###kΩ", 0.5375}}, "  Rq = 538Ω  ;"},
        {"a larger prefix",       "  RE =       ;", {{9, "####Ω", 14062}}, "  RE =  14kΩ ;"},
        {"a power of ten",        "  Z =      ;", {{7, "##.#", 123456}}, "  Z =%1.2E5;"},
        {"Ck before µF",          ckRow, {{46, "##.##", 1061.03}}, "        Ck=─────────────= ──────────────── =%1061µF"},
        {"Ck marker before µF",   ckRow, {{46, "##.##", nan}},    "        Ck=─────────────= ──────────────── =%--.-µF"},
        {"grows to the left",     "  rausg = Ra ║ rCE =      Ω", {{23, "##.#", 117.6}},  "  rausg = Ra ║ rCE =%117.6Ω"},
        {"runs right",            "  Z=      V",  {{6, "##.#", 123.4}},  "  Z=%123.4V"},
        {"blanks on both sides",  "  Z =      V", {{8, "##.#", 123.4}},  "  Z =%123.4V"},
        {"the mask's own blank",  "  Ic =     mA ;", {{8, "##.# ", 123.45}}, "  Ic =%123 mA ;"},
        {"not into a later field","  =        ;", {{11, "##", 1234567}, {5, "##", 12}}, "  =12%1.2E6;"},
        {"an earlier value stays","  U=      V", {{6, "##", 12}, {10, "##", 12345}}, "  U=12   %V"},
        {"gives up one decimal",  "  U=   V -      V", {{6, "###", 999}, {14, "#.##", 3456.7}}, "  U=999V - %3457V"},
        // Absurd: no form with two digits fits; no character of the form is covered.
        {"absurd",                "           =   kΩ║", {{14, "###", 1e6}}, "           =  %kΩ║"},
    };
    // clang-format on
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        gstest::FreshDisplay();
        runtime::Locate(5, 2);
        runtime::PrintText(c.form);
        std::vector<lessons::FieldCells> fields;
        for (const PlacedValue& value : c.values) {
            fields.push_back(
                {5, value.col, value.col + static_cast<int>(gfx::ToCp437(value.mask).size()) - 1});
        }
        for (size_t k = 0; k < c.values.size(); ++k) {
            std::vector<lessons::FieldCells> others = fields;
            others.erase(others.begin() + static_cast<ptrdiff_t>(k));
            lessons::WriteValue(5, c.values[k].col, c.values[k].mask, c.values[k].value, others);
        }
        const int width = static_cast<int>(gfx::ToCp437(c.shown).size());
        EXPECT_EQ(gstest::ShownCells(5, 2, width), c.shown);
        EXPECT_EQ(gstest::ShownCells(5, 2 + width, 52 - width), std::string(52 - width, ' '));
    }
}

// Every own-values page of the eight lessons, with entries shorter and longer than their masks
// (more decimals, more integer digits than the field holds): the rows of the given values show
// the form's text and each value once, by its mask; nothing of the typed text is left, and no
// value has eaten a sign, a unit or a ";" of the form.
struct GivenRowsCase {
    const char* lesson;
    const char* entries;                           // after "w"
    std::vector<std::pair<int, const char*>> rows; // row, columns 2 to 52
};

TEST(SheetNumbers, OwnValuesPagesShowTheFormAndEachValueOnceByItsMask) {
    // clang-format off
    const GivenRowsCase cases[] = {
        {"1", "9{RET}1{RET}50{RET}{RET}0.7{RET}9{RET}2{RET}50{RET}",
         {{7, "  geg.: UB = 9.0V ; Ic = 1.0 mA ;   ß ≈ B ≈  50 ;  "},
          {8, "        UCE= 4.5V ; UBE = 0.70V ; rCE =  9.0kΩ ;   "},
          {9, "        fgu =  50Hz               rBE = 2.0kΩ      "}}},
        {"1", "123.456{RET}12.3456{RET}1234.5{RET}61.789{RET}0.623456{RET}123.456{RET}3.75678{RET}12345.6{RET}",
         {{7, "  geg.: UB =%123V ; Ic =12.3 mA ;   ß ≈ B ≈%1235;  "},
          {8, "        UCE=61.8V ; UBE = 0.62V ; rCE = %123kΩ ;   "},
          {9, "        fgu = 12kHz               rBE = 3.8kΩ      "}}},
        {"2", "9{RET}1{RET}50{RET}{RET}0.7{RET}9{RET}2{RET}50{RET}5{RET}8{RET}600{RET}",
         {{6, "geg.:  UB =  9.0V;  Ic =  1.0mA ;   ß ≈ B ≈  50 ;  "},
          {7, "      UC0 =  4.5V; UBE = 0.70V  ; rCE =  9.0kΩ ;   "},
          {8, "      fgu =   50Hz ; q =  5     ; rBE =  2.0kΩ     "}}},
        {"2", "123.456{RET}12.3456{RET}1234.5{RET}61.789{RET}0.623456{RET}123.456{RET}3.75678{RET}12345.6{RET}123{RET}8{RET}600{RET}",
         {{6, "geg.:  UB = %123V;  Ic = 12.3mA ;   ß ≈ B ≈%1235;  "},
          {7, "      UC0 = 61.8V; UBE = 0.62V  ; rCE = %123kΩ ;   "},
          {8, "      fgu =    %Hz ; q = %123   ; rBE =  3.8kΩ     "}}},
        {"3", "9{RET}1{RET}50{RET}{RET}0.7{RET}9{RET}2{RET}50{RET}5{RET}",
         {{6, "geg.:  UB =  9.0V;  Ic =  1.0mA ;   ß ≈ B ≈  50 ;  "},
          {7, "      UCE =  4.5V; UBE = 0.70V  ; rCE =  9.0kΩ ;   "},
          {8, "      fgu =   50Hz ; q =  5     ; rBE =  2.0kΩ     "}}},
        {"3", "123.456{RET}12.3456{RET}1234.5{RET}61.789{RET}0.623456{RET}123.456{RET}3.75678{RET}12345.6{RET}123{RET}",
         {{6, "geg.:  UB = %123V;  Ic = 12.3mA ;   ß ≈ B ≈%1235;  "},
          {7, "      UCE = 61.8V; UBE = 0.62V  ; rCE = %123kΩ ;   "},
          {8, "      fgu =    %Hz ; q = %123   ; rBE =  3.8kΩ     "}}},
        {"4", "9{RET}1{RET}50{RET}5{RET}0.7{RET}9{RET}2{RET}50{RET}5{RET}",
         {{6, "geg.:  UB =  9.0V; Ic = 1.0mA ;   ß ≈ B ≈  50 ;    "},
          {7, "       vu =   5 ; UBE = 0.70V ; rCE =  9.0kΩ ;     "},
          {8, "      fgu =  50Hz ; q =  5    ; rBE =  2.0kΩ       "}}},
        {"4", "123.456{RET}12.3456{RET}1234.5{RET}1234{RET}0.623456{RET}123.456{RET}3.75678{RET}12345.6{RET}123{RET}",
         {{6, "geg.:  UB = %123V; Ic =12.3mA ;   ß ≈ B ≈%1235;    "},
          {7, "       vu =%1234; UBE = 0.62V ; rCE = %123kΩ ;     "},
          {8, "      fgu =   %Hz ; q = %123  ; rBE =  3.8kΩ       "}}},
        {"5v", "9{RET}1{RET}50{RET}{RET}0.7{RET}9{RET}2{RET}50{RET}2k2{RET}",
         {{6, "geg.:  UB =  9.0V; Ic = 1.0mA  ;   ß ≈ B ≈  50 ;   "},
          {7, "      URE =  4.5V; UBE = 0.70V ; rCE =  9.0kΩ ;    "},
          {8, "      fgu =   50Hz ;             rBE =  2.0kΩ      "}}},
        {"5v", "123.456{RET}12.3456{RET}1234.5{RET}61.789{RET}0.623456{RET}123.456{RET}3.75678{RET}12345.6{RET}2k2{RET}",
         {{6, "geg.:  UB = %123V; Ic =12.3mA  ;   ß ≈ B ≈1235 ;   "},
          {7, "      URE = 61.8V; UBE = 0.62V ; rCE = %123kΩ ;    "},
          {8, "      fgu =    %Hz ;             rBE =  3.8kΩ      "}}},
        {"5s", "9{RET}1{RET}50{RET}{RET}0.7{RET}9{RET}2{RET}50{RET}5{RET}2k2{RET}",
         {{6, "geg.:  UB =  9.0V; Ic = 1.0mA   ;  ß ≈ B ≈  50 ;   "},
          {7, "      URE =  4.5V; UBE = 0.70V ; rCE =  9.0kΩ ;    "},
          {8, "      fgu =   50Hz ; q =  5    ; rBE =  2.0kΩ      "}}},
        {"5s", "123.456{RET}12.3456{RET}1234.5{RET}61.789{RET}0.623456{RET}123.456{RET}3.75678{RET}12345.6{RET}123{RET}2k2{RET}",
         {{6, "geg.:  UB = %123V; Ic =12.3mA   ;  ß ≈ B ≈1235 ;   "},
          {7, "      URE = 61.8V; UBE = 0.62V ; rCE = %123kΩ ;    "},
          {8, "      fgu =    %Hz ; q = %123  ; rBE =  3.8kΩ      "}}},
        {"6v", "9{RET}1{RET}50{RET}{RET}0.7{RET}9{RET}2{RET}50{RET}",
         {{7, "geg.:  UB =  9.0V; Ic = 1.0mA  ;   ß ≈ B ≈  50 ;   "},
          {8, "      UCE = 4.5 V; UBE = 0.70V ; rCE =  9.0kΩ ;    "},
          {9, "      fgu =  50Hz ;              rBE =  2.0kΩ      "}}},
        {"6v", "123.456{RET}12.3456{RET}1234.5{RET}61.789{RET}0.623456{RET}123.456{RET}3.75678{RET}12345.6{RET}",
         {{7, "geg.:  UB = %123V; Ic =12.3mA  ;   ß ≈ B ≈1235 ;   "},
          {8, "      UCE =61.8 V; UBE = 0.62V ; rCE = %123kΩ ;    "},
          {9, "      fgu =   %Hz ;              rBE =  3.8kΩ      "}}},
        {"6s", "9{RET}1{RET}50{RET}{RET}0.7{RET}9{RET}2{RET}50{RET}5{RET}",
         {{7, "geg.:  UB =  9.0V; Ic = 1.0mA  ;   ß ≈ B ≈  50 ;   "},
          {8, "      UCE = 4.5 V; UBE = 0.70V ; rCE =  9.0kΩ ;    "},
          {9, "      fgu =  50 Hz ; q =  5    ; rBE =  2.0kΩ      "}}},
        {"6s", "123.456{RET}12.3456{RET}1234.5{RET}61.789{RET}0.623456{RET}123.456{RET}3.75678{RET}12345.6{RET}123{RET}",
         {{7, "geg.:  UB = %123V; Ic =12.3mA  ;   ß ≈ B ≈1235 ;   "},
          {8, "      UCE =61.8 V; UBE = 0.62V ; rCE = %123kΩ ;    "},
          {9, "      fgu =   % Hz ; q = %123  ; rBE =  3.8kΩ      "}}},
    };
    // clang-format on
    for (const GivenRowsCase& c : cases) {
        SCOPED_TRACE(std::string(c.lesson) + " w" + c.entries);
        gstest::FreshLessonState();
        ui::Program().nav.MenuKey = c.lesson;
        gstest::RunLesson(c.lesson, std::string("w") + c.entries);
        for (const auto& [row, text] : c.rows) {
            EXPECT_EQ(gstest::ShownCells(row, 2, 51), text) << "row " << row;
            EXPECT_EQ(gstest::ShownCells(row, 1, 1), " ") << "row " << row;
        }
    }
}

} // namespace
