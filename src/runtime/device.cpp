// The device in use, kept in the session, and what the waits do with its reports.
#include "runtime/device.h"

#include "runtime/grab.h"
#include "runtime/keys.h"
#include "runtime/program_end.h"
#include "runtime/session.h"

namespace runtime {

namespace {

void CarryOut(Device& device, ExportRequest request) {
    const ExportSavers& savers = TheSession().exports;
    ExportSaver saver = nullptr;
    // saver stays null when the program registered none for this request, and the check below then
    // drops the request without tone or notice.
    switch (request) {
    case ExportRequest::Page:
        saver = savers.page;
        break;
    case ExportRequest::Handout:
        saver = savers.handout;
        break;
    case ExportRequest::Netlist:
        saver = savers.netlist;
        break;
    }
    if (saver == nullptr) {
        return;
    }
    if (request == ExportRequest::Page) {
        PresentIfChanged(); // the page saved is the one the device shows
    }
    const GrabResult result = saver(savers.folder);
    if (result.saved) {
        // The device queues the tones, so they sound in table order.
        for (const ConfirmationTone& tone : kConfirmationTones) {
            device.PlaySignal(tone.frequencyHz, tone.durationMs);
        }
    } else {
        device.ShowNotice(result.notice, result.detail);
    }
}

} // namespace

void SetDevice(Device* device) {
    TheSession().device = device;
}
Device* CurrentDevice() {
    return TheSession().device;
}

void SetExportSavers(ExportSavers savers) {
    TheSession().exports = std::move(savers);
}

// The order matters: exports are carried out first, then taps become key presses, and the end
// comes last. A report holding both an export and the end therefore still saves the file.
void ActOnReport(Device& device, const PumpReport& report) {
    for (const ExportRequest request : report.exports) {
        CarryOut(device, request);
    }
    for (const Tap& tap : report.taps) {
        KeyPress key;
        // KeyAtTap fills key only as its result for a hit; a tap beyond the slop of every key box
        // is dropped.
        if (KeyAtTap(tap.x, tap.y, device.TapSlopPixels(), key)) {
            PressKey(key);
        }
    }
    if (report.programMustEnd) {
        // The exception leaves the wait that pumped the device, so nothing placed after this throw
        // would run for such a report.
        throw ProgramEnd{0};
    }
}

} // namespace runtime
