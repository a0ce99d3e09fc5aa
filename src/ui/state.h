// The program's state, in one object: navigation, schematic
// placement, colour roles, the design values and results and the texts of the value pages.
// Everything lives for the whole run and keeps its value from one lesson to the next; the names
// are the symbols the screens print. A test starts afresh with `ui::Program() = {}`.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/values.h"

namespace ui {

// Where the user is: the key last chosen in the main menu, the overview or the stabilisation
// lesson and its number (1 ... 6 choose a circuit; 0 for a key that is no digit), the variants
// the overview shows, and the key of the lesson's m/w choice.
struct Navigation {
    int MenuChoice = 0;
    std::string MenuKey;
    bool OverviewDividers = false; // the overview shows 5s and 6s instead of 5v and 6v
    std::string ExampleKey;
};

// Where the lesson frame placed its schematic: the circuit's origin (circuits 1 to 5s) or pen
// (circuits 6v and 6s); the lesson pages put their labels beside it.
struct Placement {
    float OriginX = 0, OriginY = 0;
    float PenX = 0, PenY = 0;
};

// Colour roles (set only by the colour schemes).
struct Theme {
    int FgColour = 0, BgColour = 0, FrameColour = 0, AccentColour = 0, MenuHiColour = 0;
    int PromptColour1 = 0, PromptColour2 = 0, TitleColour = 0, ChoiceColour = 0;
    int DimColour = 0, EmitterWaveColour = 0, InputWaveColour = 0, NumberFillColour = 0;
    int KeyBoxColour = 0, NoteColour = 0, KeyFillColour = 0, HintColour = 0;
    int BoxFillColour = 0;
};

// Texts of the value pages: the supply voltage beside "+UB" in the schematic, the offered UB/2,
// the chosen UCE or UC0, the formatted gain, and the text typed for Rgen (the sample pages set
// it too; kept for the whole run like Rgen).
struct SheetTexts {
    std::string UBLabelText, HalfUBText, UCEText, UC0Text, vuText, RgenText;
    // The entries the running lesson's value pages took, as typed and in the order asked (an
    // empty one for RETURN); a value page that starts again starts them again.
    std::vector<std::string> Entries;
    // The hint panel's pixels (ui::kHintPanel) as they stood when the hints page opened over a
    // value entry, put back before the value page draws its next hint (empty: not covered).
    std::vector<uint8_t> HintPanelUnderHints;
    // The values the running lesson's sheet could not show, named in full ("R1 = 4667 kΩ"), for
    // the report after the dimensioning; its value pages start them again.
    std::vector<std::string> Unfit;
};

// The circuit lesson that runs, for the handout of its screens (Alt+H): its id from the m/w
// choice on (empty outside a lesson) and whether its final wait has begun. The main menu
// clears it.
struct LessonRun {
    std::string id;
    bool sheetFinished = false;
    int task = 0; // the exercise task worked (1 to 9999), 0 for the sample or own values
};

// Where the exercises' new task numbers come from: a seed (the clock in the window, --seed in
// the headless mode, so that a script's run repeats) and how many numbers were drawn from it.
struct TaskNumbers {
    uint64_t seed = 1;
    int drawn = 0;
};

// A colour role, for the tables of texts and drawing steps (&Theme::FgColour).
using Role = int Theme::*;

struct ProgramState {
    // Set by main.cpp in the WebAssembly build: pages saved there are the browser's downloads,
    // and no folder or file lies beside the program.
    bool InBrowser = false;
    Navigation nav;
    Placement placement;
    Theme theme;
    model::Quantities quantities;
    SheetTexts texts;
    LessonRun lesson;
    TaskNumbers taskNumbers;
};

// The current program state: the program's own unless a caller pointed the pages at another.
ProgramState& Program();

// Points the pages at STATE (nullptr: the program's own) and returns the one it replaces.
// Nothing is copied; the caller keeps the state alive while it is current.
ProgramState* SetCurrentProgram(ProgramState* state);

// Makes a program state current for the lifetime of the scope, then puts the previous one back.
class ProgramScope {
public:
    explicit ProgramScope(ProgramState& state) : previous_(SetCurrentProgram(&state)) {}
    ~ProgramScope() { SetCurrentProgram(previous_); }
    ProgramScope(const ProgramScope&) = delete;
    ProgramScope& operator=(const ProgramScope&) = delete;

private:
    ProgramState* previous_;
};

// Its two parts that nearly every page reads.
inline model::Quantities& Quantities() {
    return Program().quantities;
}
inline Theme& Colours() {
    return Program().theme;
}

} // namespace ui
