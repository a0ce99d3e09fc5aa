// The step tables of the two common-base stages (circuits 6v and 6s).
#include "schematics/steps.h"
#include "ui/state.h"

namespace schematics {

namespace {

// Rows as in the other circuits, plus Circle(x, y, radius), Box(x1, y1, x2, y2),
// LineIn(role, x1, y1, x2, y2) and SupplyLabel(text, x, y, font, role, spacing: only when the
// caller asks for the label "+UB"). An arrow of these drawings is a run of Line rows whose barbs
// are 7 pixels long. CellText columns are absolute screen columns (55 to 79); the sketch's x is an
// absolute pixel column and only its y follows the placement.

// clang-format off
// Circuit 6v: common-base stage with base series resistor Rv. Ck from E to the emitter, RE to
// ground, the transistor with its base at the bottom, Ra from the collector to the supply
// terminal "+UB" inside the drawing, the output line to A, Rv from the supply node to the base,
// the base capacitor CB to ground, the ground line between the two terminals "0", and the arrows
// of UCE, URa, UB0, URE, UBE, Ic and IB.
constexpr Step kSteps6v[] = {
    Colour(&ui::Theme::TitleColour),                                          // 1
    SupplyLabel("+UB", 184, 134, 31, &ui::Theme::TitleColour, 1),             // 2
    Colour(&ui::Theme::FgColour),                                             // 3
    CellText("A", 4, 79),                                         // 4
    Text("0", 12, 156, 31, &ui::Theme::FgColour, 1),                          // 5
    CellText("0", 10, 79),                                        // 6
    CellText("E", 3, 55),                                         // 7
    CellText("RE", 7, 59),                                        // 8
    CellText("Ra", 6, 73),                                        // 9
    CellText("Rv", 8, 72),                                        // 10
    CellText("CB", 9, 69),                                        // 11
    CellText("Ck", 3, 58),                                        // 12
    CellText("BC547B o.ä.", 1, 65),                               // 13
    Terminal(198, 171),                                           // 14
    Terminal(18, 171),                                            // 15
    DrawColour(&ui::Theme::FgColour),                                         // 16
    Draw("BR3R174"),                                              // 17
    Terminal(198, 68),                                            // 18
    Terminal(18, 68),                                             // 19
    Draw("BR3R20U7R1D14R1U14L2D14BU7BR5ND7U7R1D14R1U14D7R54"),    // 20
    Circle(115, 75, 14),                                          // 21
    Draw("BD3L8D1R16D1L16BR16U2L8ND20"),                          // 22
    Draw("BL2H10TA121NL8TA127NL8TA143NL8TA149NL8TA0BR24NG10"),    // 23
    Draw("R68BL18D20l5D20R10U20L5BD20D28U14"),                    // 24
    Draw("L21D5L20U10R20D5BL20L21NU25"),                          // 25
    Draw("D20NL7R7D1L14D1R14U2L7BD5NL7R7D1L14D1R14BL7D21"),       // 26
    Draw("D8R7NL14D1NL14D1NL14D1NL14L7U11"),                      // 27
    Draw("BL45U42L5U20R10D20L5BU20U40"),                          // 28
    Terminal(177, 139),                                           // 29
    Box(176, 67, 178, 69),                                        // 30
    Box(176, 121, 178, 123),                                      // 31
    Box(114, 121, 116, 123),                                      // 32
    Box(114, 170, 116, 172),                                      // 33
    Box(69, 170, 71, 172),                                        // 34
    Box(69, 67, 71, 69),                                          // 35
    Colour(&ui::Theme::TitleColour),                                          // 36
    Line(80, 55, 150, 55),                                        // 37 UCE arrow
    Line(80, 55, 87, 53),
    Line(80, 55, 87, 57),
    Text("UCE", 105, 40, 31, &ui::Theme::TitleColour, 1),                     // 38
    Line(186, 78, 186, 120),                                      // 39 URa arrow
    Line(186, 78, 184, 85),
    Line(186, 78, 188, 85),
    CellText("URa", 6, 77),                                       // 40
    Line(98, 125, 98, 165),                                       // 41 UB0 arrow
    Line(98, 165, 96, 158),
    Line(98, 165, 100, 158),
    Text("UB0", 73, 140, 31, &ui::Theme::TitleColour, 1),                     // 42
    Line(62, 73, 62, 165),                                        // 43 URE arrow
    Line(62, 165, 60, 158),
    Line(62, 165, 64, 158),
    Text("URE", 37, 133, 31, &ui::Theme::TitleColour, 1),                     // 44
    Line(98, 115, 98, 73),                                        // 45 UBE arrow
    Line(98, 73, 96, 80),
    Line(98, 73, 100, 80),
    Text("UBE", 73, 88, 31, &ui::Theme::TitleColour, 1),                      // 46
    Colour(&ui::Theme::PromptColour1),                                        // 47
    Line(135, 75, 168, 75),                                       // 48 Ic arrow
    Line(168, 75, 168, 95),
    Line(135, 75, 142, 73),
    Line(135, 75, 142, 77),
    CellText("Ic", 5, 72),                                        // 49
    CellText("IB", 6, 68),                                        // 50
    Line(140, 114, 110, 114),                                     // 51 IB arrow
    Line(110, 114, 110, 92),
    Line(110, 92, 108, 99),
    Line(110, 92, 112, 99),
    Sketch(),                                                     // 52 sketch of ue, ua
    Colour(&ui::Theme::InputWaveColour),                                      // 53
    CellText("ue", 5, 56),                                        // 54
    Colour(&ui::Theme::PromptColour2),                                        // 55
    CellText("ua", 2, 78),                                        // 56
    Colour(&ui::Theme::FgColour),                                             // 57
};

// Circuit 6s: as 6v with R1 in place of Rv, Rq from base to ground (its name a kit text), RE
// further left, an Iq arrow, the label UB0 higher, and a short DimColour line between the UB0
// arrow and the divider.
constexpr Step kSteps6s[] = {
    Colour(&ui::Theme::TitleColour),                                          // 1
    SupplyLabel("+UB", 184, 134, 31, &ui::Theme::TitleColour, 1),             // 2
    Colour(&ui::Theme::FgColour),                                             // 3
    CellText("A", 4, 79),                                         // 4
    Text("0", 12, 156, 31, &ui::Theme::FgColour, 1),                          // 5
    CellText("0", 10, 79),                                        // 6
    CellText("E", 3, 55),                                         // 7
    CellText("RE", 7, 58),                                        // 8
    CellText("CB", 9, 69),                                        // 9
    CellText("Ra", 6, 73),                                        // 10
    CellText("R1", 8, 72),                                        // 11
    CellText("Ck", 3, 58),                                        // 12
    CellText("BC547B o.ä.", 1, 65),                               // 13
    Text("Rq", 69, 155, 31, &ui::Theme::FgColour, 1),                         // 14
    Terminal(198, 171),                                           // 15
    Terminal(18, 171),                                            // 16
    DrawColour(&ui::Theme::FgColour),                                         // 17
    Draw("BR3R174"),                                              // 18
    Terminal(198, 68),                                            // 19
    Terminal(18, 68),                                             // 20
    Draw("BR3R20U7R1D14R1U14L2D14BU7BR5ND7U7R1D14R1U14D7R54"),    // 21
    Circle(115, 75, 14),                                          // 22
    Draw("BD3L8D1R16D1L16BR16U2L8ND20"),                          // 23
    Draw("BL2H10TA121NL8TA127NL8TA143NL8TA149NL8TA0BR24NG10"),    // 24
    Draw("R68BL18D20l5D20R10U20L5BD20D28U14"),                    // 25
    Draw("L21D5L20U10R20D5BL20L21NU25"),                          // 26
    Draw("D20NL7R7D1L14D1R14U2L7BD5NL7R7D1L14D1R14BL7D21"),       // 27
    Draw("D8R7NL14D1NL14D1NL14D1NL14L7U11"),                      // 28
    Draw("BL29U14L5U20R10D20L5BU20U14R29"),                       // 29
    Draw("BD50BL53U42L5U20R10D20L5BU20U40"),                      // 30
    Terminal(177, 139),                                           // 31
    Box(176, 67, 178, 69),                                        // 32
    Box(176, 121, 178, 123),                                      // 33
    Box(114, 121, 116, 123),                                      // 34
    Box(114, 170, 116, 172),                                      // 35
    Box(61, 170, 63, 172),                                        // 36
    Box(85, 170, 87, 172),                                        // 37
    Box(61, 67, 63, 69),                                          // 38
    Colour(&ui::Theme::TitleColour),                                          // 39
    Line(80, 55, 150, 55),                                        // 40 UCE arrow
    Line(80, 55, 87, 53),
    Line(80, 55, 87, 57),
    Text("UCE", 105, 40, 31, &ui::Theme::TitleColour, 1),                     // 41
    Line(186, 78, 186, 120),                                      // 42 URa arrow
    Line(186, 78, 184, 85),
    Line(186, 78, 188, 85),
    CellText("URa", 6, 77),                                       // 43
    Line(98, 125, 98, 165),                                       // 44 UB0 arrow
    Line(98, 165, 96, 158),
    Line(98, 165, 100, 158),
    Text("UB0", 73, 108, 31, &ui::Theme::TitleColour, 1),                     // 45
    LineIn(&ui::Theme::DimColour, 97, 135, 81, 121),                          // 46
    Line(54, 73, 54, 165),                                        // 47 URE arrow
    Line(54, 165, 52, 158),
    Line(54, 165, 56, 158),
    Text("URE", 29, 133, 31, &ui::Theme::TitleColour, 1),                     // 48
    Line(98, 115, 98, 73),                                        // 49 UBE arrow
    Line(98, 73, 96, 80),
    Line(98, 73, 100, 80),
    Text("UBE", 73, 83, 31, &ui::Theme::TitleColour, 1),                      // 50
    Colour(&ui::Theme::PromptColour1),                                        // 51
    Line(135, 75, 168, 75),                                       // 52 Ic arrow
    Line(168, 75, 168, 95),
    Line(135, 75, 142, 73),
    Line(135, 75, 142, 77),
    CellText("Ic", 5, 72),                                        // 53
    CellText("IB", 6, 68),                                        // 54
    Line(140, 114, 110, 114),                                     // 55 IB arrow
    Line(110, 114, 110, 92),
    Line(110, 92, 108, 99),
    Line(110, 92, 112, 99),
    Line(140, 129, 100, 129),                                     // 56 Iq arrow
    Line(100, 129, 107, 127),
    Line(100, 129, 107, 131),
    Text("Iq", 125, 128, 31, &ui::Theme::PromptColour1, 1),                   // 57
    Sketch(),                                                     // 58 sketch of ue, ua
    Colour(&ui::Theme::InputWaveColour),                                      // 59
    CellText("ue", 5, 56),                                        // 60
    Colour(&ui::Theme::PromptColour2),                                        // 61
    CellText("ua", 2, 78),                                        // 62
    Colour(&ui::Theme::FgColour),                                             // 63
};
// clang-format on

} // namespace

// Sketch traces: {x, y, sign, divisor, role} for the pixel (x + t, y + sign * s / divisor).
// clang-format off
const Schematic kSchematic6v{Frame::Pen, kSteps6v,
                                 {76.0f, true, {{{441, 68, -1, 8, &ui::Theme::InputWaveColour}, {602, 68, -1, 3, &ui::Theme::PromptColour2}}}, 2}};
const Schematic kSchematic6s{Frame::Pen, kSteps6s,
                                 {76.0f, true, {{{441, 68, -1, 8, &ui::Theme::InputWaveColour}, {602, 68, -1, 3, &ui::Theme::PromptColour2}}}, 2}};
// clang-format on

} // namespace schematics
