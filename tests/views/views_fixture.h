// A fresh display with colour roles that all differ, the lesson-1 sample results, and readers
// for the cells and pixels the signal views and the stabilisation lesson leave.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "model/circuits.h"
#include "runtime/screen.h"
#include "support/in_process.h"
#include "support/test_support.h"
#include "ui/layout.h"
#include "ui/state.h"
#include "views/views.h"

namespace viewstest {

using namespace gstest;

// Roles, each its own index, so that a swapped role shows in the pixels.
inline constexpr int kFg = 9, kBg = 7, kTitle = 1, kOutput = 2, kInput = 3, kAccent = 6, kDim = 8,
                     kEmitterWave = 5, kNumberFill = 14, kBoxFill = 12, kNote = 13, kHint = 10,
                     kPrompt1 = 11, kKeyBox = 4, kKeyFill = 15;

inline void DistinctRoles() {
    using namespace ui;
    ui::Colours().FgColour = kFg;
    ui::Colours().BgColour = kBg;
    ui::Colours().TitleColour = kTitle;
    ui::Colours().PromptColour2 = kOutput;
    ui::Colours().InputWaveColour = kInput;
    ui::Colours().AccentColour = kAccent;
    ui::Colours().DimColour = kDim;
    ui::Colours().EmitterWaveColour = kEmitterWave;
    ui::Colours().NumberFillColour = kNumberFill;
    ui::Colours().BoxFillColour = kBoxFill;
    ui::Colours().NoteColour = kNote;
    ui::Colours().HintColour = kHint;
    ui::Colours().PromptColour1 = kPrompt1;
    ui::Colours().KeyBoxColour = kKeyBox;
    ui::Colours().KeyFillColour = kKeyFill;
    ui::Colours().MenuHiColour = kNote;
    ui::Colours().ChoiceColour = kAccent;
    ui::Colours().FrameColour = kBg;
}

// Lesson 1 solved with its sample values.
inline void Lesson1Results() {
    using namespace ui;
    ui::Quantities().UB = 12;
    ui::Quantities().Ic = 2;
    ui::Quantities().B = 280;
    ui::Quantities().UCE = 6;
    ui::Quantities().UBE = 0.62f;
    ui::Quantities().rCE = 20;
    ui::Quantities().rBE = 4;
    ui::Quantities().fgu = 20;
    ui::Quantities().URa = 6;
    ui::Quantities().UC0 = 6;
    ui::Quantities().UB0 = 0.62f;
    ui::Quantities().URE = 0;
    ui::Quantities().Ra = 3000;
    ui::Quantities().reing = 3990;
    ui::Quantities().Ck = 1.994e-6f;
    ui::Quantities().vu = 183.07f;
    ui::Quantities().RE = 0;
    ui::Quantities().CE = 0;
}

class ViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gstest::FreshDisplay();
        DistinctRoles();
        runtime::SetColours(ui::Colours().FgColour, ui::Colours().BgColour);
        Lesson1Results();
        circuit = 1;
    }

    // The views for the circuit under test and the program's values.
    void Oscillogram() { levels = views::Oscillogram(circuit, ui::Quantities()); }
    void FrequencyResponse() const { views::FrequencyResponse(circuit, ui::Quantities()); }

    int circuit = 1;      // the circuit the views draw for
    views::Levels levels; // the quiescent lines the oscillogram returned
};

} // namespace viewstest
