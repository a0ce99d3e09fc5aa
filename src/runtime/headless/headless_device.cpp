// The headless device: a virtual clock and a key script instead of a window, a tone log instead
// of sound. The script presses one key each time the program asks the keyboard with nothing
// waiting, so every key arrives after the program has finished with the one before it.
#include "runtime/headless/headless_device.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "runtime/screen.h"
#include "runtime/shot.h"

namespace runtime {

using namespace gfx;

HeadlessDevice::HeadlessDevice(std::vector<ScriptStep> script, std::filesystem::path outDir)
    : runner_(std::move(script)), outDir_(std::move(outDir)) {
    if (!outDir_.empty()) {
        // The tone log exists from the start, empty until a tone sounds.
        std::ofstream tones(outDir_ / "tones.txt", std::ios::trunc);
        if (!tones) {
            throw std::runtime_error("Datei kann nicht angelegt werden: " +
                                     (outDir_ / "tones.txt").string());
        }
    }
}

void HeadlessDevice::Present(const Canvas&) {
    // Shots read the canvas itself at the moment the program asks the keyboard, which is right
    // after this call; nothing else is shown.
}

PumpReport HeadlessDevice::Pump(bool wantKey) {
    PumpReport report;
    const bool goesOn = runner_.Step(wantKey, [&](const ScriptStep& step) {
        switch (step.kind) {
        case ScriptStep::Shot:
            if (!outDir_.empty()) {
                WriteShot(outDir_, step.shotName);
            }
            break;
        case ScriptStep::Grab:
            // The page as the program shows it now, like a shot.
            report.exports.push_back(ExportRequest::Page);
            break;
        case ScriptStep::Handout:
            report.exports.push_back(ExportRequest::Handout);
            break;
        case ScriptStep::Netlist:
            report.exports.push_back(ExportRequest::Netlist);
            break;
        default:
            break;
        }
    });
    if (!goesOn) {
        // The script is used up: the program ends at this question for a key.
        WriteEnd();
        report.programMustEnd = true;
    }
    return report;
}

void HeadlessDevice::ShowNotice(std::string_view /*notice*/, std::string_view detail) {
    std::cerr << "grundschaltungen: " << detail << '\n';
}

void HeadlessDevice::WaitUntil(uint64_t deadlineMs) {
    runner_.WaitUntil(deadlineMs);
}

uint64_t HeadlessDevice::NowMs() {
    return runner_.NowMs();
}

void HeadlessDevice::PlayTone(int frequencyHz, int durationMs, int ticks) {
    ticks = ScriptRunner::ToneTicks(durationMs, ticks);
    tones_.emplace_back(frequencyHz, ticks);
    if (!outDir_.empty()) {
        std::ofstream tones(outDir_ / "tones.txt", std::ios::app);
        tones << frequencyHz << ' ' << ticks << '\n';
        if (!tones) {
            throw std::runtime_error("Datei kann nicht geschrieben werden: " +
                                     (outDir_ / "tones.txt").string());
        }
    }
    // The program does not wait for a tone; the tone's own time is spent by the sound device,
    // which the headless device does not have.
}

void HeadlessDevice::Finish() {
    WriteEnd();
}

void HeadlessDevice::WriteEnd() {
    if (endWritten_ || outDir_.empty()) {
        return;
    }
    endWritten_ = true;
    WriteShot(outDir_, "end");
}

} // namespace runtime
