// Sample values, hint listings and the shared labels and prompts of the value pages.
#include "lessons/shared_steps.h"

#include "display/canvas.h"
#include "display/cells.h"
#include "display/cp437.h"
#include "display/draw.h"
#include "display/keys.h"
#include "display/kit.h"
#include "shell/lesson_frame.h"
#include "shell/state.h"

namespace lessons {

using namespace shell;

namespace {

std::string gUBLabelText;
std::string gHalfUBText;

// clang-format off
// The RETURN sign drawn into the gap after "Mit" of a default prompt.
// x, y, font, role, spacing, text
const KitLine kReturnSign[] = {
    {30, 470, 31, &AccentColour, 1, display::kGlyphReturnHead},
    {34, 467, 31, &AccentColour, 1, "─"},
    {40, 466, 31, &AccentColour, 1, "┘"},
};
// clang-format on

} // namespace

void RunSampleValues(std::span<const SampleValue> values) {
    for (const SampleValue& entry : values) {
        DrawKitLines(entry.hints);
        if (entry.extraHints != nullptr) {
            entry.extraHints();
        }
        *entry.value = entry.computed != nullptr ? entry.computed() : entry.sample;
        WriteValue(entry.row, entry.col, entry.mask, *entry.value);
        if (entry.after != nullptr) {
            entry.after();
        }
    }
}

void DrawKitLinesShifted(std::span<const KitLine> lines, int dy) {
    for (const KitLine& line : lines) {
        display::KitText(line.y + dy, line.x, *line.role, line.font, line.spacing, line.text);
        display::ServeEvents();
    }
}

void DrawSampleHints(std::span<const SampleValue> values) {
    for (const SampleValue& entry : values) {
        DrawKitLines(entry.hints);
        if (entry.extraHints != nullptr) {
            entry.extraHints();
        }
    }
}

void DrawFieldHints(std::span<const ValueField> fields) {
    for (const ValueField& field : fields) {
        DrawKitLines(field.hints);
    }
}

void ShowSupplyLabel() {
    gUBLabelText = display::FormatUsing("##.#V", UB);
    display::KitText(display::RoundCoord(OriginY + 19.0), display::RoundCoord(OriginX + 175.0),
                     TitleColour, 31, 1, gUBLabelText);
    display::ServeEvents();
}

const std::string& UBLabelText() { return gUBLabelText; }

void FormHalfUBText() { gHalfUBText = display::FormatUsing("##.#V", static_cast<double>(UB) / 2.0); }

const std::string& HalfUBText() { return gHalfUBText; }

void ShowReturnPrompt(std::string_view text) {
    ClearPromptLine();
    display::KitText(466, 5, AccentColour, 31, 1, text);
    display::ServeEvents();
    DrawKitLines(kReturnSign);
}

void OpenHintsPage() {
    display::FilledBox(421, 208, 638, 463, BgColour);
    display::KitText(210, 424, FgColour, 31, 1, "Auswahlkriterien:");
    display::Box(420, 207, 541, 223, FgColour);
    display::ServeEvents();
}

void OpenFormulaPage() {
    display::FilledBox(421, 208, 638, 463, BgColour);
    display::KitText(210, 424, FgColour, 31, 1, "Formelzusammenstellung:");
    display::Box(420, 207, 590, 223, FgColour);
    display::ServeEvents();
}

bool ChoseSample(const std::string& exampleKey) { return exampleKey == "m" || exampleKey == "M"; }

} // namespace lessons
