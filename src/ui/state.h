// The global state of the program: constants, navigation, schematic placement, colour roles,
// the unit formatters' in- and outputs, design values and results. Everything lives for the
// whole run and keeps its value from one lesson to the next; the names are the symbols the
// screens print. Values are single precision; formulas are evaluated in double and stored here.
#pragma once

#include <array>
#include <string>

#include "runtime/program_end.h"

namespace ui {

// Constants set at start-up.
inline float PI = 0.0f;
inline std::array<float, 14> NoteFreq{};
inline std::string VersionLabel;

// Indices into NoteFreq.
enum Note { A4, B4, C5, D5, E5, F5, G5, A5, B5, C6, D6, E6, F6, G6 };

// Navigation state.
inline float MenuChoice = 0;
inline std::string MenuKey;
inline std::string VariantKey;
inline float OverviewVariant = 0;
inline std::string ExampleKey;
inline std::string ExampleKey1, ExampleKey2, ExampleKey3, ExampleKey4;
inline std::string ExampleKey5v, ExampleKey5s, ExampleKey6v, ExampleKey6s;
inline std::string CircuitTitle;
inline std::string SchemeKey, ContinueKey, ExitKey, OverviewKey;

// Schematic placement.
inline float OriginX = 0, OriginY = 0;
inline float LabelCol = 0, LabelRow = 0;
inline float PenX = 0, PenY = 0;

// Colour roles (set only by the colour schemes).
inline int FgColour = 0, BgColour = 0, FrameColour = 0, AccentColour = 0, MenuHiColour = 0;
inline int PromptColour1 = 0, PromptColour2 = 0, TitleColour = 0, ChoiceColour = 0;
inline int DimColour = 0, EmitterWaveColour = 0, InputWaveColour = 0, NumberFillColour = 0;
inline int KeyBoxColour = 0, NoteColour = 0, KeyFillColour = 0, HintColour = 0;
inline int BoxFillColour = 0;

// Design values, in the units they are typed in (V, mA, kOhm, Hz).
inline float UB = 0, Ic = 0, B = 0, UCE = 0, UBE = 0, rCE = 0, rBE = 0, fgu = 0;
inline float q = 0, RaREFactor = 0;

// Results, in base units (V, A, Ohm, F).
inline float IcA = 0, rCEOhm = 0, rBEOhm = 0;
inline float URa = 0, UC0 = 0, UB0 = 0, URE = 0;
inline float Ra = 0, Ib = 0, Rv = 0, reing = 0, Ck = 0, rausg = 0, vu = 0;
inline float Iq = 0, RE = 0, Rq = 0, R1 = 0, Rgen = 0, CE = 0, CB = 0;

// Quiescent lines of the oscillogram, read by the level arrows of lesson 4.
inline float OscYOut = 0, OscYIn = 0;

// Leaving for the main menu unwinds to the main loop, where it is caught.
struct ReturnToMenu {};

} // namespace ui
