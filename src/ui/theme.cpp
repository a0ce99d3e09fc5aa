// The five colour schemes as one table of the 18 colour roles.
#include "ui/theme.h"

#include <array>
#include <cstddef>

#include "runtime/grab.h"
#include "ui/state.h"

namespace ui {

namespace {

// The roles in the order of the scheme columns below.
constexpr Role kRoles[] = {
    &Theme::FgColour,         &Theme::BgColour,          &Theme::FrameColour,
    &Theme::AccentColour,     &Theme::MenuHiColour,      &Theme::PromptColour1,
    &Theme::PromptColour2,    &Theme::TitleColour,       &Theme::ChoiceColour,
    &Theme::DimColour,        &Theme::EmitterWaveColour, &Theme::InputWaveColour,
    &Theme::NumberFillColour, &Theme::KeyBoxColour,      &Theme::NoteColour,
    &Theme::KeyFillColour,    &Theme::HintColour,        &Theme::BoxFillColour,
};
constexpr size_t kRoleCount = std::size(kRoles);

struct Scheme {
    char key;
    std::array<int, kRoleCount> values;
};

// clang-format off
// key: the colour-menu key that selects the scheme; then the roles
//        Fg  Bg Frame Acc MHi Pr1 Pr2 Tit Cho Dim EmW InW NFi KBo Not KFi Hin BFi
constexpr Scheme kSchemes[] = {
    {'\r', {15,  7,  1, 14,  5,  4, 10,  1,  6,  8,  9, 11, 15,  9, 14, 15, 14, 14}},  // full colours
    {'s',  { 8, 63, 63,  8,  8,  8,  8,  8,  8,  8,  8,  8, 63,  8,  8, 15,  8, 15}},  // black on white
    {'w',  {15,  0,  0, 15, 15, 15, 15, 15, 15, 15, 15, 15,  0, 15, 15,  8, 15,  8}},  // white on black
    {'f',  {15,  0,  0, 14,  5, 12, 10,  9,  6, 15,  9, 11,  0,  9, 14, 15, 14, 14}},  // black, coloured
    {'c',  { 8, 63, 63,  6,  5, 12,  2,  1,  6,  8,  9,  3, 63,  9,  6, 15,  6, 14}},  // white, coloured
};
// clang-format on

} // namespace

bool ApplyScheme(char key) {
    for (const Scheme& scheme : kSchemes) {
        if (scheme.key == key) {
            for (size_t i = 0; i < kRoleCount; ++i) {
                Colours().*kRoles[i] = scheme.values[i];
            }
            runtime::SetGrabNoticeColours(Colours().AccentColour, Colours().BgColour);
            return true;
        }
    }
    return false;
}

} // namespace ui
