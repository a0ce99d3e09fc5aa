// The colour schemes: the roles each sets, keys that choose none, and going back to "c".
#include <gtest/gtest.h>

#include <array>

#include "runtime/session.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace {

// Copies the roles out by value, so a snapshot stays as it was when a later scheme changes the
// colours, and two snapshots compare element by element with ==. A role left out of this list
// would go unnoticed by the tests that compare snapshots.
std::array<int, 18> Roles() {
    return {ui::Colours().FgColour,          ui::Colours().BgColour,
            ui::Colours().FrameColour,       ui::Colours().AccentColour,
            ui::Colours().MenuHiColour,      ui::Colours().PromptColour1,
            ui::Colours().PromptColour2,     ui::Colours().TitleColour,
            ui::Colours().ChoiceColour,      ui::Colours().DimColour,
            ui::Colours().EmitterWaveColour, ui::Colours().InputWaveColour,
            ui::Colours().NumberFillColour,  ui::Colours().KeyBoxColour,
            ui::Colours().NoteColour,        ui::Colours().KeyFillColour,
            ui::Colours().HintColour,        ui::Colours().BoxFillColour};
}

// A few roles per scheme, as the colour menu describes them.
struct RoleCase {
    char key;
    // A pointer to member, so one loop can check a different role in each row.
    ui::Role role;
    int value;
};
// clang-format off
const RoleCase kRoleCases[] = {
    {'w',  &ui::Theme::FgColour, 15}, {'w',  &ui::Theme::BgColour, 0},  {'w', &ui::Theme::KeyFillColour, 8},
    {'w',  &ui::Theme::BoxFillColour, 8}, {'w', &ui::Theme::KeyBoxColour, 15},
    {'s',  &ui::Theme::FgColour, 8},  {'s',  &ui::Theme::BgColour, 63}, {'s', &ui::Theme::KeyFillColour, 15},
    {'s',  &ui::Theme::BoxFillColour, 15},
    {'f',  &ui::Theme::FrameColour, 0}, {'f', &ui::Theme::PromptColour1, 12}, {'f', &ui::Theme::TitleColour, 9},
    {'\r', &ui::Theme::BgColour, 7},  {'\r', &ui::Theme::FrameColour, 1}, {'\r', &ui::Theme::PromptColour1, 4},
    {'\r', &ui::Theme::InputWaveColour, 11},
    {'c',  &ui::Theme::FgColour, 8},  {'c',  &ui::Theme::AccentColour, 6}, {'c', &ui::Theme::PromptColour2, 2},
    {'c',  &ui::Theme::InputWaveColour, 3}, {'c', &ui::Theme::BoxFillColour, 14},
};
// clang-format on

TEST(ColourSchemes, AssignTheirRoles) {
    for (const RoleCase& c : kRoleCases) {
        // The schemes are applied on top of each other without a reset, so each must overwrite
        // what the last one set: BgColour is 0 after 'w' and must be 63 after 's'. ASSERT stops
        // here, as a refused key would leave the previous scheme's roles to be compared.
        ASSERT_TRUE(ui::ApplyScheme(c.key));
        EXPECT_EQ(ui::Colours().*c.role, c.value) << "scheme '" << c.key << "'";
    }
}

// The page export's notice (drawn by the device) takes the prompt line's colours of the scheme.
TEST(ColourSchemes, GiveTheSessionTheNoticeColours) {
    // clang-format off
    // scheme key, accent (notice text), background
    const struct { char key; int fg, bg; } cases[] = {
        {'\r', 14, 7}, {'s', 8, 63}, {'w', 15, 0}, {'f', 14, 0}, {'c', 6, 63},
    };
    // clang-format on
    for (const auto& c : cases) {
        ASSERT_TRUE(ui::ApplyScheme(c.key));
        EXPECT_EQ(runtime::TheSession().noticeFgColour, c.fg) << "scheme '" << c.key << "'";
        EXPECT_EQ(runtime::TheSession().noticeBgColour, c.bg) << "scheme '" << c.key << "'";
    }
}

TEST(ColourSchemes, OtherKeysChangeNothing) {
    ASSERT_TRUE(ui::ApplyScheme('w'));
    const auto before = Roles();
    for (const char key : {'S', 'W', 'F', 'C', 'x', '\0', '\x1b', ' '}) {
        // For 'W' only this return value can tell: taking it as 'w' would leave the roles equal to
        // the snapshot. Keys are shown as numbers because '\0' and '\x1b' don't print.
        EXPECT_FALSE(ui::ApplyScheme(key)) << static_cast<int>(key);
        EXPECT_EQ(Roles(), before) << static_cast<int>(key);
    }
}

TEST(ColourSchemes, BackToCGivesTheSameRolesAgain) {
    // Applied explicitly, so the reference doesn't depend on the scheme an earlier test left
    // behind.
    ASSERT_TRUE(ui::ApplyScheme('c'));
    const auto startUp = Roles();
    for (const char key : {'\r', 's', 'w', 'f'}) {
        ui::ApplyScheme(key);
        // Without a real change here, the comparison after going back would prove nothing. One
        // differing role is enough.
        EXPECT_NE(Roles(), startUp) << static_cast<int>(key);
        // Must restore each role the other scheme changed, for example FgColour from 15 under 'w'
        // to 8.
        ui::ApplyScheme('c');
        EXPECT_EQ(Roles(), startUp) << static_cast<int>(key);
    }
}

} // namespace
