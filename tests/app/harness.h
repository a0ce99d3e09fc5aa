// In-process runs of the shell on the headless device: start-up as the program does it, then the
// main loop (or one screen) with a key script until the program ends or the script is used up.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup.h"
#include "gfx/canvas.h"
#include "gfx/kit.h"
#include "runtime/headless/headless_device.h"
#include "runtime/keys.h"
#include "runtime/screen.h"
#include "runtime/session.h"
#include "ui/state.h"

namespace shelltest {

// What a run left behind.
struct Outcome {
    bool ended = false;        // ProgramEnd reached the test
    bool backToMenu = false;   // ReturnToMenu reached the test (screens run on their own)
    bool scriptUsedUp = false; // every scripted key was taken
    std::vector<std::pair<int, int>> tones;
    uint64_t clockMs = 0;
};

// Start-up state for every run: a fresh session, design values of a fresh program, start-up.
inline void StartProgram() {
    runtime::ResetSession();
    ui::Quantities().UB = 0;
    ui::Program().nav.MenuKey.clear();
    ui::Program().nav.MenuChoice = 0;
    ASSERT_TRUE(app::InitProgram());
    runtime::ClearKitLog();
}

// Runs `body` with a headless device that plays `script`.
inline Outcome RunScript(std::string_view script, const std::function<void()>& body) {
    runtime::HeadlessDevice device(runtime::ParseKeyScript(script), {});
    runtime::SetDevice(&device);
    Outcome run;
    try {
        body();
    } catch (const runtime::ProgramEnd&) {
        run.ended = true;
    } catch (const ui::ReturnToMenu&) {
        run.backToMenu = true;
    } catch (...) {
        runtime::SetDevice(nullptr);
        throw;
    }
    runtime::SetDevice(nullptr);
    run.scriptUsedUp = device.ScriptUsedUp();
    run.tones = device.Tones();
    run.clockMs = device.NowMs();
    return run;
}

// The whole program from the main menu on.
inline Outcome RunMenu(std::string_view script) {
    return RunScript(script, [] { app::RunMainLoop(); });
}

// Kit texts logged since the last ClearScreen that match a text exactly.
inline std::vector<gfx::KitLogEntry> KitEntries(std::string_view text) {
    std::vector<gfx::KitLogEntry> found;
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        if (entry.text == text) {
            found.push_back(entry);
        }
    }
    return found;
}

inline bool HasKitText(std::string_view text) {
    return !KitEntries(text).empty();
}

inline int Pixel(int x, int y) {
    return runtime::TheCanvas().At(x, y);
}

// Number of pixels of a rectangle (corners included) that hold a colour index.
inline int CountPixels(int x1, int y1, int x2, int y2, int colour) {
    int count = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            count += Pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

inline int Area(int x1, int y1, int x2, int y2) {
    return (x2 - x1 + 1) * (y2 - y1 + 1);
}

inline std::vector<std::pair<int, int>> ExitQuestionTones() {
    return {{698, 3}, {440, 3}, {1046, 5}};
}

} // namespace shelltest
