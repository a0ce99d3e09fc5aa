// The hints pages ("Auswahlkriterien:") and formula pages ("Formelzusammenstellung:") of
// circuits 1 to 3, drawn into the panel below the schematic, and the hint tables the value
// pages of these lessons print.
#include <array>

#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/kit.h"
#include "lessons/hints_1_3.h"
#include "lessons/shared_steps.h"
#include "model/number_format.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/state.h"

namespace lessons {

namespace {

// clang-format off
// Hint lines: {x, y, font, colour role, spacing, text}; the blocks that other lessons show too
// are placed at the heights these pages give them.

// Circuit 1.
constexpr ui::TextRow kB1[] = {
    {425, 272, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* B ≈ ß , wählen Sie :"},
    {425, 282, gfx::kFontSmall, &ui::Theme::HintColour, 0, "     A-Typen :  100 ... 200"},
    {425, 292, gfx::kFontSmall, &ui::Theme::HintColour, 0, "     B-Typen :  200 ... 350"},
    {425, 302, gfx::kFontSmall, &ui::Theme::HintColour, 0, "     C-Typen :  350 ... 750"},
};
constexpr ui::TextRow kUCE1[] = {
    {425, 314, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* UCE ≈ UB/2 =      V wählen für optimale"},
    {427, 324, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  Aussteuerung.   Recht so, dann <─┘ "},
    {427, 334, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  oder andere UCE wählen."},
};
constexpr ui::TextRow kUBE1[] = {
    {425, 346, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* UBE ≈ 0.60V ... 0.65V bei "},
    {427, 356, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  Silizium-Transistoren wählen."},
};
constexpr auto kRCE1 = HintAt(kHintBlockRCE, 368);
constexpr auto kRBE1 = HintAt(kHintBlockRBE, 410);
constexpr auto kFgu1 = HintAt(kHintBlockFgu, 442);

// Circuits 2 and 3 set their hints closer; the lines from B to rBE are common to both but for
// the UBE line.
constexpr ui::TextRow kUC02[] = {
    {425, 304, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* UC0 ≈ UB/2 =        für optimale Aussteu-"},
    {427, 314, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  erung, oder auch andere UC0 wählen"},
};
constexpr ui::TextRow kUCE3[] = {
    {425, 304, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* UCE ≈ UB/2 =        für optimale Aussteu-"},
    {427, 314, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  erung, oder auch andere UCE wählen"},
};
constexpr ui::TextRow kUBE2[] = {
    {425, 326, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* UBE ≈ 0.60V ... 0.65V bei Si-Trans. wählen"},
};
constexpr auto kUBE3  = HintAt(kHintBlockUBE, 326);
constexpr auto kRCE23 = HintAt(kHintBlockRCE, 338);
constexpr auto kRBE23 = HintAt(kHintBlockRBE, 380);
constexpr ui::TextRow kFgu2[] = {
    {425, 412, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* fgu z.B. 20Hz oder 300Hz beim Telefon"},
};
constexpr ui::TextRow kQ2[] = {
    {425, 423, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* Querstromfaktor q ≈ 5 ... 20, z.B. 10"},
};
constexpr ui::TextRow kRaRE2[] = {
    {425, 434, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* RE ≈ (1/8 .... 1/10)∙Ra  wählen."},
};
constexpr ui::TextRow kRgen2[] = {
    {425, 445, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* Rgen => Funktionsgen. : 50Ω - Mikrofon :"},
    {425, 455, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  250Ω/600Ω - Trans.Vorstufe : 2kΩ...4kΩ"},
};
constexpr auto kFgu3 = HintAt(kHintBlockFgu, 412);
constexpr ui::TextRow kQ3[] = {
    {425, 434, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* Querstromfaktor q ≈ 5 ... 20 , z.B. 10"},
    {425, 444, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  Je größer q ist, desto kleiner werden Rq"},
    {425, 454, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  und R1 und damit auch der reing."},
};

// Formula pages: text rows 15 to 28 at column 55, {row, text}.
constexpr FormRow kFormulas1[] = {
    {15, "                         "},
    {16, "              rausg      "},
    {17, "     vu = ß ∙ ─────      "},
    {18, "              reing      "},
    {19, "                         "},
    {20, " vi=ic/ib=ß    vp=vu∙vi  "},
    {21, "                         "},
    {22, "    phi(ua/ue) =180°     "},
    {23, "                         "},
    {24, "                         "},
    {25, "    reing = Rv ║ rBE     "},
    {26, "                         "},
    {27, "    rausg = Ra ║ rCE     "},
    {28, "                         "},
};
// Circuit 2's page is circuit 1's with reing through the divider and rBE under the gain.
constexpr FormRow kFormulas2Reing[] = {
    {18, "               rBE       "},
    {25, "    reing= Rq║R1║rBE     "},
};
constexpr FormRow kFormulas3[] = {
    {15, "                         "},
    {16, " vu'= vu mit Gegenkopplg."},
    {17, "              rausg      "},
    {18, "    vu' = ß ∙ ─────      "},
    {19, "               rBE       "},
    {20, "                         "},
    {21, " vi=ic/ib=ß   vp=vu'∙vi  "},
    {22, "                         "},
    {23, "    phi(ua/ue) =180°     "},
    {24, "                         "},
    {25, "   reing =Rq║rBE║R1/vu'  "},
    {26, "                         "},
    {27, "    rausg ≈ Ra║rCE║R1    "},
    {28, "                         "},
};
// clang-format on

// The value UB/2 in the gap of the UCE (UC0) hint line.
struct Gap {
    int x, y;
    const char* mask;
};

// A hints page: the panel with its label, the groups up to the UCE hint, UB/2 in its gap, the
// remaining groups.
void DrawHintsPage(const SheetContext& ctx, std::span<const HintGroup> beforeGap, const Gap& gap,
                   std::span<const HintGroup> afterGap) {
    StartHintsPage();
    for (const HintGroup& group : beforeGap) {
        DrawRows(group);
    }
    runtime::KitText(gap.x, gap.y, ctx.theme.HintColour, gfx::kFontSmall, 0,
                     model::FormatUsing(gap.mask, static_cast<double>(ctx.quantities.UB) / 2.0));
    for (const HintGroup& group : afterGap) {
        DrawRows(group);
    }
}

} // namespace

constinit const std::span<const FormRow> kFormulaRows1 = kFormulas1;
constinit const std::span<const FormRow> kFormulaRows2Reing = kFormulas2Reing;
constinit const std::span<const FormRow> kFormulaRows3 = kFormulas3;

constinit const HintGroups1 kHints1{Hints1To4::UB, Hints1To4::Ic, kB1,   kUCE1,
                                    kUBE1,         kRCE1,         kRBE1, kFgu1};
constinit const HintGroups2 kHints2{Hints1To4::UB, Hints1To4::Ic, Hints1To4::B, kUC02,
                                    kUBE2,         kRCE23,        kRBE23,       kFgu2,
                                    kQ2,           kRaRE2,        kRgen2};
constinit const HintGroups3 kHints3{Hints1To4::UB, Hints1To4::Ic, Hints1To4::B, kUCE3, kUBE3,
                                    kRCE23,        kRBE23,        kFgu3,        kQ3};

void HintsPage1(SheetContext& ctx) {
    const HintGroup before[] = {kHints1.UB, kHints1.Ic, kHints1.B, kHints1.UCE};
    const HintGroup after[] = {kHints1.UBE, kHints1.rCE, kHints1.rBE, kHints1.fgu};
    DrawHintsPage(ctx, before, {505, 314, "##.#"}, after);
}

void HintsPage2(SheetContext& ctx) {
    const HintGroup before[] = {kHints2.UB, kHints2.Ic, kHints2.B, kHints2.UC0};
    const HintGroup after[] = {kHints2.UBE, kHints2.rCE,  kHints2.rBE, kHints2.fgu,
                               kHints2.q,   kHints2.RaRE, kHints2.Rgen};
    DrawHintsPage(ctx, before, {505, 304, "##.#V"}, after);
}

void HintsPage3(SheetContext& ctx) {
    const HintGroup before[] = {kHints3.UB, kHints3.Ic, kHints3.B, kHints3.UCE};
    const HintGroup after[] = {kHints3.UBE, kHints3.rCE, kHints3.rBE, kHints3.fgu, kHints3.q};
    DrawHintsPage(ctx, before, {505, 304, "##.#V"}, after);
}

} // namespace lessons
