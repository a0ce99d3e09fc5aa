// Steps the pages of several lessons share beyond the sheet engine: kit tables drawn shifted,
// the start of the hints and formula pages, the supply-voltage label under "+UB", the offered
// value UB/2 and its hint, the first step and the prompts of the value pages, the test of the
// m/w key, and the sentences naming undefined results. The formulas are the model's
// (model/circuits.h).
#pragma once

#include <span>
#include <string>

#include "lessons/lesson_sheet.h"
#include "lessons/sheet.h"

namespace lessons {

// --- Tables and side pages -------------------------------------------------------------------

// A kit-text table drawn dy pixels lower (negative: higher) than its rows say.
void DrawRowsShifted(std::span<const ui::TextRow> lines, int dy);

// The panel of a hints page cleared and labelled "Auswahlkriterien:"; then the hint colour.
void StartHintsPage();
// A formula page: the panel cleared and labelled "Formelzusammenstellung:", the rows at column
// 55 in AccentColour. A row of `replaced` is printed in place of the row with its number (a
// page that differs from another in a row or two).
void DrawFormulaPage(std::span<const FormRow> rows, std::span<const FormRow> replaced = {});

// --- Labels and the offered UB/2 -------------------------------------------------------------

// HalfUBText = UB / 2 formatted "##.#V".
void FormHalfUBText(SheetContext& ctx);

// The hint of a value for which RETURN takes UB/2 (UC0, UCE or URE): its first line at (x, y)
// carries HalfUBText between head and tail, the further lines follow; the own-values page offers
// UB/2 in the prompt line, the offer text followed by HalfUBText and " !".
struct HalfUBHint {
    model::QuantityRef value;
    int x, y;
    const char* head;
    const char* tail;
    std::span<const ui::TextRow> rest;
    const char* offer;
};
// The hint dy pixels lower than its rows say, with the current HalfUBText.
void DrawHalfUBHint(const SheetContext& ctx, const HalfUBHint& hint, int dy = 0);
// Before the entry: the hint in place and the offer with the RETURN sign in the prompt line.
void OfferHalfUB(const SheetContext& ctx, const HalfUBHint& hint);

// --- Value pages -----------------------------------------------------------------------------

// Step 1 of the value pages of lessons 4, 5v and 5s: the head rows again (this blanks the value
// fields), the separator at x = 51 from separatorTop down, the cleared hint panel and supply
// label; then the hint colour.
void StartValuePage(SheetContext& ctx, std::span<const FormRow> headRows, int separatorTop);

// Step 1 of the value pages of lessons 2 and 3: the cleared hint panel and frame line, the given
// rows again (this blanks the value fields), the separator at x = 53, the prompt at (5, 466) in
// AccentColour and the cleared supply label; then the hint colour.
void StartPromptedValuePage(SheetContext& ctx, std::span<const FormRow> givenRows, int promptFont,
                            const char* prompt);

// Prompts of the own-values pages before an entry, in font 32 at (5, 469): what fgu means (for
// a stage with the one capacitor Ck), and what a large q does.
void PromptFgu(SheetContext& ctx);
void PromptQ(SheetContext& ctx);

// --- Steps in a sheet's context ---------------------------------------------------------------

// The hint colour taken for the cells that follow (a stage's step after its heading).
void UseHintColour(SheetContext& ctx);
// The hint lines of a sample page at once, for a hints page: HalfUBText formed from the current
// UB, each value's sample hints groupDy[i] pixels lower, and the UB/2 hint where its value stands.
void DrawSampleHints(SheetContext& ctx, std::span<const DesignValue> values,
                     const HalfUBHint& halfUB, std::span<const int> groupDy);

// clang-format off
// Causes of undefined results that several of these lessons name, one clause each (the report
// adds the results they make undefined).
constexpr const char* kCauseIc       = "Ic ist 0 mA";
constexpr const char* kCauseB        = "B ist 0";
constexpr const char* kCauseIbRv     = "Ib ist 0";
constexpr const char* kCauseIq       = "Iq = q∙Ib ist 0";
constexpr const char* kCauseIqPlusIb = "Mit q = -1 wird Iq + Ib = 0";
constexpr const char* kCauseR1Zero   = "UB = UB0 ergibt R1 = 0";
constexpr const char* kCauseRqZero   = "UB0 = 0V ergibt Rq = 0";
constexpr const char* kCauseRinZero  = "rBE + ß∙RE ist 0";
constexpr const char* kCauseFgu      = "fgu ist 0 Hz";
// clang-format on

} // namespace lessons
