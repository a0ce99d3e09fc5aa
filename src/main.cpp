// The program: reads the options, opens the device (a window, or the headless key-script runner),
// starts up and runs the main loop until the program ends.
#include <charconv>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/handout.h"
#include "app/netlist.h"
#include "app/startup.h"
#include "runtime/device.h"
#include "runtime/grab.h"
#include "runtime/program_end.h"
#include "ui/state.h"
#ifdef __EMSCRIPTEN__
#include "runtime/web/web_device.h"
#else
#include "runtime/headless/headless_device.h"
#include "runtime/sdl/sdl_device.h"
#endif

namespace {

#ifndef GS_VERSION
// The build can set its own version; it must be a string literal, because the --version output
// joins it to its neighbouring literals.
#define GS_VERSION "1.0.0"
#endif

// Returned for a command line or handout values that cannot be accepted, so that a calling script
// can tell them from failures while running.
constexpr int kExitBadOptions = 2;
constexpr int kExitFailure = 1; // no display, or an output file that cannot be written

constexpr char kHelp[] =
    "Aufruf: grundschaltungen [Optionen]\n"
    "Lernprogramm zu den Grundschaltungen des bipolaren Transistors.\n"
    "\n"
    "  --scale N        Bild um den ganzzahligen Faktor N vergrößern (1 bis 4);\n"
    "                   ohne Angabe der größte Faktor bis 3, der auf den Bildschirm passt\n"
    "  --fullscreen     im Vollbild starten (Alt+RETURN schaltet jederzeit um)\n"
    "  --export-dir ORDNER\n"
    "                   Ordner für die mit Alt+G gespeicherten Bildschirmseiten\n"
    "                   GRAB_01.PNG, GRAB_02.PNG ... und die mit Alt+H gespeicherten\n"
    "                   Arbeitsblätter HANDOUT_01.PDF ... und Netzlisten NETZ_01.CIR ...\n"
    "                   (Alt+N; ohne Angabe der aktuelle Ordner)\n"
    "  --headless       ohne Fenster und Ton, mit virtueller Uhr und Tastenfolge\n"
    "  --keys FOLGE     Tastenfolge für --headless: jedes Zeichen ist seine Taste, dazu\n"
    "                   {RET} {ESC} {BS} {UP} {DOWN} {LEFT} {RIGHT} {F1} ... {F12},\n"
    "                   {SHOT name} (Bild, Bildschirmtext und Grafiktexte speichern),\n"
    "                   {GRAB} (die Seite wie mit Alt+G speichern),\n"
    "                   {HANDOUT} (das Arbeitsblatt wie mit Alt+H speichern),\n"
    "                   {NETLIST} (die Netzliste wie mit Alt+N speichern)\n"
    "                   und {WAIT s} (s Sekunden Programmzeit vergehen lassen)\n"
    "  --out ORDNER     Ordner für die Bilder, end.* und tones.txt von --headless\n"
    "  --seed N         Startwert für die neuen Aufgabennummern von --headless beim Üben\n"
    "                   (ohne Angabe 1: derselbe Lauf gibt dieselben Aufgaben)\n"
    "  --handout LEKTION\n"
    "                   ohne Fenster ein Arbeitsblatt (PDF, drei A4-Seiten: Aufgabe und\n"
    "                   Lösung) der Lektion 1, 2, 3, 4, 5v, 5s, 6v oder 6s schreiben\n"
    "  --values LISTE   eigene Werte für --handout in der Reihenfolge der Lektion, mit \";\"\n"
    "                   getrennt, Dezimalkomma oder -punkt, leer für RETURN, Rgen wie \"2k2\"\n"
    "                   (ohne Angabe das Musterbeispiel)\n"
    "  --task N         für --handout das Arbeitsblatt der Übungsaufgabe N (1 bis 9999):\n"
    "                   ihre Werte auf dem Blatt, \"Aufgabe 5v-0427\" in der Überschrift\n"
    "  --tasks N-M      für --handout einen Klassensatz der Aufgaben N bis M (höchstens\n"
    "                   100): je Aufgabe eine Seite mit ihren Werten, dann eine Tabelle\n"
    "                   aller Ergebnisse zum Nachsehen\n"
    "  --out DATEI.pdf  Datei für --handout (ohne Angabe HANDOUT_01.PDF, HANDOUT_02.PDF ...\n"
    "                   im Ordner von --export-dir)\n"
    "  --netlist LEKTION\n"
    "                   ohne Fenster die Netzliste der fertig dimensionierten Schaltung für\n"
    "                   einen SPICE-Simulator (ngspice, LTspice) schreiben; --values wie bei\n"
    "                   --handout, --out DATEI.cir (ohne Angabe NETZ_01.CIR, NETZ_02.CIR ...\n"
    "                   im Ordner von --export-dir)\n"
    "  --help           diese Hilfe zeigen\n"
    "  --version        die Programmversion zeigen\n"
    "\n"
    "Tasten im Programmfenster, zusätzlich zu denen des Programms:\n"
    "  Alt+RETURN       zwischen Fenster und Vollbild umschalten\n"
    "  Alt+G            die gezeigte Seite als GRAB_01.PNG, GRAB_02.PNG ... speichern;\n"
    "                   eine kurze Tonfolge bestätigt es\n"
    "  Alt+H            in einer Lektion nach der Wahl m oder w ihr Arbeitsblatt mit\n"
    "                   diesen Werten als HANDOUT_01.PDF ... speichern (eigene Werte:\n"
    "                   sobald alle gegeben sind; beim Üben das der Aufgabe); die\n"
    "                   Tonfolge bestätigt es\n"
    "  Alt+N            in einer Lektion mit fertigem Lösungsblatt die Netzliste der\n"
    "                   Schaltung als NETZ_01.CIR ... speichern; die Tonfolge bestätigt es\n";

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    int scale = 0;
    std::optional<std::string> keys;
    std::optional<std::string> outDir;
    std::optional<std::string> exportDir;
    std::optional<std::string> handout; // the lesson of --handout
    std::optional<std::string> netlist; // the lesson of --netlist
    std::optional<std::string> values;
    std::optional<std::string> task;  // the exercise task of --task, as typed
    std::optional<std::string> tasks; // the class set's range of --tasks, as typed
    std::optional<uint64_t> seed;     // where --headless draws new task numbers from
};

// Throwing ends the parse at the first bad argument; main prints the message and exits with
// kExitBadOptions.
[[noreturn]] void BadOption(const std::string& what) {
    throw std::invalid_argument(what);
}

// Parses the command line; throws std::invalid_argument with a German message.
Options ParseOptions(const std::vector<std::string_view>& args) {
    Options options;
    bool scaleGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::optional<std::string_view> inlineValue;
        if (const size_t equals = arg.find('='); arg.starts_with("--") && equals != arg.npos) {
            inlineValue = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        }
        const auto value = [&]() -> std::string_view {
            if (inlineValue) {
                return *inlineValue;
            }
            if (i + 1 >= args.size()) {
                BadOption("Die Option " + std::string(arg) + " braucht einen Wert.");
            }
            return args[++i];
        };
        const auto flag = [&](bool& target) {
            if (inlineValue) {
                BadOption("Die Option " + std::string(arg) + " nimmt keinen Wert.");
            }
            target = true;
        };
        if (arg == "--help" || arg == "-h") {
            flag(options.help);
        } else if (arg == "--version") {
            flag(options.version);
        } else if (arg == "--headless") {
            flag(options.headless);
        } else if (arg == "--fullscreen") {
            flag(options.fullscreen);
        } else if (arg == "--scale") {
            const std::string_view text = value();
            int scale = 0;
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), scale);
            if (scaleGiven || error != std::errc{} || end != text.data() + text.size() ||
                scale < 1 || scale > 4) {
                BadOption("--scale braucht genau einmal eine ganze Zahl von 1 bis 4.");
            }
            scaleGiven = true;
            options.scale = scale;
        } else if (arg == "--keys") {
            if (options.keys) {
                BadOption("Die Option --keys ist doppelt angegeben.");
            }
            options.keys = std::string(value());
        } else if (arg == "--out") {
            if (options.outDir) {
                BadOption("Die Option --out ist doppelt angegeben.");
            }
            options.outDir = std::string(value());
            if (options.outDir->empty()) {
                BadOption("--out braucht einen Ordnernamen.");
            }
        } else if (arg == "--handout") {
            if (options.handout) {
                BadOption("Die Option --handout ist doppelt angegeben.");
            }
            options.handout = std::string(value());
        } else if (arg == "--netlist") {
            if (options.netlist) {
                BadOption("Die Option --netlist ist doppelt angegeben.");
            }
            options.netlist = std::string(value());
        } else if (arg == "--values") {
            if (options.values) {
                BadOption("Die Option --values ist doppelt angegeben.");
            }
            options.values = std::string(value());
        } else if (arg == "--task" || arg == "--tasks") {
            std::optional<std::string>& target = arg == "--task" ? options.task : options.tasks;
            if (target) {
                BadOption("Die Option " + std::string(arg) + " ist doppelt angegeben.");
            }
            target = std::string(value());
        } else if (arg == "--seed") {
            if (options.seed) {
                BadOption("--seed braucht genau einmal eine ganze Zahl von 0 bis 4294967295.");
            }
            const std::string_view text = value();
            uint64_t seed = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (error != std::errc() || end != text.data() + text.size() || seed > 4294967295u) {
                BadOption("--seed braucht genau einmal eine ganze Zahl von 0 bis 4294967295.");
            }
            options.seed = seed;
        } else if (arg == "--export-dir") {
            if (options.exportDir) {
                BadOption("Die Option --export-dir ist doppelt angegeben.");
            }
            options.exportDir = std::string(value());
            if (options.exportDir->empty()) {
                BadOption("--export-dir braucht einen Ordnernamen.");
            }
        } else {
            BadOption("Unbekannte Angabe \"" + std::string(args[i]) + "\" (Hilfe mit --help).");
        }
    }
    if (options.help || options.version) {
        return options;
    }
    if (options.seed && !options.headless) {
        BadOption("--seed gilt nur zusammen mit --headless.");
    }
    if (options.values && !options.handout && !options.netlist) {
        BadOption("--values gilt nur zusammen mit --handout oder --netlist.");
    }
    if (options.task && options.tasks) {
        BadOption("--task und --tasks gelten nicht zusammen: eine Aufgabe oder ein Klassensatz.");
    }
    if (options.task || options.tasks) {
        const std::string option = options.task ? "--task" : "--tasks";
        if (!options.handout) {
            BadOption(option + " gilt nur zusammen mit --handout.");
        }
        if (options.values) {
            BadOption(option + " gibt die Werte " +
                      (options.task ? "der Aufgabe" : "der Aufgaben") +
                      " vor; --values gilt nicht dazu.");
        }
    }
    if (options.netlist) {
        if (options.handout || options.headless || options.keys || scaleGiven ||
            options.fullscreen) {
            BadOption("--netlist schreibt ohne Fenster eine Netzliste; --handout, --headless, "
                      "--keys, --scale und --fullscreen gelten nicht dazu.");
        }
        if (options.outDir && options.exportDir) {
            BadOption("--netlist schreibt entweder in die Datei von --out oder in den Ordner von "
                      "--export-dir.");
        }
    } else if (options.handout) {
        if (options.headless || options.keys || scaleGiven || options.fullscreen) {
            BadOption("--handout schreibt ohne Fenster ein PDF; --headless, --keys, --scale und "
                      "--fullscreen gelten nicht dazu.");
        }
        if (options.outDir && options.exportDir) {
            BadOption("--handout schreibt entweder in die Datei von --out oder in den Ordner von "
                      "--export-dir.");
        }
    } else if (options.headless) {
        if (!options.keys || !options.outDir) {
            BadOption("--headless braucht --keys FOLGE und --out ORDNER.");
        }
        if (scaleGiven || options.fullscreen) {
            BadOption("--scale und --fullscreen gelten nur für das Programmfenster, nicht für "
                      "--headless.");
        }
    } else if (options.keys || options.outDir) {
        BadOption("--keys und --out gelten nur zusammen mit --headless.");
    }
    return options;
}

// Start-up and the main loop; the program's end unwinds to here as runtime::ProgramEnd, the
// one place where it is caught.
int RunProgram() {
    try {
        if (!app::InitProgram()) {
            return 1; // the kit could not start; its message has been shown
        }
        app::RunMainLoop();
    } catch (const runtime::ProgramEnd& end) {
        return end.status;
    }
}

#ifndef __EMSCRIPTEN__
// What Alt+G, Alt+H and Alt+N (and {GRAB}, {HANDOUT} and {NETLIST} of the headless mode) save,
// into the export folder: the page, the running lesson's handout and its netlist.
runtime::ExportSavers ExportSavers(const Options& options) {
    return {.folder = options.exportDir.value_or(""),
            .page = runtime::SavePage,
            .handout = app::SaveHandoutOfRunningLesson,
            .netlist = app::SaveNetlistOfRunningLesson};
}

// --handout: the PDF of a lesson, made without a window: with the sample example, own values, a
// task (--task) or a class set of tasks (--tasks). Values, numbers and ranges that do not fit
// the lesson are reported before anything is written.
std::string HandoutBytes(const Options& options) {
    if (options.tasks) {
        return app::MakeClassSet(app::ReadClassSet(*options.handout, *options.tasks));
    }
    if (options.task) {
        return app::MakeHandout(app::ReadTaskValues(*options.handout, *options.task));
    }
    return app::MakeHandout(app::ReadHandoutValues(
        *options.handout,
        options.values ? std::optional<std::string_view>(*options.values) : std::nullopt));
}

int WriteHandout(const Options& options) {
    try {
        const std::string pdf = HandoutBytes(options);
        if (options.outDir) {
            app::WriteHandoutFile(*options.outDir, pdf);
            return 0;
        }
        const runtime::GrabResult saved = app::SaveHandout(options.exportDir.value_or(""), pdf);
        if (!saved.saved) {
            std::cerr << "grundschaltungen: " << saved.detail << '\n';
            return kExitFailure;
        }
        return 0;
    } catch (const std::invalid_argument& bad) {
        std::cerr << "grundschaltungen: " << bad.what() << '\n';
        return kExitBadOptions;
    } catch (const std::runtime_error& failure) {
        std::cerr << "grundschaltungen: " << failure.what() << '\n';
        return kExitFailure;
    }
}

// --netlist: the SPICE netlist of a lesson's finished sheet, made without a window. Values that
// do not fit the lesson are reported before anything is written.
int WriteNetlist(const Options& options) {
    try {
        const app::HandoutValues values = app::ReadHandoutValues(
            *options.netlist,
            options.values ? std::optional<std::string_view>(*options.values) : std::nullopt);
        const std::string text =
            app::MakeNetlist(*options.netlist, app::FinishedSheetQuantities(values));
        if (options.outDir) {
            app::WriteNetlistFile(*options.outDir, text);
            return 0;
        }
        const runtime::GrabResult saved = app::SaveNetlist(options.exportDir.value_or(""), text);
        if (!saved.saved) {
            std::cerr << "grundschaltungen: " << saved.detail << '\n';
            return kExitFailure;
        }
        return 0;
    } catch (const std::invalid_argument& bad) {
        // The values are read as for --handout; the message names the option given.
        std::string message = bad.what();
        if (message.starts_with("--handout:")) {
            message.replace(0, 9, "--netlist");
        }
        std::cerr << "grundschaltungen: " << message << '\n';
        return kExitBadOptions;
    } catch (const std::runtime_error& failure) {
        std::cerr << "grundschaltungen: " << failure.what() << '\n';
        return kExitFailure;
    }
}

#else

// Alt+H in the browser: the running lesson's handout in the page's print view, refused with the
// window's notices. Its runs have contexts of their own: the program goes on as it was.
runtime::GrabResult PrintHandoutOfRunningLesson(const std::filesystem::path& /*folder*/) {
    std::string notice;
    if (const std::optional<app::HandoutValues> values = app::RunningLessonValues(notice)) {
        try {
            const app::HandoutScreens screens = app::RenderHandoutScreens(*values);
            runtime::PrintOnWebPage(app::HandoutDocument(*values, screens));
            runtime::GrabResult printed;
            printed.saved = true;
            return printed;
        } catch (const app::HandoutValueError&) {
            notice = app::kHandoutNoticeNoSheet;
        }
    }
    return runtime::Refused(notice);
}

// Alt+N in the browser: the running lesson's netlist as a download.
runtime::GrabResult DownloadNetlistOfRunningLesson(const std::filesystem::path& /*folder*/) {
    std::string notice;
    const std::optional<std::string> text = app::NetlistOfRunningLesson(notice);
    if (!text) {
        return runtime::Refused(notice);
    }
    runtime::DownloadNetlistFromWebPage(*text);
    runtime::GrabResult downloaded;
    downloaded.saved = true;
    return downloaded;
}

// What Alt+H and Alt+N (and {HANDOUT} and {NETLIST} of a scripted page) do; the page saves
// Alt+G's pictures itself.
runtime::ExportSavers ExportSavers(const Options& /*options*/) {
    return {.folder = {},
            .page = nullptr,
            .handout = PrintHandoutOfRunningLesson,
            .netlist = DownloadNetlistOfRunningLesson};
}

#endif

// Where RETURN at the task number prompt draws new numbers from: the clock in the window and in
// the browser's page, --seed (default 1) in the headless mode and in a scripted page, so that a
// script's run repeats.
uint64_t TaskSeed([[maybe_unused]] const Options& options) {
#ifdef __EMSCRIPTEN__
    if (runtime::WebPageRunsScript()) {
        return 1;
    }
#else
    if (options.headless) {
        return options.seed.value_or(1);
    }
#endif
    return static_cast<uint64_t>(std::time(nullptr));
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    Options options;
    std::unique_ptr<runtime::Device> device;
    try {
        options = ParseOptions(args);
        if (options.help) {
            std::cout << kHelp;
            return 0;
        }
        if (options.version) {
            std::cout << "Transistor-Grundschaltungen " GS_VERSION "\n";
            return 0;
        }
#ifdef __EMSCRIPTEN__
        // In the browser the page is the window; its address may carry a key script.
        device = runtime::CreateWebDevice();
        // The notes speak of the page's own means (downloads, the licence link); a scripted page
        // runs the program exactly as the headless program does, texts included, so that the
        // tests can compare the two picture for picture.
        ui::Program().InBrowser = !runtime::WebPageRunsScript();
#else
        if (options.handout) {
            return WriteHandout(options);
        }
        if (options.netlist) {
            return WriteNetlist(options);
        }
        if (options.headless) {
            std::vector<runtime::ScriptStep> script = runtime::ParseKeyScript(*options.keys);
            const std::filesystem::path outDir(*options.outDir);
            std::error_code error;
            std::filesystem::create_directories(outDir, error);
            if (!std::filesystem::is_directory(outDir)) {
                BadOption("Der Ausgabeordner " + outDir.string() + " kann nicht angelegt werden.");
            }
            device = std::make_unique<runtime::HeadlessDevice>(std::move(script), outDir);
        }
#endif
    } catch (const std::invalid_argument& bad) {
        std::cerr << "grundschaltungen: " << bad.what() << '\n';
#ifdef __EMSCRIPTEN__
        runtime::ShowWebEnd(kExitBadOptions, bad.what());
#endif
        return kExitBadOptions;
    } catch (const std::runtime_error& failure) {
        std::cerr << "grundschaltungen: " << failure.what() << '\n';
        return kExitFailure;
    }

#ifndef __EMSCRIPTEN__
    if (!device) {
        try {
            device = runtime::CreateSdlDevice({options.scale, options.fullscreen});
        } catch (const std::runtime_error& noDisplay) {
            std::cerr << "grundschaltungen: " << noDisplay.what() << '\n';
            return kExitFailure;
        }
    }
#endif

    runtime::SetDevice(device.get());
    runtime::SetExportSavers(ExportSavers(options));
    ui::Program().taskNumbers.seed = TaskSeed(options);
    int status = 0;
    try {
        status = RunProgram();
        device->Finish();
    } catch (const std::runtime_error& failure) {
        // A shot or the tone log that cannot be written.
        std::cerr << "grundschaltungen: " << failure.what() << '\n';
        status = 1;
    }
    runtime::SetDevice(nullptr);
#ifdef __EMSCRIPTEN__
    runtime::ShowWebEnd(status, "");
#endif
    return status;
}
