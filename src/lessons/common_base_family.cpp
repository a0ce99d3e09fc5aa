// The rows, values, cells and steps lessons 6v and 6s share.
#include "lessons/common_base_family.h"

#include <array>
#include <string_view>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "lessons/hints_common.h"
#include "model/circuits.h"
#include "model/values.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/layout.h"
#include "ui/prompts.h"

namespace lessons {

using ui::TextRow;

namespace {

// clang-format off
// Hint lines of the value pages: the blocks lessons 5 and 6 share (hints_common.h) and the UCE
// hint; the sample page and the hints page show the same lines at the same places.
// The UCE hint: {value, x, y, text before and after HalfUBText, further lines, offer}.
constexpr TextRow kHintUCE[] = {
    {427, 309, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  erung, oder auch andere UCE wählen"},
};
constexpr HalfUBHint kHalfUBHintUCE = {
    &model::Quantities::UCE, 425, 299, "* UCE ≈ UB/2 = ", " für optimale Aussteu-", kHintUCE,
    "Mit      = RETURN wählen Sie UCE = UB/2 = ",
};
// The rule of thumb for RE, at the end of the sample page.
constexpr TextRow kHintRuleOfThumb[] = {
    {425, 424, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* RE ca. 1/10 ... 1/20∙Ra wählen,"},
    {425, 434, gfx::kFontSmall, &ui::Theme::HintColour, 0, "   z.B. RE ≈ 1/15∙Ra"},
};
// clang-format on

void DrawUCEHint(SheetContext& ctx) {
    DrawHalfUBHint(ctx, kHalfUBHintUCE);
}

// Before the UCE entry: its hints and the prompt offering UB/2 for RETURN.
void OfferHalfUCE(SheetContext& ctx) {
    OfferHalfUB(ctx, kHalfUBHintUCE);
}

// Before the fgu entry: what fgu means here, where Ck and CB lie in one loop with rBE.
void PromptFguCkCB(SheetContext&) {
    ui::Prompt(5, 469, gfx::kFontSmall, 0,
               "fgu = untere Grenzfrequenz bei der vu wegen Ck+CB auf vumax/√2 zurückgeht.");
}

} // namespace

// clang-format off
// x, y, font, role, spacing, text. The "°" of font 32 stands over the blank after "phi = 0" and
// is printed after the fourth line.
constinit const TextRow kCommonBaseExplanation[8] = {
    {  4, 18, gfx::kFontText, &ui::Theme::FgColour, 0, "Die Basisschaltung hat ähnlich der Emitterschaltung eine große Spannungsverstärkung."},
    {  4, 30, gfx::kFontText, &ui::Theme::FgColour, 0, "Der Eingangswiderstand reing ist sehr klein und beträgt nur wenige Ohm. Der Ausgangs-"},
    {  4, 42, gfx::kFontText, &ui::Theme::FgColour, 0, "widerstand rausg entspricht etwa dem der Emitterschaltung und beträgt einige kOhm."},
    {  4, 54, gfx::kFontText, &ui::Theme::FgColour, 0, "Das Signal ue wird zum Ausgang hin nicht phasengedreht  ua => phi = 0    ."},
    {345, 55, gfx::kFontSmall, &ui::Theme::FgColour, 0, "°"},
    {  4, 66, gfx::kFontText, &ui::Theme::FgColour, 0, "Die Schaltung hat auch eine hohe obere Grenzfrequenz und wird hauptsächlich als HF-"},
    {  4, 78, gfx::kFontText, &ui::Theme::FgColour, 0, "Vorverstärker in Tunern eingesetzt.   Geben Sie nun Ihre Vorgaben ein."},
    {TextRow::Line, 0, 16, 418, 16, &ui::Theme::FgColour},
};
constinit const TextRow kCommonBaseHeadSeparator[1] = {
    {TextRow::Line, 51, 98, 51, 463, &ui::Theme::FgColour},
};

constinit const FormRow kCommonBaseHeadTop[2] = {
    {7,  "geg.:  UB =     V; Ic =     mA ;   ß ≈ B ≈     ;   "},
    {8,  "      UCE =     V; UBE =     V ; rCE =     kΩ ;    "},
};
constinit const FormRow kCommonBaseRowsURE[2] = {
    {15, "      URE = Ic∙RE =    mA∙    Ω =     V            "},
    {16, "      UB0 = UBE+URE =     V +     V =     V        "},
};
constinit const FormRow kCommonBaseRowsReingToCB[7] = {
    {18, "      reing= RE ║ rBE/ß =     kΩ║(   kΩ/   )=     Ω"},
    {19, "               2               2                   "},
    {20, "      Ck =───────────── =──────────────── =      µF"},
    {21, "          2∙π∙fgu∙reing  2∙π∙   Hz∙    kΩ          "},
    {22, "               2               2                   "},
    {23, "      CB ≈───────────── =──────────────── =      µF"},
    {24, "          2∙π∙fgu∙rBE    2∙π∙   Hz∙    kΩ          "},
};
// The note on the numerators 2 of Ck and CB, in the left margin: "1) ->" beside each capacitor
// and the reason above them, {x, y, font, role, spacing, text} for lesson 6v's rows.
constexpr TextRow kCapacitorNote[] = {
    {20, 308, gfx::kFontSmall, &ui::Theme::NoteColour, 1, "1) ->"},
    {20, 356, gfx::kFontSmall, &ui::Theme::NoteColour, 1, "1) ->"},
    {3,  226, gfx::kFontSmall, &ui::Theme::NoteColour, 1, "1)     "},
    {3,  236, gfx::kFontSmall, &ui::Theme::NoteColour, 0, "2, weil Ck"},
    {3,  246, gfx::kFontSmall, &ui::Theme::NoteColour, 0, "und CB mit"},
    {3,  256, gfx::kFontSmall, &ui::Theme::NoteColour, 0, "rBE einen"},
    {3,  266, gfx::kFontSmall, &ui::Theme::NoteColour, 0, "Kreis bil-"},
    {3,  276, gfx::kFontSmall, &ui::Theme::NoteColour, 0, "den: die fg"},
    {3,  286, gfx::kFontSmall, &ui::Theme::NoteColour, 0, "addieren"},
    {3,  296, gfx::kFontSmall, &ui::Theme::NoteColour, 0, "sich."},
};
constinit const FormRow kCommonBaseRowsOutput[4] = {
    {26, "      rausg = Ra ║ rCE  =     kΩ ║     kΩ =     kΩ "},
    {27, "               rausg              kΩ               "},
    {28, "      vu = ß ∙ ───── =     ∙ ─────── =             ", false},
    {29, "                rBE               kΩ               ", false},
};

constinit const FormRow kCommonBaseFormulas[14] = {
    {15, "                         "},
    {16, "              rausg      "},
    {17, "     vu = ß ∙ ─────      "},
    {18, "               rBE       "},
    {19, "                         "},
    {20, "  vi=ß/(1+ß)≈1  vp=vu∙vi "},
    {21, "                         "},
    {22, "     phi(ua/ue) = 0°     "},
    {23, "                         "},
    {24, "                 rBE     "},
    {25, "    reing = RE ║ ───     "},
    {26, "                  ß      "},
    {27, "                         "},
    {28, "    rausg = Ra ║ rCE     "},
};

// {value, symbol, unit, sample, sample hints, sample row, col, mask,
//  own hints, input row, col, echo row, col, mask, zero rule, entry, default, default text,
//  own before, own after, sample before, sample after}
// UCE is echoed one cell further right on the sample page than it is typed on the own-values
// page, and the bottom bar is cleared after it on the sample page although no prompt stood there.
constinit const DesignValue kCommonBaseValues[8] = {
    {&model::Quantities::UB,  "UB",  "V",  15,    Hints5And6::UB,  7, 13, " ##.#",   Hints5And6::UB,  7, 13, 7, 13, " ##.#",   ZeroRule::LeaveLesson, EntryKind::Number, nullptr, nullptr, nullptr, ShowSupplyLabel, nullptr, ShowSupplyLabel},
    {&model::Quantities::Ic,  "Ic",  "mA", 2.5f,  Hints5And6::Ic,  7, 25, "##.#mA ", Hints5And6::Ic,  7, 25, 7, 25, "##.#mA "},
    {&model::Quantities::B,   "ß",   "",   280,   Hints5And6::B,   7, 44, "####",    Hints5And6::B,   7, 44, 7, 44, "####",    ZeroRule::Restart, EntryKind::Number, nullptr, nullptr, nullptr, FormHalfUBText, nullptr, FormHalfUBText},
    {&model::Quantities::UCE, "UCE", "V",  0,     {},              8, 14, "##.#",    {},              8, 13, 8, 13, "##.#",    ZeroRule::TakeDefault, EntryKind::NumberOrDefault, HalfUB, "UB/2", OfferHalfUCE, ClearPromptStep, DrawUCEHint, ClearPromptStep},
    {&model::Quantities::UBE, "UBE", "V",  0.62f, Hints5And6::UBE, 8, 26, " #.##",   Hints5And6::UBE, 8, 26, 8, 26, " #.##"},
    {&model::Quantities::rCE, "rCE", "kΩ", 19,    Hints5And6::rCE, 8, 40, " ##.#",   Hints5And6::rCE, 8, 40, 8, 40, " ##.#"},
    {&model::Quantities::rBE, "rBE", "kΩ", 3.5f,  Hints5And6::rBE, 9, 40, " ##.#",   Hints5And6::rBE, 9, 40, 9, 40, " ##.#"},
    {&model::Quantities::fgu, "fgu", "Hz", 20,    Hints5And6::fgu, 9, 13, "####",    Hints5And6::fgu, 9, 13, 9, 13, "####",    ZeroRule::Restart, EntryKind::Number, nullptr, nullptr, PromptFguCkCB, ClearPromptStep},
};

constinit const TextRow kCommonBaseDimensionHeading[2] = {
    {TextRow::Filled, 175, 78, 410, 90, &ui::Theme::BgColour},
    {178, 78, gfx::kFontText, &ui::Theme::FgColour, 0, "Die Berechnung erfolgt für folgende Werte:"},
};

// Result cells: {row, col, mask, value = quantity x mul / div}.
constinit const ResultCell kCommonBaseCollectorCells[3] = {
    {11, 19, "##.#",   {&model::Quantities::URa}},
    {12, 26, "##.#",   {&model::Quantities::Ra, 1, 1000}},
    {13, 19, "#.#",    {&model::Quantities::Ic}},
};
constinit const ResultCell kCommonBaseEmitterCells[6] = {
    {15, 21, "##.#",   {&model::Quantities::Ic}},
    {15, 28, "####",   {&model::Quantities::RE}},
    {15, 36, "#.##",   {&model::Quantities::URE}},
    {16, 24, "#.##",   {&model::Quantities::UBE}},
    {16, 32, "#.##",   {&model::Quantities::URE}},
    {16, 40, "#.##",   {&model::Quantities::UB0}},
};
// reing lands with its last digit on the "k" of the template's "kΩ" in row 21, so that the
// unit reads "Ω".
constinit const ResultCell kCommonBaseReingToCBCells[10] = {
    {18, 27, "#.###",  {&model::Quantities::RE, 1, 1000}},
    {18, 36, "#.#",    {&model::Quantities::rBE}},
    {18, 42, "###",    {&model::Quantities::B}},
    {18, 47, "###.#",  {&model::Quantities::reing}},
    {20, 45, "####.#", {&model::Quantities::Ck, 1e6}},
    {21, 31, "###",    {&model::Quantities::fgu}},
    {21, 37, "###.#",  {&model::Quantities::reing}},
    {23, 45, "####.#", {&model::Quantities::CB, 1e6}},
    {24, 31, "###",    {&model::Quantities::fgu}},
    {24, 38, "#.#",    {&model::Quantities::rBE}},
};
constinit const ResultCell kCommonBaseOutputCells[7] = {
    {26, 28, "##.#",   {&model::Quantities::Ra, 1, 1000}},
    {26, 37, "##.#",   {&model::Quantities::rCE}},
    {26, 46, "##.#",   {&model::Quantities::rausg, 1, 1000}},
    {27, 32, "##.#",   {&model::Quantities::rausg, 1, 1000}},
    {28, 26, "###",    {&model::Quantities::B}},
    {29, 33, "#.#",    {&model::Quantities::rBE}},
    {28, 42, "###",    {&model::Quantities::vu}},
};
// clang-format on

void PrintWithBaseCurrentMasks(SheetContext& ctx, std::span<const ResultCell> cells) {
    const bool small = SmallBaseCurrent(ctx.quantities);
    std::vector<ResultCell> shown(cells.begin(), cells.end());
    for (ResultCell& cell : shown) {
        if (cell.mask == nullptr) {
            continue;
        }
        if (std::string_view(cell.mask) == kBaseCurrentMask) {
            cell.mask = small ? "#.#" : "###";
        } else if (std::string_view(cell.mask) == kBaseCurrentUnitMask) {
            cell.mask = small ? "#.#µA" : "###µA";
        }
    }
    PrintCells(ctx.quantities, shown, ctx.texts.Unfit);
}

void PrintCommonBaseSolution(SheetContext& ctx, std::span<const FormRow> rows, int blockRowShift) {
    PrintForm(rows);
    DrawRowsShifted(kCapacitorNote, 16 * blockRowShift);
    runtime::Line(50, 98, 50, 463, ctx.theme.FgColour);
}

void StartCommonBaseValuePage(SheetContext& ctx, const FormRow& row9) {
    runtime::SetColour(ctx.theme.FgColour);
    PrintForm(kCommonBaseHeadTop);
    PrintForm(std::span(&row9, 1));
    runtime::Line(50, 98, 50, 463, ctx.theme.FgColour);
    ui::ClearArea(ui::kHintPanelBelowLabel);
    // The box ends 35 pixels right of the value's place (ClearSupplyValue's at origin + 210).
    const SupplyValuePlace at = SupplyValueAt(ctx);
    runtime::FilledBox(at.x, at.y, at.x + 35, at.y + 12, ctx.theme.BgColour);
    runtime::SetColour(ctx.theme.HintColour);
}

void DrawRuleOfThumbHints(int dy) {
    DrawRowsShifted(kHintRuleOfThumb, dy);
}

void DrawCommonBaseHints(SheetContext& ctx) {
    constexpr std::array<int, 8> kInPlace{};
    DrawSampleHints(ctx, kCommonBaseValues, kHalfUBHintUCE, kInPlace);
}

} // namespace lessons
