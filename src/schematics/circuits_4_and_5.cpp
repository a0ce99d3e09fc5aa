// The step tables of the common-emitter stage with current feedback (circuit 4) and of the two
// common-collector stages (circuits 5v and 5s).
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
// Circuit 4: common-emitter stage with current feedback through an unbridged RE. Divider R1/Rq,
// Ra, RE, a dotted tap from the emitter node to the right, Ck from E, output A, ground rail, the
// arrows of UBE, URE (twice), UCE, URa, Ic, Ib and Iq, and three sketches: ue, the inverted ua
// and the emitter signal uE in phase with ue.
constexpr Step kSteps4[] = {
    Colour(&ui::Theme::FgColour),                                             // 1
    Terminal(193, 3),                                             // 2
    DrawColour(&ui::Theme::FgColour),                                         // 3
    Draw("BL3L125D30R5D20L10U20R5BD20D35"),                       // 4
    Draw("BL45R25BU7D14R1U14R1D14BU7BR3BU7D14R1U14R1D14BU7R13"),  // 5
    Draw("NR30D32R5D20L10U20R5BR10NG20NH2NF2BL10BD20D30"),        // 6
    Draw("BR55U28R5U20L5NU20L5D20R5BD29BR30"),                    // 7
    Draw("L30NL100D8R7NL14D1NL14D1NL14D1NL14L7U11NR70"),          // 8
    Transistor(113, 88),                                          // 9
    Pen(109, 88),                                                 // 10
    Draw("BU85BR11D28R5D20L10U20R5BD20D13NR40D12"),               // 11
    DottedLine(120, 113, 160, 113),                               // 12
    Terminal(193, 171),                                           // 13
    Terminal(17, 171),                                            // 14
    Terminal(17, 88),                                             // 15
    Terminal(163, 64),                                            // 16
    Dot(120, 64),                                                 // 17
    Dot(120, 3),                                                  // 18
    Dot(120, 171),                                                // 19
    Dot(65, 171),                                                 // 20
    Dot(65, 88),                                                  // 21
    Colour(&ui::Theme::TitleColour),                                          // 22
    Arrow(96, 111, 91),                                           // 23
    CellText("UBE", 5, 8),                                        // 24
    Arrow(96, 165, 115),                                          // 25
    CellText("URE", 8, 8),                                        // 26
    Arrow(160, 165, 115),                                         // 27
    CellText("URE", 8, 20),                                       // 28
    Arrow(160, 111, 71),                                          // 29
    CellText("UCE", 4, 20),                                       // 30
    Arrow(160, 60, 8),                                            // 31
    CellText("URa", 0, 20),                                       // 32
    Colour(&ui::Theme::PromptColour1),                                        // 33
    Arrow(131, 162, 31),                                          // 34
    CellText("Ic", 8, 16),                                        // 35
    BentArrow(94, 83, 21, 24),                                    // 36
    CellText("Ib", 3, 9),                                         // 37
    Arrow(59, 115, 60),                                           // 38
    CellText("Iq", 6, 4),                                         // 39
    Colour(&ui::Theme::InputWaveColour),                                      // 40
    CellText("ue", 5, 0),                                         // 41
    Colour(&ui::Theme::PromptColour2),                                        // 42
    CellText("ua", 0, 16),                                        // 43
    Colour(&ui::Theme::EmitterWaveColour),                                    // 44
    CellText("uE", 7, 17),                                        // 45
    Sketch(),                                                     // 46 sketch of ue, ua, uE
    Colour(&ui::Theme::FgColour),                                             // 47
    Text("+UB", 183, 8, 31, &ui::Theme::TitleColour, 1),                      // 48
    CellText("A", 3, 21),                                         // 49
    CellText("0", 9, 0),                                          // 50
    CellText("0", 9, 24),                                         // 51
    CellText("E", 4, 0),                                          // 52
    CellText("R1", 0, 5),                                         // 53
    CellText("Rq", 8, 5),                                         // 54
    CellText("RE", 8, 12),                                        // 55
    CellText("Ra", 0, 11),                                        // 56
    CellText("Ck", 3, 4),                                         // 57
    TypeLabel("BC547B", 166, 97, 31, &ui::Theme::FgColour, 0),                // 58
    TypeLabel("o.ä.", 176, 109, 31, &ui::Theme::FgColour, 0),                 // 59
};

// Circuit 5v: common-collector stage with base series resistor Rv (fixed plus adjustable), the
// collector straight on the rail, RE, the output line from the emitter node to A, Ck from E, the
// ground rail, the arrows of UBE, URE (twice), UCE, Ic and Ib, and the in-phase sketches ue and
// ua. The names come first, then the wiring.
constexpr Step kSteps5v[] = {
    Colour(&ui::Theme::FgColour),                                             // 1
    Text("+UB", 183, 8, 31, &ui::Theme::TitleColour, 1),                      // 2
    CellText("A", 6, 21),                                         // 3
    CellText("0", 9, 0),                                          // 4
    CellText("0", 9, 24),                                         // 5
    CellText("E", 4, 0),                                          // 6
    CellText("Rv", 0, 9),                                         // 7
    CellText("RE", 8, 12),                                        // 8
    CellText("Ck", 3, 4),                                         // 9
    Terminal(193, 3),                                             // 10
    DrawColour(&ui::Theme::FgColour),                                         // 11
    Draw("BL3L125D10R5D20L10U20R5BD20"),                          // 12
    Draw("D15R5D20L10U20R5BR10NG20NH2NF2BD20BL10D20"),            // 13
    Draw("BL45R25BU7D14R1U14R1D14BU7BR3BU7D14R1U14R1D14BU7R13NR30"),// 14
    Draw("BD82BR55U28R5U20L5NU20L5D20R5BD29BR30"),                // 15
    Draw("L30NL100D8R7NL14D1NL14D1NL14D1NL14L7U11NR70"),          // 16
    Transistor(113, 88),                                          // 17
    Pen(109, 88),                                                 // 18
    Draw("BU85BR11D73"),                                          // 19
    Line(120, 113, 164, 113),                                     // 20
    Terminal(193, 171),                                           // 21
    Terminal(17, 171),                                            // 22
    Terminal(17, 88),                                             // 23
    Terminal(167, 113),                                           // 24
    Dot(120, 113),                                                // 25
    Dot(120, 3),                                                  // 26
    Dot(120, 171),                                                // 27
    Dot(65, 88),                                                  // 28
    Colour(&ui::Theme::TitleColour),                                          // 29
    Arrow(96, 111, 91),                                           // 30
    CellText("UBE", 5, 8),                                        // 31
    Arrow(96, 165, 115),                                          // 32
    CellText("URE", 8, 8),                                        // 33
    Arrow(160, 165, 115),                                         // 34
    CellText("URE", 8, 20),                                       // 35
    Arrow(160, 108, 8),                                           // 36
    CellText("UCE", 2, 20),                                       // 37
    Colour(&ui::Theme::PromptColour1),                                        // 38
    Arrow(131, 165, 61),                                          // 39
    CellText("Ic", 8, 16),                                        // 40
    BentArrow(94, 83, 21, 24),                                    // 41
    CellText("Ib", 3, 9),                                         // 42
    Text("ue", 25, 96, 31, &ui::Theme::InputWaveColour, 0),                   // 43
    Text("ua", 138, 90, 31, &ui::Theme::PromptColour2, 1),                    // 44
    Text("=uE", 135, 124, 31, &ui::Theme::PromptColour2, 1),                  // 45
    Sketch(),                                                     // 46 sketch of ue, ua
    TypeLabel("BC547B", 166, 77, 31, &ui::Theme::FgColour, 0),                // 47
    TypeLabel("o.ä.", 176, 89, 31, &ui::Theme::FgColour, 0),                  // 48
    Colour(&ui::Theme::FgColour),                                             // 49
};

// Circuit 5s: common-collector stage with base divider R1 (fixed) and Rq (adjustable), the
// collector on the rail, RE, the output line to A, Ck from E, the ground rail, the arrows of UBE,
// URE (twice), UCE, Ic, Ib and Iq, and the in-phase sketches ue and ua.
constexpr Step kSteps5s[] = {
    Colour(&ui::Theme::FgColour),                                             // 1
    Terminal(193, 3),                                             // 2
    DrawColour(&ui::Theme::FgColour),                                         // 3
    Draw("BL3L125D30R5D20L10U20R5BD20D35"),                       // 4
    Draw("BL45R25BU7D14R1U14R1D14BU7BR3BU7D14R1U14R1D14BU7R13"),  // 5
    Draw("NR30D32R5D20L10U20R5BR10NG20NH2NF2BL10BD20D30"),        // 6
    Draw("BR55U28R5U20L5NU20L5D20R5BD29BR30"),                    // 7
    Draw("L30NL100D8R7NL14D1NL14D1NL14D1NL14L7U11NR70"),          // 8
    Transistor(113, 88),                                          // 9
    Pen(109, 88),                                                 // 10
    Draw("BU85BR11D73"),                                          // 11
    Line(120, 113, 164, 113),                                     // 12
    Terminal(193, 171),                                           // 13
    Terminal(17, 171),                                            // 14
    Terminal(17, 88),                                             // 15
    Terminal(167, 113),                                           // 16
    Dot(120, 113),                                                // 17
    Dot(120, 3),                                                  // 18
    Dot(120, 171),                                                // 19
    Dot(65, 88),                                                  // 20
    Dot(65, 171),                                                 // 21
    Colour(&ui::Theme::TitleColour),                                          // 22
    Arrow(96, 111, 91),                                           // 23
    CellText("UBE", 5, 8),                                        // 24
    Arrow(96, 165, 115),                                          // 25
    CellText("URE", 8, 8),                                        // 26
    Arrow(160, 165, 115),                                         // 27
    CellText("URE", 8, 20),                                       // 28
    Arrow(160, 108, 8),                                           // 29
    CellText("UCE", 2, 20),                                       // 30
    Colour(&ui::Theme::PromptColour1),                                        // 31
    Arrow(131, 165, 61),                                          // 32
    CellText("Ic", 8, 16),                                        // 33
    BentArrow(94, 83, 21, 24),                                    // 34
    CellText("Ib", 3, 9),                                         // 35
    Arrow(59, 114, 59),                                           // 36
    CellText("Iq", 6, 4),                                         // 37
    Text("ue", 25, 96, 31, &ui::Theme::InputWaveColour, 0),                   // 38
    Text("ua", 138, 90, 31, &ui::Theme::PromptColour2, 1),                    // 39
    Text("=uE", 135, 124, 31, &ui::Theme::PromptColour2, 1),                  // 40
    Sketch(),                                                     // 41 sketch of ue, ua
    Colour(&ui::Theme::FgColour),                                             // 42
    Text("+UB", 183, 8, 31, &ui::Theme::TitleColour, 1),                      // 43
    CellText("A", 6, 21),                                         // 44
    CellText("0", 9, 0),                                          // 45
    CellText("0", 9, 24),                                         // 46
    CellText("E", 4, 0),                                          // 47
    CellText("R1", 0, 9),                                         // 48
    CellText("Rq", 8, 5),                                         // 49
    CellText("RE", 8, 12),                                        // 50
    CellText("Ck", 3, 4),                                         // 51
    TypeLabel("BC547B", 166, 77, 31, &ui::Theme::FgColour, 0),                // 52
    TypeLabel("o.ä.", 176, 89, 31, &ui::Theme::FgColour, 0),                  // 53
};
// clang-format on

} // namespace

// Sketch traces: {x, y, sign, divisor, role} for the pixel (x + t, y + sign * s / divisor).
// clang-format off
const Schematic kSchematic4{Frame::Origin, kSteps4,
                                 {40.0f, false, {{{23, 88, -1, 5, &ui::Theme::InputWaveColour}, {139, 63, +1, 1, &ui::Theme::PromptColour2},
                     {139, 113, -1, 4, &ui::Theme::EmitterWaveColour}}}, 3}};
const Schematic kSchematic5v{Frame::Origin, kSteps5v,
                                 {40.0f, false, {{{23, 88, -1, 5, &ui::Theme::InputWaveColour}, {137, 113, -1, 4, &ui::Theme::PromptColour2}}}, 2}};
const Schematic kSchematic5s{Frame::Origin, kSteps5s,
                                 {40.0f, false, {{{23, 88, -1, 5, &ui::Theme::InputWaveColour}, {137, 113, -1, 4, &ui::Theme::PromptColour2}}}, 2}};
// clang-format on

} // namespace schematics
