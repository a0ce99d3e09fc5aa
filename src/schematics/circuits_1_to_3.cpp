// The step tables of the three common-emitter stages with Rv, with RE/CE and with voltage
// feedback through R1 (circuits 1, 2, 3).
#include "schematics/steps.h"
#include "ui/state.h"

namespace schematics {

namespace {

// Rows: Colour(role), Terminal(x, y), Dot(x, y), Pen(x, y), Transistor(x, y), DrawColour(role),
// Draw(commands), Arrow(x, tipY, tailY), BentArrow(tipX, tipY, back, up),
// CellText(text, row offset, column), Text(text, x, y, font, role, spacing),
// TypeLabel(text, x, y, font, role, spacing), Line(x1, y1, x2, y2),
// DottedLine(x1, y1, x2, y2), Sketch(). Trailing numbers count the steps of the drawing.

// clang-format off
// Circuit 1: common-emitter stage with base series resistor Rv. Supply rail from "+UB", Rv as a
// fixed and an adjustable resistor in series from rail to base, collector resistor Ra, input
// capacitor Ck from terminal E, output terminal A at the collector, ground rail with its symbol
// and two terminals "0", the arrows of UBE, UCE, URa, Ic and Ib. Its names are kit texts.
constexpr Step kSteps1[] = {
    Colour(&ui::Theme::FgColour),                                             // 1
    Terminal(193, 3),                                             // 2
    DrawColour(&ui::Theme::FgColour),                                         // 3
    Draw("BL3L125D20R5D20L10U20R5BD20D10"),                       // 4
    Draw("D10R5D20L10U20R5BR10NG20NH2NF2BD20BL10D20"),            // 5
    Draw("BL45R25BU7D14R1U14R1D14BU7BR3BU7D14R1U14R1D14BU7R50"),  // 6
    Transistor(113, 103),                                         // 7
    Pen(108, 103),                                                // 8
    Draw("BU100BR12D30R5D20L10U20R5BD20D20NR40D15"),              // 9
    Draw("BD30D50NL100NR70D8R7NL14D1NL14D1NL14D1NL14"),           // 10
    Terminal(193, 168),                                           // 11
    Terminal(17, 168),                                            // 12
    Terminal(17, 103),                                            // 13
    Terminal(163, 73),                                            // 14
    Dot(120, 73),                                                 // 15
    Dot(120, 3),                                                  // 16
    Dot(120, 168),                                                // 17
    Dot(65, 103),                                                 // 18
    Colour(&ui::Theme::TitleColour),                                          // 19
    Arrow(96, 161, 111),                                          // 20
    CellText("UBE", 7, 8),                                        // 21
    Arrow(160, 161, 81),                                          // 22
    CellText("UCE", 7, 20),                                       // 23
    Arrow(160, 66, 11),                                           // 24
    CellText("URa", 0, 20),                                       // 25
    Colour(&ui::Theme::PromptColour1),                                        // 26
    Arrow(131, 147, 81),                                          // 27
    CellText("Ic", 8, 16),                                        // 28
    BentArrow(94, 97, 18, 30),                                    // 29
    CellText("Ib", 4, 9),                                         // 30
    Colour(&ui::Theme::InputWaveColour),                                      // 31
    CellText("ue", 6, 2),                                         // 32
    Colour(&ui::Theme::PromptColour2),                                        // 33
    CellText("ua", 6, 17),                                        // 34
    Sketch(),                                                     // 35 sketch of ue, ua
    Colour(&ui::Theme::FgColour),                                             // 36
    Text("+UB", 183, 8, 31, &ui::Theme::TitleColour, 0),                      // 37
    Text("A", 170, 68, 31, &ui::Theme::FgColour, 0),                          // 38
    Text("0", 199, 163, 31, &ui::Theme::FgColour, 0),                         // 39
    Text("0", 6, 163, 31, &ui::Theme::FgColour, 0),                           // 40
    Text("E", 6, 98, 31, &ui::Theme::FgColour, 0),                            // 41
    Text("Rv", 44, 47, 31, &ui::Theme::FgColour, 0),                          // 42
    Text("Ra", 99, 39, 31, &ui::Theme::FgColour, 0),                          // 43
    Text("Ck", 44, 113, 31, &ui::Theme::FgColour, 0),                         // 44
    TypeLabel("BC547B", 164, 95, 31, &ui::Theme::FgColour, 0),                // 45
    TypeLabel("o.ä.", 174, 107, 31, &ui::Theme::FgColour, 0),                 // 46
};

// Circuit 2: common-emitter stage with RE bridged by CE. Base divider R1 (fixed, rail to base)
// and Rq (adjustable, base to ground), Ra, RE with the electrolytic capacitor CE (one hollow and
// one solid plate), Ck from E, output A, ground rail with two terminals "0", and the arrows of
// UBE, URE (twice), UCE, URa, Ic, Ib and Iq.
constexpr Step kSteps2[] = {
    Colour(&ui::Theme::FgColour),                                             // 1
    Terminal(193, 3),                                             // 2
    DrawColour(&ui::Theme::FgColour),                                         // 3
    Draw("BL3L125D30R5D20L10U20R5BD20D35"),                       // 4
    Draw("BL45R25BU7D14R1U14R1D14BU7BR3BU7D14R1U14R1D14BU7R13"),  // 5
    Draw("NR30D32R5D20L10U20R5BR10NG20NH2NF2BL10BD20D30"),        // 6
    Draw("BR55U28R5U20L5NU20L5D20R5BD28BR30"),                    // 7
    Draw("BU60NL30D20BR7L14D3R14U3BL7BD6BR7L14D1R14D1L14BR7D33"), // 8
    Draw("L30NL100D8R7NL14D1NL14D1NL14D1NL14L7U11NR70"),          // 9
    Transistor(113, 88),                                          // 10
    Pen(108, 88),                                                 // 11
    Draw("BU86BR12D28R5D20L10U20R5BD20D13NR40D12"),               // 12
    Terminal(193, 171),                                           // 13
    Terminal(17, 171),                                            // 14
    Terminal(17, 88),                                             // 15
    Terminal(163, 63),                                            // 16
    Dot(120, 63),                                                 // 17
    Dot(120, 3),                                                  // 18
    Dot(120, 110),                                                // 19
    Dot(120, 171),                                                // 20
    Dot(65, 171),                                                 // 21
    Dot(150, 171),                                                // 22
    Dot(65, 88),                                                  // 23
    Colour(&ui::Theme::TitleColour),                                          // 24
    Arrow(96, 111, 91),                                           // 25
    CellText("UBE", 5, 8),                                        // 26
    Arrow(96, 165, 115),                                          // 27
    CellText("URE", 8, 8),                                        // 28
    Arrow(160, 165, 115),                                         // 29
    CellText("URE", 8, 20),                                       // 30
    Arrow(160, 111, 71),                                          // 31
    CellText("UCE", 4, 20),                                       // 32
    Arrow(160, 58, 8),                                            // 33
    CellText("URa", 0, 20),                                       // 34
    Colour(&ui::Theme::PromptColour1),                                        // 35
    Arrow(131, 135, 81),                                          // 36
    CellText("Ic", 6, 16),                                        // 37
    BentArrow(94, 83, 21, 24),                                    // 38
    CellText("Ib", 3, 9),                                         // 39
    Arrow(59, 114, 59),                                           // 40
    CellText("Iq", 6, 4),                                         // 41
    Colour(&ui::Theme::InputWaveColour),                                      // 42
    CellText("ue", 5, 0),                                         // 43
    Colour(&ui::Theme::PromptColour2),                                        // 44
    CellText("ua", 0, 16),                                        // 45
    Sketch(),                                                     // 46 sketch of ue, ua
    Colour(&ui::Theme::FgColour),                                             // 47
    Text("+UB", 183, 8, 31, &ui::Theme::TitleColour, 1),                      // 48
    CellText("A", 3, 21),                                         // 49
    CellText("0", 9, 0),                                          // 50
    CellText("0", 9, 24),                                         // 51
    CellText("E", 4, 0),                                          // 52
    CellText("R1", 0, 5),                                         // 53
    CellText("Rq", 8, 5),                                         // 54
    CellText("RE", 8, 12),                                        // 55
    CellText("CE", 8, 16),                                        // 56
    CellText("Ra", 0, 11),                                        // 57
    CellText("Ck", 3, 4),                                         // 58
    TypeLabel("BC547B", 166, 97, 31, &ui::Theme::FgColour, 0),                // 59
    TypeLabel("o.ä.", 176, 109, 31, &ui::Theme::FgColour, 0),                 // 60
};

// Circuit 3: common-emitter stage with voltage feedback. Ra, the feedback resistor R1 drawn
// horizontally from the collector node to the base node, Rq from base to ground, Ck from E,
// output A, the emitter on the ground rail, and the arrows of UBE, UCE, URa, Ic, Ib and Iq.
constexpr Step kSteps3[] = {
    Colour(&ui::Theme::FgColour),                                             // 1
    Terminal(193, 3),                                             // 2
    DrawColour(&ui::Theme::FgColour),                                         // 3
    Draw("BL3L70D28R5D20L10U20R5BD20D13NR40D12"),                 // 4
    Transistor(113, 88),                                          // 5
    Pen(109, 89),                                                 // 6
    Draw("BU25BR11L18U5L20D10R20U5BL20L17D24"),                   // 7
    Draw("BL45R25BU7D14R1U14R1D14BU7BR3BU7D14R1U14R1D14BU7R38"),  // 8
    Draw("L25D33R5D20L10U20R5BR10NG20NH2NF2BL10BD20D30"),         // 9
    Draw("NL44R55D8R7NL14D1NL14D1NL14D1NL14L7U11NR70U60"),        // 10
    Terminal(193, 171),                                           // 11
    Terminal(17, 171),                                            // 12
    Terminal(17, 88),                                             // 13
    Terminal(163, 64),                                            // 14
    Dot(120, 64),                                                 // 15
    Dot(120, 171),                                                // 16
    Dot(65, 171),                                                 // 17
    Dot(65, 88),                                                  // 18
    Colour(&ui::Theme::TitleColour),                                          // 19
    Arrow(96, 165, 91),                                           // 20
    CellText("UBE", 8, 8),                                        // 21
    Arrow(160, 165, 71),                                          // 22
    CellText("UCE", 6, 20),                                       // 23
    Arrow(160, 58, 8),                                            // 24
    CellText("URa", 0, 20),                                       // 25
    Colour(&ui::Theme::PromptColour1),                                        // 26
    Arrow(131, 135, 81),                                          // 27
    CellText("Ic", 6, 16),                                        // 28
    BentArrow(94, 83, 21, 14),                                    // 29
    CellText("Ib", 5, 9),                                         // 30
    Arrow(59, 114, 69),                                           // 31
    CellText("Iq", 6, 4),                                         // 32
    Colour(&ui::Theme::InputWaveColour),                                      // 33
    CellText("ue", 5, 0),                                         // 34
    Colour(&ui::Theme::PromptColour2),                                        // 35
    CellText("ua", 0, 16),                                        // 36
    Sketch(),                                                     // 37 sketch of ue, ua
    Colour(&ui::Theme::FgColour),                                             // 38
    Text("+UB", 183, 8, 31, &ui::Theme::TitleColour, 1),                      // 39
    CellText("A", 3, 21),                                         // 40
    CellText("0", 9, 0),                                          // 41
    CellText("0", 9, 24),                                         // 42
    CellText("E", 4, 0),                                          // 43
    CellText("R1", 2, 7),                                         // 44
    CellText("Rq", 8, 5),                                         // 45
    CellText("Ra", 0, 11),                                        // 46
    CellText("Ck", 3, 4),                                         // 47
    TypeLabel("BC547B", 164, 85, 31, &ui::Theme::FgColour, 0),                // 48
    TypeLabel("o.ä.", 174, 97, 31, &ui::Theme::FgColour, 0),                  // 49
};
// clang-format on

} // namespace

// Sketch traces: {x, y, sign, divisor, role} for the pixel (x + t, y + sign * s / divisor).
// clang-format off
const Schematic kSchematic1{Frame::Origin, kSteps1,
                                 {40.0f, false, {{{23, 103, -1, 5, &ui::Theme::InputWaveColour}, {136, 73, +1, 1, &ui::Theme::PromptColour2}}}, 2}};
const Schematic kSchematic2{Frame::Origin, kSteps2,
                                 {40.0f, false, {{{23, 88, -1, 5, &ui::Theme::InputWaveColour}, {138, 63, +1, 1, &ui::Theme::PromptColour2}}}, 2}};
const Schematic kSchematic3{Frame::Origin, kSteps3,
                                 {40.0f, false, {{{23, 88, -1, 5, &ui::Theme::InputWaveColour}, {139, 64, +1, 1, &ui::Theme::PromptColour2}}}, 2}};
// clang-format on

} // namespace schematics
