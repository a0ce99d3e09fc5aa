// The screen of the temperature-stabilisation lesson: circuits 1, 2 and 3 side by side (drawn by
// the caller's function), each with its number box and heading, the alternative feedback network of
// circuit 3 in grey, and the two explanation pages below the schematics (page 1 on the up arrow,
// page 2 on the down arrow; page 2 leaves column 1 as it is).
#include <cmath>
#include <string>

#include "gfx/canvas.h"
#include "gfx/draw.h"
#include "gfx/kit.h"
#include "model/circuits.h"
#include "model/values.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "ui/layout.h"
#include "ui/state.h"
#include "ui/text_row.h"
#include "views/views.h"

namespace views {

namespace {

using model::Store;
using ui::TextRow;
using namespace ui;

// The drawing-command colour of a colour role.
void CommandColour(int role) {
    // RunDrawString takes no colour of its own, unlike Line, Box or Circle, so the colour for draw
    // strings has to be set here before the first of them. One call serves several strings in a
    // row, as in DrawEquivalentCircuit.
    runtime::RunColourCommand(role);
}

// One schematic column of the screen.
struct Column {
    // Handed unchanged to the caller's schematic function: the origin in pixels, the label
    // position as a text column and row.
    float originX, originY, labelCol, labelRow;
    // The circuit number for the schematic function; the digit shown in the number box is a
    // separate string, so the two must be kept in step by hand.
    int circuit;
    int boxX1, boxY1, boxX2, boxY2; // number box
    // Start point of the flood fill. It has to lie inside the number box and off its border, as
    // (4, 20) does in the box (2, 18)-(20, 35); from a point outside, the fill would spread over
    // the screen.
    int paintX, paintY;
    int digitX, digitY;
    const char* digit;
    int headingX;
    const char* heading1;
    const char* heading2;
};

// clang-format off
// {origin x, y, label column, row, circuit, number box, paint at, digit at, digit,
//  heading x, heading lines at y = 18 and 29}
const Column kColumns[] = {
    {2,   48, 2,  5, 1, 2,   18, 20,  35, 4,   20, 8,   21, "1",
     27,  "Emitterschaltung mit großem", "Rv zur Stromansteuerung"},
    {210, 48, 28, 5, 2, 215, 18, 233, 35, 217, 20, 220, 21, "2",
     240, "Emitterschaltung mit RE", "zur Gleichstromgegenkopplung"},
    {427, 48, 55, 5, 3, 427, 18, 445, 35, 429, 20, 432, 21, "3",
     452, "Emitterschaltung mit R1", "zur Spannungsgegenkopplung"},
};

// The alternative to R1 of circuit 3: 1/2 R1, C1 to ground, 1/2 R1, so that the signal of the
// collector runs off through C1 and only the direct voltage feeds back.
const char* const kNetworkStrings[] = {
    "R10U5R20D10L20U5BR20R10BD31",
    "L7U1R14U1NL14U1NL14D3L7U12L8U1R16U1NL16D2L8BU5L8U2R16D2L8BU2U12",
    "R10D5R20U10L20D5BR20R10",
    "BL40D1L1U2R2D2L1",
};
// Glyph 171 of font 32 is the one-half sign.
const TextRow kNetworkLabels[] = {
    {451, 46, gfx::kFontSmall, &ui::Theme::DimColour, 1, "½R1"},
    {492, 46, gfx::kFontSmall, &ui::Theme::DimColour, 1, "½R1"},
    {459, 72, gfx::kFontSmall, &ui::Theme::DimColour, 1, "C1"},
};

// Page 1, {x, y, font, colour role, spacing, text}. Headings start with glyph 197 of font 31
// ("┼" in the source), which draws as a bold right arrow.
const TextRow kPage1Column1[] = {
    {3,  232, gfx::kFontText, &ui::Theme::FgColour,     0, "Der Basisstrom wird von Rv + RBE bestimmt."},
    {3,  244, gfx::kFontText, &ui::Theme::FgColour,     0, "RBE ist der Gleichstromwiderstand der"},
    {3,  256, gfx::kFontText, &ui::Theme::FgColour,     0, "Basis-Emitter-Strecke, RBE = UBE / Ib."},
    {3,  268, gfx::kFontText, &ui::Theme::FgColour,     0, "Mit steigender Temperatur sinkt UBE um"},
    {3,  280, gfx::kFontText, &ui::Theme::FgColour,     0, "etwa 2mV/K, und RBE wird kleiner. Ist Rv"},
    {3,  292, gfx::kFontText, &ui::Theme::FgColour,     0, "sehr viel größer als RBE, so bestimmt fast"},
    {3,  304, gfx::kFontText, &ui::Theme::FgColour,     0, "allein Rv den Basisstrom. In diesem Fall"},
    {3,  316, gfx::kFontText, &ui::Theme::FgColour,     0, "spricht man von"},
    {86, 316, gfx::kFontBar, &ui::Theme::AccentColour, 0, "┼  Stromansteuerung."},
    {3,  332, gfx::kFontSmall, &ui::Theme::FgColour,     0, "z. B.       Rv  = 1,2MΩ "},
    {3,  347, gfx::kFontSmall, &ui::Theme::FgColour,     0, "              UBE   0,62V"},
    {3,  355, gfx::kFontSmall, &ui::Theme::FgColour,     0, "      RBE = --- = ----- = 31kΩ"},
    {3,  363, gfx::kFontSmall, &ui::Theme::FgColour,     0, "               Ib     20µA"},
    {3,  376, gfx::kFontText, &ui::Theme::FgColour,     0, "In diesem Beispiel macht RBE nur noch etwa"},
    {3,  388, gfx::kFontText, &ui::Theme::FgColour,     0, "2,5% von Rv + RBE aus. Ändert sich RBE,"},
    {3,  400, gfx::kFontText, &ui::Theme::FgColour,     0, "so ändert sich Ib kaum. Ic = B*Ib wächst"},
    {3,  412, gfx::kFontText, &ui::Theme::FgColour,     0, "mit der Erwärmung trotzdem, weil auch B"},
    {3,  424, gfx::kFontText, &ui::Theme::FgColour,     0, "mit der Temperatur steigt. Das gleichen"},
    {3,  436, gfx::kFontText, &ui::Theme::FgColour,     0, "erst Gegenkopplungen aus, wie sie bei den"},
    {3,  448, gfx::kFontText, &ui::Theme::FgColour,     0, "Schaltungen 2 und 3 beschrieben sind."},
};
// Nineteen rows, 12 pixels apart: 232 + 18 x 12 = 448 for the last one. A twentieth would start at
// 460 and run over the rule at y = 463. The texts are broken by hand to fit between the vertical
// rules at x = 211 and 423, so a longer line is not wrapped.
const TextRow kPage1Column2[] = {
    {214, 232, gfx::kFontText, &ui::Theme::FgColour,     0, "Durch Ic und Fremderwärmung steigt die"},
    {214, 244, gfx::kFontText, &ui::Theme::FgColour,     0, "Temperatur des Transistors: UBE sinkt, Ib"},
    {214, 256, gfx::kFontText, &ui::Theme::FgColour,     0, "und Ic nehmen zu. Der größere Strom Ic"},
    {214, 268, gfx::kFontText, &ui::Theme::FgColour,     0, "erzeugt an RE einen größeren Spannungs-"},
    {214, 280, gfx::kFontText, &ui::Theme::FgColour,     0, "abfall URE = Ic*RE. Die Basisspannung UB0"},
    {214, 292, gfx::kFontText, &ui::Theme::FgColour,     0, "hält der Spannungsteiler R1/Rq fast fest."},
    {214, 304, gfx::kFontText, &ui::Theme::FgColour,     0, "Für die Basis-Emitter-Strecke bleibt nur"},
    {214, 316, gfx::kFontText, &ui::Theme::FgColour,     0, "UBE = UB0 - URE übrig. UBE wird kleiner,"},
    {214, 328, gfx::kFontText, &ui::Theme::FgColour,     0, "Ib geht zurück, und Ic sinkt wieder. Die"},
    {214, 340, gfx::kFontText, &ui::Theme::FgColour,     0, "Änderung von Ic wirkt ihrer Ursache ent-"},
    {214, 352, gfx::kFontText, &ui::Theme::FgColour,     0, "gegen. Weil die Rückwirkung von Ic ausgeht,"},
    {214, 364, gfx::kFontText, &ui::Theme::FgColour,     0, "heißt diese Stabilisierung :"},
    {228, 376, gfx::kFontBar, &ui::Theme::AccentColour, 0, "┼  Strom-Gegenkopplung . "},
    {214, 388, gfx::kFontText, &ui::Theme::FgColour,     0, "Weil an RE aber der Gleichstrom Ic und der"},
    {214, 400, gfx::kFontText, &ui::Theme::FgColour,     0, "Wechselstrom ic fließen, entsteht auch eine"},
    {214, 412, gfx::kFontText, &ui::Theme::FgColour,     0, "Wechselstrom-Gegenkopplung. Sie senkt die"},
    {214, 424, gfx::kFontText, &ui::Theme::FgColour,     0, "Verstärkung vu stark (auf vu = Ra/RE) und"},
    {214, 436, gfx::kFontText, &ui::Theme::FgColour,     0, "ist bei dieser Schaltung nicht erwünscht."},
    {214, 448, gfx::kFontText, &ui::Theme::FgColour,     0, "Durch CE wird diese aufgehoben."},
};
// The words "oben eingezeichnet" refer to the grey network that DrawColumn adds to the third
// column, and "siehe weitere Erklärung" to the input resistance treated on page 2; a change there
// has to be matched here. The leftmost row starts at x = 426, still within the area that the page
// clears from 425 on.
const TextRow kPage1Column3[] = {
    {427, 232, gfx::kFontText, &ui::Theme::FgColour,     0, "Durch Ic und Fremderwärmung steigt die"},
    {427, 244, gfx::kFontText, &ui::Theme::FgColour,     0, "Temperatur des Transistors, und Ic nimmt"},
    {427, 256, gfx::kFontText, &ui::Theme::FgColour,     0, "zu. Dadurch wächst der Spannungsabfall an"},
    {427, 268, gfx::kFontText, &ui::Theme::FgColour,     0, "Ra, und die Kollektorspannung UCE sinkt."},
    {427, 280, gfx::kFontText, &ui::Theme::FgColour,     0, "R1 führt vom Kollektor zur Basis; an ihm"},
    {427, 292, gfx::kFontText, &ui::Theme::FgColour,     0, "liegt nun weniger Spannung. Ib wird klei-"},
    {427, 304, gfx::kFontText, &ui::Theme::FgColour,     0, "ner, und Ic geht wieder zurück. Die Gegen-"},
    {427, 316, gfx::kFontText, &ui::Theme::FgColour,     0, "kopplung geht von der Spannung UCE aus."},
    {427, 328, gfx::kFontText, &ui::Theme::FgColour,     0, "Daher heißt diese Stabilisierung:"},
    {446, 340, gfx::kFontBar, &ui::Theme::AccentColour, 0, "┼  Spannungs-Gegenkopplung ."},
    {426, 352, gfx::kFontText, &ui::Theme::FgColour,     0, "Über R1 wird auch das zu ue phasengedrehte"},
    {427, 364, gfx::kFontText, &ui::Theme::FgColour,     0, "Ausgangssignal ua gegengekoppelt. Diese"},
    {427, 376, gfx::kFontText, &ui::Theme::FgColour,     0, "Wechselstrom-Gegenkopplung verringert vu"},
    {427, 388, gfx::kFontText, &ui::Theme::FgColour,     0, "und reing stark (siehe weitere Erklärung)."},
    {427, 400, gfx::kFontText, &ui::Theme::FgColour,     0, "Ist sie unerwünscht, so ist anstelle von R1"},
    {427, 412, gfx::kFontText, &ui::Theme::FgColour,     0, "die Schaltung 1/2R1 - C1 - 1/2R1 einzubauen."},
    {427, 424, gfx::kFontText, &ui::Theme::FgColour,     0, "(oben eingezeichnet). Die Wechselspannung"},
    {427, 436, gfx::kFontText, &ui::Theme::FgColour,     0, "vom Kollektor fließt dann über C1 nach"},
    {427, 448, gfx::kFontText, &ui::Theme::FgColour,     0, "Masse ab. Sie gelangt nicht an die Basis."},
};

// Page 2.
const TextRow kPage2Column2[] = {
    {214, 232, gfx::kFontText, &ui::Theme::FgColour,     0, "Begründung der Wechselstrom-Gegenkopp-"},
    {214, 244, gfx::kFontText, &ui::Theme::FgColour,     0, "lung: Ohne CE fließt auch der Signalstrom"},
    {214, 256, gfx::kFontText, &ui::Theme::FgColour,     0, "ic durch RE. Die Spannung uE = ic*RE steht"},
    {214, 268, gfx::kFontText, &ui::Theme::FgColour,     0, "am Emitter gleichphasig zu ue; zwischen"},
    {214, 280, gfx::kFontText, &ui::Theme::FgColour,     0, "Basis und Emitter wirkt nur ube = ue - uE."},
    {214, 292, gfx::kFontText, &ui::Theme::FgColour,     0, "Die Verstärkung sinkt dann auf vu = Ra/RE."},
    {214, 304, gfx::kFontText, &ui::Theme::FgColour,     0, "Mit CE wird RE für Wechselstrom kurz-"},
    {214, 316, gfx::kFontText, &ui::Theme::FgColour,     0, "geschlossen. Der Emitter liegt für das"},
    {214, 328, gfx::kFontText, &ui::Theme::FgColour,     0, "Signal an Masse, und ue steht voll an der"},
    {214, 340, gfx::kFontText, &ui::Theme::FgColour,     0, "Basis-Emitter-Strecke: vu = ß*Ra/rBE wird"},
    {214, 352, gfx::kFontText, &ui::Theme::FgColour,     0, "groß. Der Spannungsteiler R1/Rq gibt die"},
    {214, 364, gfx::kFontText, &ui::Theme::FgColour,     0, "Basisspannung UB0 nahezu unabhängig vom"},
    {214, 376, gfx::kFontText, &ui::Theme::FgColour,     0, "Basisstrom vor. Weil damit auch UBE fest"},
    {214, 388, gfx::kFontText, &ui::Theme::FgColour,     0, "eingeprägt ist, hat der Transistor an"},
    {214, 400, gfx::kFontText, &ui::Theme::FgColour,     0, "seiner Basis-Emitter-Strecke"},
    {214, 412, gfx::kFontText, &ui::Theme::FgColour,     0, "dann eine"},
    {268, 412, gfx::kFontBar, &ui::Theme::AccentColour, 0, "┼  Spannungsansteuerung."},
    {214, 424, gfx::kFontText, &ui::Theme::FgColour,     0, "Diese wird aber durch die Gleichstromgegen-"},
    {214, 436, gfx::kFontText, &ui::Theme::FgColour,     0, "kopplung mit Re wieder in eine"},
    {214, 448, gfx::kFontBar, &ui::Theme::AccentColour, 0, "┼  Stromansteuerung"},
    {340, 448, gfx::kFontText, &ui::Theme::FgColour,     0, "umgewandelt !"},
};
// The column's text is split in two because the equivalent circuit stands between the parts: these
// rows start no lower than y = 256, the drawing takes about 270 to 334, and the second part begins
// at 340.
const TextRow kPage2Column3Head[] = {
    {427, 232, gfx::kFontText, &ui::Theme::FgColour, 0, "Leider hat diese Schaltung wegen der Wech-"},
    {427, 244, gfx::kFontText, &ui::Theme::FgColour, 0, "selspannungsgegenkopplung Kollektor -"},
    {427, 256, gfx::kFontText, &ui::Theme::FgColour, 0, "Basis einen sehr kleinen reing."},
};
// The argument gives R1 / (1 + vu), which the text shortens to R1/vu for a large vu: 200k / 101 is
// 1.98k, against the 2k that is named. The formula box uses the same short form, so both must
// change together.
const TextRow kPage2Column3Text[] = {
    {427, 340, gfx::kFontText, &ui::Theme::FgColour, 0, "Aus der Ersatzschaltung für den Eingang"},
    {427, 352, gfx::kFontText, &ui::Theme::FgColour, 0, "sieht man: Am linken Ende von R1 liegt ue,"},
    {427, 364, gfx::kFontText, &ui::Theme::FgColour, 0, "am rechten Ende das um vu verstärkte und"},
    {427, 376, gfx::kFontText, &ui::Theme::FgColour, 0, "gegenphasige ua = -vu*ue. Über R1 liegt"},
    {427, 388, gfx::kFontText, &ui::Theme::FgColour, 0, "also (1+vu)*ue, und durch R1 fließt ein"},
    {427, 400, gfx::kFontText, &ui::Theme::FgColour, 0, "(1+vu)-mal größerer Strom als ohne die"},
    {427, 412, gfx::kFontText, &ui::Theme::FgColour, 0, "Verstärkung. Für ue wirkt R1 daher wie"},
    {427, 424, gfx::kFontText, &ui::Theme::FgColour, 0, "R1/vu, parallel zu Rq und rbe. Bei vu = 100"},
    {427, 436, gfx::kFontText, &ui::Theme::FgColour, 0, "wird aus R1 = 200k ein Widerstand von 2k."},
    {427, 448, gfx::kFontText, &ui::Theme::FgColour, 0, "Das belastet das Eingangssignal sehr stark."},
};

// The input equivalent circuit of circuit 3 on page 2: terminal E, Rq and rbe to ground, R1 to
// the collector of the transistor, terminal 0 on the ground rail.
const char kEquivalentWiring[] =
    "BR2R20D19R5D20L10U20R5BD20D19BU58R30D19R5D20L10U20R5BD20D19BU58R10D5R20U10L20D5BR20R9D27"
    "BD12D19";
// Starts at the base point (524, 308): a stroke to the left for the lead, a bar two pixels wide
// and ten high, then the slanted collector (TA45) and emitter (TA315). From the emitter's tip, two
// short strokes up and left form the arrow head. TA0 must stand before the last L2, or that stroke
// would be turned too, and it leaves the angle at zero for the strings that follow.
const char kEquivalentTransistor[] = "NL3U5R1D10l1U5R1TA45NR7TA315R7TA90NR2TA0L2";
// Four squares of 3 x 3 pixels marking the nodes of Rq and rbe. From (461, 334) the path goes up
// 58, right 30 and down 58, which centres them on (462, 333), (462, 275), (492, 275) and (492,
// 333). The 58 is the distance between the signal line and the ground rail, the 30 that between
// the two resistors, both as in kEquivalentWiring.
const char kJunctionSquares[] = "U2R2D2L2BU58U2R2D2L2BR30U2R2D2L2BD58U2R2D2L2";
// Absolute positions, to be moved along with the wiring. "E" occurs twice: at (431, 270) it is the
// input terminal, at (524, 319) the emitter. "ue" and "ua" take the colours of the waves plotted
// in DrawEquivalentCircuit.
const TextRow kEquivalentLabels[] = {
    {431, 270, gfx::kFontText, &ui::Theme::FgColour,        0, "E"},
    {431, 328, gfx::kFontText, &ui::Theme::FgColour,        0, "0"},
    {443, 299, gfx::kFontText, &ui::Theme::FgColour,        0, "Rq"},
    {471, 299, gfx::kFontText, &ui::Theme::FgColour,        0, "rbe"},
    {507, 282, gfx::kFontText, &ui::Theme::FgColour,        0, "R1"},
    {524, 292, gfx::kFontSmall, &ui::Theme::FgColour,        0, "C"},
    {524, 319, gfx::kFontSmall, &ui::Theme::FgColour,        0, "E"},
    {512, 310, gfx::kFontSmall, &ui::Theme::FgColour,        0, "B"},
    {466, 277, gfx::kFontSmall, &ui::Theme::InputWaveColour, 0, "ue"},
    {536, 277, gfx::kFontSmall, &ui::Theme::PromptColour2,   0, "ua"},
};
// The first two rows lie inside the filled formula box and must be drawn after it; the third
// stands below it as the heading of kPage2Column3Text.
const TextRow kFormulaLabels[] = {
    {580, 294, gfx::kFontText, &ui::Theme::TitleColour, 0, "reing ="},
    {560, 307, gfx::kFontText, &ui::Theme::TitleColour, 0, "Rq ║ rbe ║ R1/vu"},
    {561, 325, gfx::kFontText, &ui::Theme::FgColour,    0, "Begründung:"},
};
// clang-format on

void DrawColumn(const Column& column, bool withNetwork, StabilisationSchematic drawSchematic) {
    // The pointer is called without a check, so the caller must pass a real function.
    drawSchematic(column.circuit, column.originX, column.originY, column.labelCol, column.labelRow);
    if (withNetwork) {
        // The network strings hold relative moves, so this absolute move fixes their place; it
        // does not follow the column's origin.
        runtime::RunDrawString("BM440,60");
        CommandColour(ui::Colours().DimColour);
        // The strings must run in this order, since each starts where the one before ended. From
        // (440, 60) the first draws the left resistor and drops to (480, 91); the second draws the
        // ground sign and C1 upwards, back to (480, 60); the third draws the right resistor and
        // ends at (520, 60); the last steps 40 back to put the node square around (480, 60).
        for (const char* commands : kNetworkStrings) {
            runtime::RunDrawString(commands);
        }
        ui::DrawRows(kNetworkLabels);
        runtime::Line(495, 75, 517, 105, ui::Colours().DimColour, gfx::kDotted);
    }
    // The closed border must be there before the fill, which spreads until it meets this colour.
    runtime::Box(column.boxX1, column.boxY1, column.boxX2, column.boxY2,
                 ui::Colours().EmitterWaveColour);
    runtime::Paint(column.paintX, column.paintY, ui::Colours().NumberFillColour,
                   ui::Colours().EmitterWaveColour);
    // The digit has the border's colour, so it comes after the fill: drawn earlier, it would stop
    // the fill at its own strokes and leave enclosed parts unfilled.
    runtime::KitText(column.digitX, column.digitY, ui::Colours().EmitterWaveColour, gfx::kFontBar,
                     1, column.digit);
    runtime::KitText(column.headingX, 18, ui::Colours().AccentColour, gfx::kFontText, 1,
                     column.heading1);
    runtime::KitText(column.headingX, 29, ui::Colours().AccentColour, gfx::kFontText, 1,
                     column.heading2);
}

// Draws the input circuit of circuit 3, the formula box and the two waves into the gap between the
// two text parts of column 3. The area must have been cleared before, as nothing but the formula
// box gets a background here. Circles and BM moves set the absolute start points and the strings
// continue from there, so inserting another drawing call between a circle and its string can shift
// the string.
void DrawEquivalentCircuit() {
    runtime::Circle(440, 275, 2, ui::Colours().FgColour);
    CommandColour(ui::Colours().FgColour);
    // Starts from the centre of the terminal circle, (440, 275); the leading BR2 skips to its rim.
    // Rq hangs at x = 462 and rbe at x = 492, each ending on the ground rail at 275 + 58 = 333.
    // After R1 the path turns down at x = 531, stops at y = 302 and resumes at 314, leaving the
    // gap for the transistor circle.
    runtime::RunDrawString(kEquivalentWiring);
    runtime::Circle(440, 333, 2, ui::Colours().FgColour);
    // The ground rail, from the rim of the lower terminal at x = 442 to 442 + 89 = 531, the foot
    // of the emitter wire.
    runtime::RunDrawString("BR2R89");
    // At x = 531 this circle's rim lies about 7 pixels above and below y = 308, so it meets the
    // wire ends at 302 and 314.
    runtime::Circle(527, 308, 8, ui::Colours().FgColour);
    // Radius 0 sets the four pixels around the point: here it erases them inside the circle.
    runtime::Circle(524, 308, 0, ui::Colours().BgColour);
    // Starts at the centre of the circle just drawn, (524, 308).
    runtime::RunDrawString(kEquivalentTransistor);
    // One pixel left of and below the node (462, 333), so that the squares of 3 x 3 pixels are
    // centred on the nodes.
    runtime::RunDrawString("BM461,334");
    runtime::RunDrawString(kJunctionSquares);
    ui::DrawRows(kEquivalentLabels);
    // The base lead, in two pieces that meet at (510, 308): from beside the node of rbe down to
    // the base of the transistor.
    runtime::Line(494, 277, 510, 308, ui::Colours().FgColour, gfx::kDotted);
    runtime::Line(510, 308, 522, 308, ui::Colours().FgColour, gfx::kDotted);

    runtime::KitText(571, 277, ui::Colours().FgColour, gfx::kFontText, 0, "Es gilt:");
    runtime::Box(556, 293, 637, 321, ui::Colours().DimColour);
    // One pixel smaller on every side than the frame, which therefore survives the fill.
    runtime::FilledBox(557, 294, 636, 320, ui::Colours().BoxFillColour);
    ui::DrawRows(kFormulaLabels);
    // Zero line of the output wave, at the same y = 290 that the loop below adds to.
    runtime::Line(534, 290, 562, 290, ui::Colours().DimColour, gfx::kDotted);

    // A small input wave and the five times larger, inverted output wave, one period over 18
    // pixels, t stepped by 0.2 in single precision.
    const double radiansPerPixel = 8.0 * static_cast<double>(model::kPI) / 72.0;
    // Where the output wave is steepest it moves about 7 rows per pixel column, so steps of 0.2
    // keep neighbouring points some 1.4 rows apart; whole steps would leave wide gaps. The sum of
    // the steps is rounded, so whether the point at 18 itself is drawn depends on that rounding.
    for (float t = 0; t <= 18; t += 0.2f) {
        const float s = Store(20.0 * std::sin(radiansPerPixel * t));
        // Rows count downwards, so subtracting s makes the input rise first: at t = 4.5, s is 20
        // and the point lies at y = 271.
        runtime::SetPixel(468.0 + t, 275.0 - s / 5.0, ui::Colours().InputWaveColour);
        // Adding s turns the wave over: at t = 4.5 it is at y = 310. Its second half runs above
        // the zero line, which keeps it clear of the formula box, whose frame starts at x = 556
        // and y = 293.
        runtime::SetPixel(540.0 + t, 290.0 + s, ui::Colours().PromptColour2);
    }
}

} // namespace

// Sets up the screen and its keys but leaves the area from y = 230 down without explanation; that
// appears when StabilisationPage1 or StabilisationPage2 is called. Page 1 has to come first, since
// page 2 does not draw column 1.
void DrawStabilisationScreen(StabilisationSchematic drawSchematic) {
    // The colours are set before the clearing so that the screen is cleared in the scheme's
    // background.
    runtime::SetColours(ui::Colours().FgColour, ui::Colours().BgColour);
    runtime::ClearScreen();
    runtime::DisarmKey(runtime::kKeyF1);
    runtime::DisarmKey(runtime::kKeyF2);
    // The arrows belong to the two explanation pages while this screen is up.
    runtime::ArmKey(runtime::kKeyUp);
    runtime::ArmKey(runtime::kKeyDown);

    runtime::Box(0, 0, 639, 479, ui::Colours().FgColour);
    runtime::Line(1, 16, 638, 16, ui::Colours().FgColour);
    runtime::Line(1, 463, 638, 463, ui::Colours().FgColour);
    // The column rules run from 17 to 462, just between the horizontal rules at 16 and 463. The
    // pages clear up to these lines without touching them, so they are drawn once.
    runtime::Line(211, 17, 211, 462, ui::Colours().FgColour);
    runtime::Line(423, 17, 423, 462, ui::Colours().FgColour);
    ui::ClearArea(ui::kTitleBar);
    ui::ClearArea(ui::kBottomBar);
    // The dividers of the bottom bar follow its clearing, which would otherwise wipe them out.
    runtime::Line(345, 464, 345, 478, ui::Colours().FgColour);
    runtime::Line(470, 464, 470, 478, ui::Colours().FgColour);
    runtime::Line(550, 464, 550, 478, ui::Colours().FgColour);
    runtime::KitText(50, 2, ui::Colours().FgColour, gfx::kFontBar, 1,
                     ">>>>   Temperatur-Stabilisiermaßnahmen bei bipolaren Transistorschaltungen"
                     "   <<<<");
    ui::DrawVersionLabel();

    for (const Column& column : kColumns) {
        // The third column is recognised by its address, which works because the loop variable is
        // a reference; with a copy the comparison would never hold and the network would be
        // missing.
        DrawColumn(column, &column == &kColumns[2], drawSchematic);
    }
}

// Clears and rewrites the three columns below the schematics. The areas stop short of the outer
// frame, the column rules and the line at y = 463, so none of these need redrawing. Coming back
// from page 2, the clearing of column 3 also removes the equivalent circuit and its formula box.
void StabilisationPage1() {
    runtime::FilledBox(1, 230, 210, 462, ui::Colours().BgColour);
    ui::DrawRows(kPage1Column1);
    runtime::FilledBox(212, 230, 422, 462, ui::Colours().BgColour);
    ui::DrawRows(kPage1Column2);
    runtime::FilledBox(425, 230, 638, 462, ui::Colours().BgColour);
    ui::DrawRows(kPage1Column3);
}

// Replaces columns 2 and 3. Whatever column 1 shows stays, so its text is there only if page 1 was
// drawn before.
void StabilisationPage2() {
    runtime::FilledBox(212, 230, 422, 462, ui::Colours().BgColour);
    ui::DrawRows(kPage2Column2);
    // Must come before the rows and the circuit, because the page 1 text of this column covers the
    // same area and would show through the drawing.
    runtime::FilledBox(425, 230, 638, 462, ui::Colours().BgColour);
    ui::DrawRows(kPage2Column3Head);
    DrawEquivalentCircuit();
    ui::DrawRows(kPage2Column3Text);
}

} // namespace views
