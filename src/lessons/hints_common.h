// The hint blocks that recur on the value pages and hints pages of several lessons. Each block
// is written once, its lines' y counted from its first line, and placed at the height a panel
// gives it. Where several lessons show a block at the same height, that placement is shared too.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "lessons/sheet.h"
#include "ui/state.h"

namespace lessons {

// The hint lines of one design value.
using HintGroup = std::span<const ui::TextRow>;

// A hint block placed at y: its lines moved down by y.
template <std::size_t N>
constexpr std::array<ui::TextRow, N> HintAt(const ui::TextRow (&block)[N], int y) {
    std::array<ui::TextRow, N> lines{};
    for (std::size_t i = 0; i < N; ++i) {
        lines[i] = block[i];
        lines[i].y += y;
    }
    return lines;
}

// clang-format off
// Hint blocks: {x, y below the first line, font, colour role, spacing, text}.
constexpr ui::TextRow kHintBlockUB[] = {
    {425,  0, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* UB  ≈  5V .... 40V wählen"},
};
constexpr ui::TextRow kHintBlockIc[] = {
    {425,  0, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* Ic wählen für max. B = ß :"},
    {425, 10, gfx::kFontSmall, &ui::Theme::HintColour, 0, "   A/B-Typen :  1 ..... 5mA"},
    {429, 20, gfx::kFontSmall, &ui::Theme::HintColour, 0, "     C-Typen :  0,1 ... 5mA"},
};
// B with the three type ranges under each other from the first line on.
constexpr ui::TextRow kHintBlockB[] = {
    {425,  0, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* B ≈ ß , wählen Sie: A-Typen :  100 ... 200"},
    {525, 10, gfx::kFontSmall, &ui::Theme::HintColour, 0, "B-Typen :  200 ... 350"},
    {525, 20, gfx::kFontSmall, &ui::Theme::HintColour, 0, "C-Typen :  350 ... 750"},
};
constexpr ui::TextRow kHintBlockUBE[] = {
    {425,  0, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* UBE ≈ 0.60V ... 0.65V bei Silizium-Transist."},
};
constexpr ui::TextRow kHintBlockRCE[] = {
    {425,  0, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* Wechselstromwiderstand rCE ≈ 10k - 25kΩ"},
    {425, 10, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  -> Ic = 5mA ... 4mA ≈ 12kΩ .... 15kΩ"},
    {425, 20, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  -> Ic = 4mA ... 2mA ≈ 15kΩ .... 20kΩ"},
    {425, 30, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  -> Ic = 2mA ... 1mA ≈ 20kΩ .... 25kΩ"},
};
constexpr ui::TextRow kHintBlockRBE[] = {
    {425,  0, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* Wechselstromwiderstand rBE ≈ 1kΩ - 8kΩ"},
    {425, 10, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  -> Ic = 5mA ... 2mA ≈ 1kΩ .... 4kΩ"},
    {425, 20, gfx::kFontSmall, &ui::Theme::HintColour, 0, "  -> Ic = 2mA ... 1mA ≈ 4kΩ .... 8kΩ"},
};
constexpr ui::TextRow kHintBlockFgu[] = {
    {425,  0, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* fgu ≈ 10Hz..30Hz, z.B. 20Hz b. vollem NF-"},
    {425, 10, gfx::kFontSmall, &ui::Theme::HintColour, 0, "        Band oder 300Hz beim Telefonband"},
};
constexpr ui::TextRow kHintBlockQ[] = {
    {425,  0, gfx::kFontSmall, &ui::Theme::HintColour, 0, "* Querstromfaktor q ≈ 5 ... 20"},
};
// clang-format on

// The blocks at the heights where the value pages of lessons 1 to 4 all show them: UB and Ic,
// and B for lessons 2 to 4 (lesson 1 lists the B ranges on lines of their own).
struct Hints1To4 {
    static constexpr auto UB = HintAt(kHintBlockUB, 227);
    static constexpr auto Ic = HintAt(kHintBlockIc, 240);
    static constexpr auto B = HintAt(kHintBlockB, 272);
};

// The hints of the value pages of lessons 5v, 5s, 6v and 6s, each block at the same height in
// the four lessons; the UB/2 hint of URE or UCE stands between B and UBE at y = 299, and q
// (lessons 5s and 6s only) last.
struct Hints5And6 {
    static constexpr auto UB = HintAt(kHintBlockUB, 226);
    static constexpr auto Ic = HintAt(kHintBlockIc, 237);
    static constexpr auto B = HintAt(kHintBlockB, 268);
    static constexpr auto UBE = HintAt(kHintBlockUBE, 320);
    static constexpr auto rCE = HintAt(kHintBlockRCE, 331);
    static constexpr auto rBE = HintAt(kHintBlockRBE, 372);
    static constexpr auto fgu = HintAt(kHintBlockFgu, 403);
    static constexpr auto q = HintAt(kHintBlockQ, 424);
};

} // namespace lessons
