// How long the screens take to draw: the whole main menu, and the notes page over it. Each
// iteration draws until the screen first asks the keyboard; a device that stops the screen
// there ends the iteration. Run by hand: build/benchmarks/gsbench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>

#include "display/canvas.h"
#include "display/device.h"
#include "shell/menu.h"
#include "shell/screens.h"
#include "shell/startup.h"

namespace {

struct ScreenDrawn {};

// A device without a screen whose keyboard question ends the drawing being measured.
class StopAtKeyboard final : public display::Device {
public:
    void Present(const display::Canvas&) override {}
    void Pump(bool wantKey) override {
        if (wantKey) {
            throw ScreenDrawn{};
        }
    }
    void WaitUntil(uint64_t deadlineMs) override { nowMs_ = std::max(nowMs_, deadlineMs); }
    uint64_t NowMs() override { return nowMs_; }
    void Idle() override { nowMs_ += 10; }
    void PlayTone(int, int) override {}
    void Finish() override {}

private:
    uint64_t nowMs_ = 0;
};

StopAtKeyboard gDevice;

void StartProgram() {
    static const bool started = [] {
        display::SetDevice(&gDevice);
        return shell::InitProgram();
    }();
    if (!started) {
        throw std::runtime_error("start-up failed");
    }
}

template <typename Screen>
void DrawUntilKeyboard(Screen screen) {
    try {
        screen();
    } catch (const ScreenDrawn&) {
    }
}

void BM_MainMenu(benchmark::State& state) {
    StartProgram();
    for (auto _ : state) {
        DrawUntilKeyboard(shell::RunMainMenu);
        benchmark::DoNotOptimize(display::TheCanvas().pixels.data());
    }
}
BENCHMARK(BM_MainMenu)->Unit(benchmark::kMicrosecond);

void BM_NotesPage(benchmark::State& state) {
    StartProgram();
    DrawUntilKeyboard(shell::RunMainMenu);
    for (auto _ : state) {
        DrawUntilKeyboard(shell::NotesPage);
        benchmark::DoNotOptimize(display::TheCanvas().pixels.data());
    }
}
BENCHMARK(BM_NotesPage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
