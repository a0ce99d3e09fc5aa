// The common-base stages, lessons 6v (base series resistor Rv) and 6s (base divider R1/Rq): the
// rows, values, cells and steps both sheets share. Lesson 6v's sheet is this base with its own
// rows for Rv; lesson 6s's the same base with the divider's rows, the cross-current factor q and
// the block from reing to CB one row lower. The schematic stands at the pen, so the supply value
// under its "+UB" is placed from there (SupplyPlace::UnderUBOfCircuit6).
#pragma once

#include <span>

#include "lessons/lesson_sheet.h"
#include "lessons/shared_steps.h"
#include "lessons/sheet.h"
#include "model/values.h"
#include "ui/layout.h"

namespace lessons {

// clang-format off
// The tables are defined constinit: the lessons' tables joined from them at start-up read them
// filled.
// The six explanation lines with the "°" of "phi = 0°", and the rule under the title.
extern const ui::TextRow kCommonBaseExplanation[8];
// The separator at x = 51 drawn after the head rows.
extern const ui::TextRow kCommonBaseHeadSeparator[1];
// Rows 7 and 8 of the worksheet head (the given values up to rCE).
extern const FormRow kCommonBaseHeadTop[2];
// Solution rows: URE and UB0 (rows 15, 16), the block from reing to CB (rows 18 to 24 in lesson
// 6v, one row lower in lesson 6s), rausg and vu (rows 26 to 29).
extern const FormRow kCommonBaseRowsURE[2];
extern const FormRow kCommonBaseRowsReingToCB[7];
extern const FormRow kCommonBaseRowsOutput[4];
// The formula page of both lessons, 25 characters per row from column 55; it names only what
// both common-base stages share.
extern const FormRow kCommonBaseFormulas[14];

// UB, Ic, B, UCE, UBE, rCE, rBE, fgu (lesson 6s adds q).
extern const DesignValue kCommonBaseValues[8];

// The heading of the dimensioning; its box erases the end of the last explanation line.
extern const ui::TextRow kCommonBaseDimensionHeading[2];
// Result cells both sheets share: URa, Ra and Ic (rows 11 to 13); URE and UB0 (rows 15, 16); the
// block from reing to CB (lesson 6s shifts it); rausg and vu (rows 26 to 29).
extern const ResultCell kCommonBaseCollectorCells[3];
extern const ResultCell kCommonBaseEmitterCells[6];
extern const ResultCell kCommonBaseReingToCBCells[10];
extern const ResultCell kCommonBaseOutputCells[7];
// clang-format on

// The mask of a base current in µA in a cell table of these sheets: "#.#" below 10 µA (the
// single-precision constant 1E-5), else "###"; kBaseCurrentUnitMask with "µA" appended.
inline constexpr const char* kBaseCurrentMask = "#.#|###";
inline constexpr const char* kBaseCurrentUnitMask = "#.#µA|###µA";
// The cells printed with those masks set for the current Ib.
void PrintWithBaseCurrentMasks(SheetContext& ctx, std::span<const ResultCell> cells);
// Ib below 10 µA, shown with one decimal ("#.#"); from 10 µA on without ("###").
inline bool SmallBaseCurrent(const model::Quantities& q) {
    return q.Ib < 1e-5f;
}

// The sheet below the head (explanation page): the solution rows from column 2, the margin note
// on the numerators 2 of Ck and CB (their block blockRowShift rows below lesson 6v's), then the
// separator at x = 50.
void PrintCommonBaseSolution(SheetContext& ctx, std::span<const FormRow> rows, int blockRowShift);

// Step 1 of the value pages: head rows 7 and 8 and the lesson's row 9 again (this blanks the
// value fields), the separator at x = 50, the cleared hint panel and the cleared supply value
// under "+UB"; then the hint colour.
void StartCommonBaseValuePage(SheetContext& ctx, const FormRow& row9);
// The two hint lines on the rule of thumb RE = Ra/15, dy pixels below y = 424 and 434.
void DrawRuleOfThumbHints(int dy);
// The hint lines of UB to fgu at once (HalfUBText formed from the current UB), for a hints page.
void DrawCommonBaseHints(SheetContext& ctx);

// The exercise. Its places are text cells (CellsAt), and a whole formula row right of the margin
// note and its separator (columns 8 to 52). A mark stands 4 pixels below the top of its row.
constexpr ui::Rect CommonBaseRow(int row) {
    return CellsAt(row, 8, 52);
}
constexpr int CommonBaseMarkY(int row) {
    return (row - 1) * 16 + 4;
}

// clang-format off
// The asked results both sheets share from URE on: URE and UB0 (rows 15, 16), the block from
// reing to CB (rows 18 to 24, kBlockShift rows lower in lesson 6s), rausg and vu (rows 26 to
// 29). The marks of the results at the sheet's right edge stand below the right end of their
// underlines, where the row below is blank; URE's, UB0's and vu's right of the unit.
// {symbol, value, unit, mask, kind, input row, col, field, numbers, mark x, y, slip, branches}
template <int kBlockShift> struct CommonBaseAsked {
    static constexpr int kReing = 18 + kBlockShift, kCk = 20 + kBlockShift, kCB = 23 + kBlockShift;
    static constexpr ui::Rect kUREAt[] = {CommonBaseRow(15)};
    static constexpr ui::Rect kUB0At[] = {CommonBaseRow(16)};
    static constexpr ui::Rect kReingAt[] = {CommonBaseRow(kReing)};
    static constexpr ui::Rect kCkAt[] = {CommonBaseRow(kCk - 1), CommonBaseRow(kCk), CommonBaseRow(kCk + 1)};
    static constexpr ui::Rect kCBAt[] = {CommonBaseRow(kCB - 1), CommonBaseRow(kCB), CommonBaseRow(kCB + 1)};
    static constexpr ui::Rect kRausgAt[] = {CommonBaseRow(26)};
    static constexpr ui::Rect kVuAt[] = {CommonBaseRow(27), CommonBaseRow(28), CommonBaseRow(29)};

    static constexpr AskedResult kEmitter[] = {
        {"URE",   {&model::Quantities::URE}, "V", "#.##", CellUnit::None, 15, 36, CellsAt(15, 36, 39), kUREAt, 326, CommonBaseMarkY(15)},
        {"UB0",   {&model::Quantities::UB0},  "V", "#.##", CellUnit::None, 16, 40, CellsAt(16, 40, 43), kUB0At, 358, CommonBaseMarkY(16)},
    };
    static constexpr AskedResult kReingToCB[] = {
        {"reing", {&model::Quantities::reing},   "Ω",  "###.#",  CellUnit::None, kReing, 47, CellsAt(kReing, 47, 51), kReingAt, 400, CommonBaseMarkY(kReing + 1), Slip::Parallel, {&model::Quantities::RE}, {&model::Quantities::rB}},
        {"Ck",    {&model::Quantities::Ck, 1e6}, "µF", "####.#", CellUnit::None, kCk,    45, CellsAt(kCk, 45, 50),    kCkAt,    400, CommonBaseMarkY(kCk + 1),    Slip::Capacitor},
        {"CB",    {&model::Quantities::CB, 1e6}, "µF", "####.#", CellUnit::None, kCB,    45, CellsAt(kCB, 45, 50),    kCBAt,    400, CommonBaseMarkY(kCB + 1),    Slip::Capacitor},
    };
    static constexpr AskedResult kOutput[] = {
        {"rausg", {&model::Quantities::rausg, 1, 1000}, "kΩ", "##.#", CellUnit::None, 26, 46, CellsAt(26, 46, 49), kRausgAt, 400, CommonBaseMarkY(27), Slip::Parallel, {&model::Quantities::Ra, 1, 1000}, {&model::Quantities::rCE}},
        {"vu",    {&model::Quantities::vu},             "",   "###",  CellUnit::None, 28, 42, CellsAt(28, 42, 44), kVuAt,    358, CommonBaseMarkY(28)},
    };
};
// clang-format on

// clang-format off
// Causes of undefined results that both common-base lessons name.
constexpr const char* kCauseUCEIsUB  = "UCE = UB ergibt Ra = RE = 0";
constexpr const char* kCauseRinSum   = "RE + rBE/ß ist 0";
constexpr const char* kCauseFguCB    = "fgu ist 0 Hz";
constexpr const char* kCauseRBEZero  = "rBE ist 0 kΩ";
constexpr const char* kCauseRausgSum = "rCE + Ra ist 0";
// clang-format on

} // namespace lessons
