// The device for a web browser: the canvas shown in the page at the largest whole scale that
// fits, keys from the page's keyboard events and its on-screen key strip, taps on the canvas
// (reported to the wait, which presses the key of the key box they hit), square-wave tones
// through Web Audio, Alt+H and Alt+N reported as exports, and the page's print view and
// downloads for what the program's savers make of them. The page's address may carry a key
// script (#keys=SCRIPT): then the device runs it as the headless device does, with a virtual
// clock, and leaves the final screen and the tone log on the page for tests to read. Emscripten
// and the page's script (web/page.js) are seen by web_device.cpp alone.
#pragma once

#include <memory>
#include <string>

#include "runtime/device.h"
#include "runtime/print_pages.h"

namespace runtime {

// The device of the page. Throws std::invalid_argument with a German message when the page's
// key script is malformed (the page shows the message).
std::unique_ptr<Device> CreateWebDevice();

// Whether the page's address carries a key script (the tests' scripted mode).
bool WebPageRunsScript();
// Tells the page that the program has ended (its closing note and the restart button), or
// that it could not start, with a German message.
void ShowWebEnd(int status, const char* message);

// Lays the document's pages out in the page's print view (A4 portrait, with the measures the
// PDF takes) and opens the browser's print dialog; the picture on screen stays as it is.
void PrintOnWebPage(const PrintDocument& document);

// Offers a netlist as a download, NETZ_01.CIR, NETZ_02.CIR ... (counted in the page, as its
// GRAB_NN.PNG are).
void DownloadNetlistFromWebPage(const std::string& text);

} // namespace runtime
