// How long every page takes to draw in full: the main menu and the pages drawn into it (notes,
// print advice, colour menu, exit question), the overview with both variants, the stabilisation
// lesson and its two pages, and for every lesson its screen up to the m/w wait, its own-values
// page up to the first entry, its whole worked-solution sheet (sample example) up to the final
// wait, and the hints, formula, oscillogram and frequency-response pages over that sheet.
//
// Each iteration draws until the screen first asks the keyboard for a key it has not been given;
// the fake device then reports the end of the program, which stops the drawing. Run by hand:
// build/benchmarks/gsbench (tools/speed.sh runs it and names the slowest page).
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "app/colours.h"
#include "app/lesson_frame.h"
#include "app/menu.h"
#include "app/screens.h"
#include "app/stabilisation_lesson.h"
#include "app/startup.h"
#include "gfx/canvas.h"
#include "runtime/device.h"
#include "runtime/fake_device.h"
#include "runtime/keys.h"
#include "runtime/program_end.h"
#include "runtime/screen.h"
#include "runtime/session.h"
#include "ui/flow.h"
#include "ui/state.h"
#include "views/views.h"

namespace {

// A device without a screen: it presses the keys it was given, one each time the program asks
// the keyboard, and ends the drawing being measured at the next question after them.
runtime::FakeDevice gDevice;

runtime::KeyPress Key(char c) {
    return {false, static_cast<uint8_t>(c)};
}
runtime::KeyPress Arrow(uint8_t scanCode) {
    return {true, scanCode};
}

// Draws a screen with the given keys until it asks for one more (or, for a page bound to a key,
// until it returns); false when it left for the main menu or ended the program by itself.
bool Draw(const std::function<void()>& screen, std::vector<runtime::KeyPress> keys = {}) {
    gDevice.Give(std::move(keys));
    try {
        screen();
    } catch (const ui::ReturnToMenu&) {
        return false;
    } catch (const runtime::ProgramEnd&) {
        return gDevice.EndReported(); // the device stopped the page, or the page ended
    }
    return true;
}

// A benchmark of one page: `before` brings the program to where the page is opened (not timed),
// `page` is drawn in every iteration.
void PageBenchmark(benchmark::State& state, const std::function<void()>& before,
                   const std::function<void()>& page, const std::vector<runtime::KeyPress>& keys) {
    // Every page starts from a fresh session and a program just started.
    runtime::ResetSession();
    gDevice.whenUsedUp = runtime::FakeDevice::WhenUsedUp::EndProgram;
    runtime::SetDevice(&gDevice);
    if (!app::InitProgram()) {
        state.SkipWithError("start-up failed");
        return;
    }
    before();
    for (auto _ : state) {
        if (!Draw(page, keys)) {
            state.SkipWithError("the page left for the main menu instead of waiting");
            break;
        }
        benchmark::DoNotOptimize(runtime::TheCanvas().pixels.data());
    }
}

void Register(const std::string& name, std::function<void()> before, std::function<void()> page,
              std::vector<runtime::KeyPress> keys = {}) {
    benchmark::RegisterBenchmark(name.c_str(), [before, page, keys](benchmark::State& state) {
        PageBenchmark(state, before, page, keys);
    })->Unit(benchmark::kMicrosecond);
}

void Nothing() {}
void MainMenu() {
    Draw(app::RunMainMenu);
}

// The keys that choose a lesson's sample example and let its sheet finish: the sample page of
// lesson 4 waits for a key (the right arrow, bound to an empty page there).
std::vector<runtime::KeyPress> SampleKeys(const std::string& id) {
    std::vector<runtime::KeyPress> keys = {Key('m')};
    if (id == "4") {
        keys.push_back(Arrow(runtime::kScanRight));
    }
    return keys;
}

void RegisterLesson(const app::Lesson& lesson) {
    const std::string id = lesson.id;
    const std::string prefix = "lesson " + id + ": ";
    const auto start = [id] {
        ui::Program().nav.MenuChoice = id[0] - '0';
        app::StartLesson(id);
    };
    const auto sheet = [start, id] { Draw(start, SampleKeys(id)); };
    Register(prefix + "screen up to the m/w wait", Nothing, start);
    Register(prefix + "own-values page up to UB", Nothing, start, {Key('w')});
    Register(prefix + "sample sheet up to the final wait", Nothing, start, SampleKeys(id));
    Register(prefix + "hints page", sheet, lesson.arrows.hints);
    Register(prefix + "formula page", sheet, lesson.arrows.formulas);
    const int circuit = id[0] - '0';
    Register(prefix + "oscillogram", sheet,
             [circuit] { views::Oscillogram(circuit, ui::Quantities()); });
    Register(prefix + "frequency response", sheet,
             [circuit] { views::FrequencyResponse(circuit, ui::Quantities()); });
}

void RegisterPages() {
    Register("main menu", Nothing, app::RunMainMenu);
    Register("notes page", MainMenu, app::NotesPage);
    Register("print advice", MainMenu, app::PrintAdvicePage);
    Register("colour menu", MainMenu, app::ColourMenu);
    Register("exit question", MainMenu, app::ExitConfirmation);
    Register("overview", Nothing, app::ShowOverview);
    Register(
        "overview divider variants", [] { Draw(app::ShowOverview); }, app::ShowDividerVariants);
    Register(
        "overview Rv variants", [] { Draw(app::ShowOverview); }, app::ShowRvVariants);
    Register("stabilisation lesson", Nothing, app::StabilisationLesson);
    Register(
        "stabilisation page 1", [] { Draw(app::StabilisationLesson); }, views::StabilisationPage1);
    Register(
        "stabilisation page 2", [] { Draw(app::StabilisationLesson); }, views::StabilisationPage2);
    for (const app::Lesson& lesson : app::Lessons()) {
        RegisterLesson(lesson);
    }
}

} // namespace

int main(int argc, char** argv) {
    RegisterPages();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
