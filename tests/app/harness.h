// In-process runs of the shell (support/in_process.h): start-up as the program does it, then the
// main loop with a key script until the program ends or the script is used up.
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
#include "runtime/program_end.h"
#include "runtime/screen.h"
#include "runtime/session.h"
#include "support/in_process.h"
#include "ui/flow.h"
#include "ui/state.h"

namespace shelltest {

using namespace gstest;

// Start-up state for every run: a fresh session, design values of a fresh program, start-up.
inline void StartProgram() {
    runtime::ResetSession();
    ui::Quantities().UB = 0;
    ui::Program().nav.MenuKey.clear();
    ui::Program().nav.MenuChoice = 0;
    ASSERT_TRUE(app::InitProgram());
    runtime::ClearKitLog();
}

// The whole program from the main menu on.
inline Outcome RunMenu(std::string_view script) {
    return RunScript(script, [] { app::RunMainLoop(); });
}

inline std::vector<std::pair<int, int>> ExitQuestionTones() {
    return {{698, 3}, {440, 3}, {1046, 5}};
}

} // namespace shelltest
