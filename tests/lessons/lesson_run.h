// Running a lesson in-process for the lesson tests: a fresh display, the globals of a program
// start, a headless device fed with a key script, and readers for what the sheet shows (the
// shown text of a cell, ShownCells, as the shot text reads it from the pixels).
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/lesson_frame.h"
#include "gfx/kit.h"
#include "lessons/rgen.h"
#include "lessons/sheet.h"
#include "runtime/device.h"
#include "runtime/headless/headless_device.h"
#include "runtime/keys.h"
#include "runtime/program_end.h"
#include "runtime/screen.h"
#include "runtime/shot.h"
#include "support/test_support.h"
#include "ui/flow.h"
#include "ui/state.h"

namespace gstest {

// How a run ended: the key script ran out (the program still waiting for a key) or the lesson
// left for the main menu.
enum class RunEnd { ScriptUsedUp, MainMenu };

// FreshLessonState: the program state as at program start (the start-up value PI set), then
// FreshDisplay. RunLesson starts a lesson (MenuChoice from its id) and RunPage a
// single page with the keys of a script. Cells gives what a range of text cells shows (row,
// first column, count); KitAt, LastKitAt and KitDrew read the kit texts drawn since the last
// ClearScreen.

inline void FreshLessonState() {
    ui::Program() = {};
    FreshDisplay();
}

namespace detail {

template <typename Body> RunEnd WithKeys(const std::string& script, Body body) {
    runtime::HeadlessDevice device(runtime::ParseKeyScript(script), {});
    runtime::SetDevice(&device);
    RunEnd end = RunEnd::ScriptUsedUp;
    try {
        body();
    } catch (const runtime::ProgramEnd&) {
        end = RunEnd::ScriptUsedUp;
    } catch (const ui::ReturnToMenu&) {
        end = RunEnd::MainMenu;
    }
    runtime::SetDevice(nullptr);
    return end;
}

} // namespace detail

inline RunEnd RunLesson(const std::string& id, const std::string& script) {
    ui::Program().nav.MenuChoice = static_cast<float>(id[0] - '0');
    return detail::WithKeys(script, [&id] { app::StartLesson(id); });
}

inline RunEnd RunPage(void (*page)(), const std::string& script) {
    return detail::WithKeys(script, page);
}

inline std::string ShownCells(int row, int col, int count) {
    std::istringstream lines(runtime::ShotText());
    std::string line;
    for (int r = 1; r <= row; ++r) {
        std::getline(lines, line);
    }
    // The shot text is UTF-8; walk it by characters.
    std::string out;
    int column = 1;
    for (size_t i = 0; i < line.size();) {
        size_t length = 1;
        const unsigned char lead = static_cast<unsigned char>(line[i]);
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        if (column >= col && column < col + count) {
            out += line.substr(i, length);
        }
        ++column;
        i += length;
    }
    return out;
}

inline std::vector<gfx::KitLogEntry> KitAt(int x, int y) {
    std::vector<gfx::KitLogEntry> found;
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        if (entry.x == x && entry.y == y) {
            found.push_back(entry);
        }
    }
    return found;
}

inline gfx::KitLogEntry LastKitAt(int x, int y) {
    const std::vector<gfx::KitLogEntry> found = KitAt(x, y);
    return found.empty() ? gfx::KitLogEntry{x, y, 0, 0, 0, ""} : found.back();
}

inline bool KitDrew(const std::string& text) {
    for (const gfx::KitLogEntry& entry : runtime::KitLog()) {
        if (entry.text == text) {
            return true;
        }
    }
    return false;
}

} // namespace gstest
