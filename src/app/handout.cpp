// Handouts: the values a lesson asks for, the key scripts that lead a program run to each
// screen, the in-process runs with the headless device, and the three PDF pages.
#include "app/handout.h"

#include <cerrno>
#include <cstdio>
#include <span>
#include <system_error>
#include <utility>

#include "app/lesson_frame.h"
#include "app/startup.h"
#include "gfx/canvas.h"
#include "gfx/cells.h"
#include "gfx/cp437.h"
#include "lessons/rgen.h"
#include "model/number_read.h"
#include "runtime/device.h"
#include "runtime/headless/headless_device.h"
#include "runtime/keys.h"
#include "runtime/program_end.h"
#include "runtime/screen.h"
#include "runtime/session.h"
#include "ui/state.h"

#ifndef GS_VERSION
#define GS_VERSION "1.0.0"
#endif

namespace app {

namespace {

// What an entry of a lesson's value pages takes.
enum class EntryKind {
    Number,         // a number other than 0 (0 and an empty entry make the page ask again)
    NumberOrReturn, // a number, or RETURN (empty, or 0) for the lesson's default
    Resistance,     // Rgen as lessons::ParseRgen reads it
};

struct Entry {
    const char* name; // as the sheet writes it
    const char* unit; // the unit it is typed in, for the footer ("" for none)
    EntryKind kind = EntryKind::Number;
    const char* defaultText = nullptr; // what RETURN takes, for the footer and the messages
};

struct LessonEntries {
    const char* id;
    std::span<const Entry> entries;
};

// clang-format off
// The entries of each lesson in the order its pages ask for them: name, unit, kind, default.
constexpr Entry kEntries1[] = {
    {"UB", "V"}, {"Ic", "mA"}, {"ß", ""}, {"UCE", "V", EntryKind::NumberOrReturn, "UB/2"},
    {"UBE", "V"}, {"rCE", "kΩ"}, {"rBE", "kΩ"}, {"fgu", "Hz"},
};
constexpr Entry kEntries2[] = {
    {"UB", "V"}, {"Ic", "mA"}, {"ß", ""}, {"UC0", "V", EntryKind::NumberOrReturn, "UB/2"},
    {"UBE", "V"}, {"rCE", "kΩ"}, {"rBE", "kΩ"}, {"fgu", "Hz"}, {"q", ""}, {"Ra/RE", ""},
    {"Rgen", "Ω", EntryKind::Resistance},
};
constexpr Entry kEntries3[] = {
    {"UB", "V"}, {"Ic", "mA"}, {"ß", ""}, {"UCE", "V", EntryKind::NumberOrReturn, "UB/2"},
    {"UBE", "V"}, {"rCE", "kΩ"}, {"rBE", "kΩ"}, {"fgu", "Hz"}, {"q", ""},
};
constexpr Entry kEntries4[] = {
    {"UB", "V"}, {"Ic", "mA"}, {"ß", ""}, {"vu", ""}, {"UBE", "V"}, {"rCE", "kΩ"},
    {"rBE", "kΩ"}, {"fgu", "Hz"}, {"q", ""},
};
constexpr Entry kEntries5v[] = {
    {"UB", "V"}, {"Ic", "mA"}, {"ß", ""}, {"URE", "V", EntryKind::NumberOrReturn, "UB/2"},
    {"UBE", "V"}, {"rCE", "kΩ"}, {"rBE", "kΩ"}, {"fgu", "Hz"},
    {"Rgen", "Ω", EntryKind::Resistance},
};
constexpr Entry kEntries5s[] = {
    {"UB", "V"}, {"Ic", "mA"}, {"ß", ""}, {"URE", "V", EntryKind::NumberOrReturn, "UB/2"},
    {"UBE", "V"}, {"rCE", "kΩ"}, {"rBE", "kΩ"}, {"fgu", "Hz"}, {"q", ""},
    {"Rgen", "Ω", EntryKind::Resistance},
};
constexpr Entry kEntries6v[] = {
    {"UB", "V"}, {"Ic", "mA"}, {"ß", ""}, {"UCE", "V", EntryKind::NumberOrReturn, "UB/2"},
    {"UBE", "V"}, {"rCE", "kΩ"}, {"rBE", "kΩ"}, {"fgu", "Hz"},
};
constexpr Entry kEntries6s[] = {
    {"UB", "V"}, {"Ic", "mA"}, {"ß", ""}, {"UCE", "V", EntryKind::NumberOrReturn, "UB/2"},
    {"UBE", "V"}, {"rCE", "kΩ"}, {"rBE", "kΩ"}, {"fgu", "Hz"}, {"q", ""},
};
constexpr LessonEntries kLessonEntries[] = {
    {"1", kEntries1}, {"2", kEntries2}, {"3", kEntries3}, {"4", kEntries4},
    {"5v", kEntries5v}, {"5s", kEntries5s}, {"6v", kEntries6v}, {"6s", kEntries6s},
};

// Captions of the screens, in the order of HandoutScreen.
constexpr const char* kCaptions[kHandoutScreens] = {
    "Erklärung der Schaltung",
    "Gegebene Werte",
    "Das fertige Lösungsblatt",
    "Oszillogramm (Pfeiltaste ↑)",
    "Frequenzgang (Pfeiltaste ↓)",
    "Hinweise (Pfeiltaste →)",
    "Formeln (Pfeiltaste ←)",
};
// clang-format on

// The keys that choose the print scheme at the main menu: the colour menu, then its key s.
constexpr char kPrintScheme[] = "fs";
// The key a page waits for after it has reported undefined results.
constexpr char kAfterReport = 'x';

constexpr runtime::NumberedFiles kHandoutFiles = {
    HandoutFileName,
    kHandoutNoticeFolder,
    kHandoutNoticeFull,
    "Arbeitsblatt",
};

std::span<const Entry> EntriesOf(std::string_view id) {
    for (const LessonEntries& lesson : kLessonEntries) {
        if (id == lesson.id) {
            return lesson.entries;
        }
    }
    return {};
}

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The whole text is one number as the line editor reads it: a sign, digits with a decimal
// point or comma, an exponent.
bool IsNumber(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i, ++digits;
    }
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i, ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (i == text.size() || !IsDigit(text[i])) {
            return false;
        }
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
    }
    return i == text.size();
}

std::string EntryLabel(size_t index, const Entry& entry) {
    return "Wert " + std::to_string(index + 1) + " (" + entry.name + ")";
}

std::string NameList(std::span<const Entry> entries) {
    std::string names;
    for (const Entry& entry : entries) {
        names += names.empty() ? "" : "; ";
        names += entry.name;
    }
    return names;
}

// Checks one entry as its page will take it; throws HandoutValueError otherwise.
void CheckEntry(size_t index, const Entry& entry, const std::string& text) {
    const std::string label = EntryLabel(index, entry);
    if (text.find_first_of("{}") != std::string::npos) {
        throw HandoutValueError("--values: " + label + " \"" + text + "\" ist nicht lesbar.");
    }
    switch (entry.kind) {
    case EntryKind::Resistance:
        if (text.empty()) {
            throw HandoutValueError("--values: " + label + " fehlt.");
        }
        if (!lessons::ParseRgen(text)) {
            throw HandoutValueError("--values: " + label + " \"" + text +
                                    "\" ist kein Widerstand (z.B. 600, 2k, 2k2 oder 3,2k).");
        }
        return;
    case EntryKind::NumberOrReturn:
        if (text.empty()) {
            return;
        }
        if (!IsNumber(text)) {
            throw HandoutValueError("--values: " + label + " \"" + text + "\" ist keine Zahl.");
        }
        return;
    case EntryKind::Number:
        if (text.empty()) {
            throw HandoutValueError("--values: " + label +
                                    " fehlt (leer bleiben darf nur ein "
                                    "Wert mit Vorgabe wie UCE = UB/2).");
        }
        if (!IsNumber(text)) {
            throw HandoutValueError("--values: " + label + " \"" + text + "\" ist keine Zahl.");
        }
        if (static_cast<float>(model::TextToNumber(text)) == 0.0f) {
            throw HandoutValueError("--values: " + label + " darf nicht 0 sein.");
        }
        return;
    }
}

// --- Key scripts -----------------------------------------------------------------------------

void AddText(std::vector<runtime::ScriptStep>& steps, std::string_view utf8) {
    for (const char code : gfx::ToCp437(utf8)) {
        runtime::ScriptStep step;
        step.key = runtime::KeyPress{false, static_cast<uint8_t>(code)};
        steps.push_back(step);
    }
}

void AddExtended(std::vector<runtime::ScriptStep>& steps, uint8_t scanCode) {
    runtime::ScriptStep step;
    step.key = runtime::KeyPress{true, scanCode};
    steps.push_back(step);
}

void AddReturn(std::vector<runtime::ScriptStep>& steps) {
    AddText(steps, "\r");
}

// The keys from the program's start to the m/w wait of the lesson.
std::vector<runtime::ScriptStep> ToExplanation(const HandoutValues& values) {
    std::vector<runtime::ScriptStep> steps;
    AddText(steps, kPrintScheme);
    AddText(steps, values.lesson->id);
    return steps;
}

// The keys from the program's start to the final wait; afterReport adds the key a page waits
// for when it has reported undefined results.
std::vector<runtime::ScriptStep> ToFinished(const HandoutValues& values, bool afterReport) {
    std::vector<runtime::ScriptStep> steps = ToExplanation(values);
    if (values.sample) {
        AddText(steps, "m");
        // Lesson 4 shows its sample values and waits for the right arrow before dimensioning.
        if (std::string_view(values.lesson->id) == "4") {
            AddExtended(steps, runtime::kScanRight);
        }
    } else {
        AddText(steps, "w");
        for (const std::string& entry : values.entries) {
            AddText(steps, entry);
            AddReturn(steps);
        }
    }
    if (afterReport) {
        AddText(steps, std::string(1, kAfterReport));
    }
    return steps;
}

// The arrow of a view screen (0 for the screens without one).
uint8_t ViewArrow(HandoutScreen screen) {
    switch (screen) {
    case kScreenOscillogram:
        return runtime::kScanUp;
    case kScreenFrequency:
        return runtime::kScanDown;
    case kScreenHints:
        return runtime::kScanRight;
    case kScreenFormulas:
        return runtime::kScanLeft;
    default:
        return 0;
    }
}

// --- Runs ------------------------------------------------------------------------------------

ScreenPicture CanvasPicture() {
    const gfx::Canvas& canvas = runtime::TheCanvas();
    return {std::vector<uint8_t>(canvas.pixels.begin(), canvas.pixels.end()), canvas.palette};
}

// The program state and the runtime's session as at a program start.
void FreshProgram() {
    ui::Program() = {};
    runtime::ResetSession();
}

struct ScriptRun {
    ScreenPicture end;    // the screen when the script was used up
    ScreenPicture values; // the screen between the value page and the dimensioning
    bool valuesTaken = false;
    bool finished = false; // the script was used up at the lesson's final wait
};

// One run of the program from its start, as the headless mode runs it, until the script is
// used up.
ScriptRun RunFromStart(std::vector<runtime::ScriptStep> steps) {
    FreshProgram();
    ScriptRun run;
    ui::Program().watch.valuesGiven = [&run] {
        run.values = CanvasPicture();
        run.valuesTaken = true;
    };
    runtime::HeadlessDevice device(std::move(steps), {});
    // The device and the watcher are the run's own; they go with it, also on an exception.
    struct RunScope {
        explicit RunScope(runtime::Device* device) { runtime::SetDevice(device); }
        ~RunScope() {
            runtime::SetDevice(nullptr);
            ui::Program().watch = {};
        }
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;
    } scope(&device);
    try {
        if (InitProgram()) {
            RunMainLoop();
        }
    } catch (const runtime::ProgramEnd&) {
        // The script is used up: the program waits where the screen is to be taken.
    }
    run.end = CanvasPicture();
    run.finished = ui::Program().lesson.sheetFinished && device.ScriptUsedUp();
    return run;
}

std::string ValuesText(const HandoutValues& values) {
    if (values.sample) {
        return "Werte: Musterbeispiel";
    }
    const std::span<const Entry> entries = EntriesOf(values.lesson->id);
    std::string text;
    for (size_t i = 0; i < entries.size() && i < values.entries.size(); ++i) {
        const Entry& entry = entries[i];
        const std::string& typed = values.entries[i];
        text += text.empty() ? "" : ", ";
        text += std::string(entry.name) + " = ";
        const bool takesDefault =
            entry.kind == EntryKind::NumberOrReturn &&
            (typed.empty() || static_cast<float>(model::TextToNumber(typed)) == 0.0f);
        if (takesDefault) {
            text += std::string(entry.defaultText) + " (RETURN)";
        } else {
            text += typed;
            if (entry.kind != EntryKind::Resistance && *entry.unit != '\0') {
                text += std::string(" ") + entry.unit;
            }
        }
    }
    return "Werte: " + text;
}

} // namespace

HandoutValues ReadHandoutValues(std::string_view lessonId, std::optional<std::string_view> list) {
    HandoutValues values;
    values.lesson = FindLesson(lessonId);
    const std::span<const Entry> entries = EntriesOf(lessonId);
    if (values.lesson == nullptr || entries.empty()) {
        throw HandoutValueError("--handout: Eine Lektion \"" + std::string(lessonId) +
                                "\" gibt es nicht (1, 2, 3, 4, 5v, 5s, 6v oder 6s).");
    }
    if (!list) {
        return values;
    }
    values.sample = false;
    std::string_view rest = *list;
    for (;;) {
        const size_t separator = rest.find(';');
        values.entries.push_back(Trimmed(rest.substr(0, separator)));
        if (separator == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(separator + 1);
    }
    if (values.entries.size() != entries.size()) {
        throw HandoutValueError("--values: Lektion " + std::string(lessonId) + " fragt " +
                                std::to_string(entries.size()) + " Werte (" + NameList(entries) +
                                "), angegeben sind " + std::to_string(values.entries.size()) + ".");
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        CheckEntry(i, entries[i], values.entries[i]);
    }
    return values;
}

HandoutScreens RenderHandoutScreens(const HandoutValues& values) {
    HandoutScreens screens;
    screens[kScreenExplanation] = RunFromStart(ToExplanation(values)).end;

    // Values that give undefined results make the dimensioning report them and wait for a key
    // before the final wait; then every run takes that key.
    bool afterReport = false;
    ScriptRun finished = RunFromStart(ToFinished(values, afterReport));
    if (!finished.finished && !values.sample) {
        afterReport = true;
        finished = RunFromStart(ToFinished(values, afterReport));
    }
    if (!finished.finished || !finished.valuesTaken) {
        FreshProgram();
        throw HandoutValueError("--values: Mit diesen Werten kommt Lektion " +
                                std::string(values.lesson->id) + " zu keinem fertigen Blatt.");
    }
    screens[kScreenValues] = std::move(finished.values);
    screens[kScreenFinished] = std::move(finished.end);

    for (const HandoutScreen screen :
         {kScreenOscillogram, kScreenFrequency, kScreenHints, kScreenFormulas}) {
        std::vector<runtime::ScriptStep> steps = ToFinished(values, afterReport);
        AddExtended(steps, ViewArrow(screen));
        screens[screen] = RunFromStart(std::move(steps)).end;
    }
    FreshProgram();
    return screens;
}

std::vector<std::string> HandoutFooter(const HandoutValues& values) {
    return {
        std::string("Transistor-Grundschaltungen ") + GS_VERSION + " · Lektion " +
            values.lesson->id + ": " + values.lesson->title,
        ValuesText(values),
    };
}

std::string MakeHandout(const HandoutValues& values) {
    const HandoutScreens screens = RenderHandoutScreens(values);
    const auto screen = [&](HandoutScreen which) {
        return PdfScreen{&screens[which], kCaptions[which]};
    };
    PdfDocument document;
    document.title = std::string("Lektion ") + values.lesson->id + ": " + values.lesson->title;
    document.creator = std::string("Transistor-Grundschaltungen ") + GS_VERSION;
    document.footerLines = HandoutFooter(values);
    document.pages = {
        {"Aufgabe", {screen(kScreenExplanation), screen(kScreenValues)}},
        {"Lösung", {screen(kScreenFinished), screen(kScreenOscillogram)}},
        {"Lösung: Frequenzgang, Hinweise, Formeln",
         {screen(kScreenFrequency), screen(kScreenHints), screen(kScreenFormulas)}},
    };
    return RenderPdf(document);
}

void WriteHandoutFile(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        throw std::runtime_error("Arbeitsblatt nicht gespeichert: " + path.string() +
                                 " kann nicht geschrieben werden.");
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        throw std::runtime_error("Arbeitsblatt nicht gespeichert: " + path.string() +
                                 " kann nicht geschrieben werden.");
    }
}

std::string HandoutFileName(int number) {
    std::string digits = std::to_string(number);
    if (digits.size() < 2) {
        digits.insert(0, 1, '0');
    }
    return "HANDOUT_" + digits + ".PDF";
}

runtime::GrabResult SaveHandout(const std::filesystem::path& folder, const std::string& bytes) {
    return runtime::SaveNumbered(folder, kHandoutFiles, [&bytes](std::FILE* file) {
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    });
}

std::optional<HandoutValues> RunningLessonValues(std::string& notice) {
    const ui::ProgramState& program = ui::Program();
    const Lesson* lesson = FindLesson(program.lesson.id);
    if (lesson == nullptr) {
        notice = kHandoutNoticeNoLesson;
        return std::nullopt;
    }
    const std::string& choice = program.nav.ExampleKey;
    if (choice == "m" || choice == "M") {
        return HandoutValues{lesson, true, {}};
    }
    if (choice != "w" && choice != "W") {
        notice = kHandoutNoticeHeldValues;
        return std::nullopt;
    }
    if (!program.lesson.sheetFinished) {
        notice = kHandoutNoticeValues;
        return std::nullopt;
    }
    return HandoutValues{lesson, false, program.texts.Entries};
}

std::optional<std::string> HandoutOfRunningLesson(std::string& notice) {
    const std::optional<HandoutValues> values = RunningLessonValues(notice);
    if (!values) {
        return std::nullopt;
    }
    // Everything the runs change, kept aside and put back, also when a run throws.
    struct Aside {
        ui::ProgramState program = ui::Program();
        runtime::Session session = runtime::TheSession();
        ~Aside() {
            ui::Program() = std::move(program);
            runtime::TheSession() = std::move(session);
        }
    } aside;
    try {
        return MakeHandout(*values);
    } catch (const HandoutValueError&) {
        notice = kHandoutNoticeNoSheet;
    } catch (const std::runtime_error&) {
        notice = kHandoutNoticeFailed; // cairo could not make the document
    }
    return std::nullopt;
}

runtime::GrabResult SaveHandoutOfRunningLesson(const std::filesystem::path& folder) {
    std::string notice;
    const std::optional<std::string> pdf = HandoutOfRunningLesson(notice);
    if (!pdf) {
        runtime::GrabResult refused;
        refused.notice = notice;
        refused.detail = notice;
        return refused;
    }
    return SaveHandout(folder, *pdf);
}

// --- The quantities of a finished sheet ------------------------------------------------------

model::Quantities FinishedSheetQuantities(const HandoutValues& values) {
    // The runs use a program state and a session of their own; the caller's stay as they are.
    ui::ProgramState program;
    runtime::Session session;
    const ui::ProgramScope programScope(program);
    const runtime::SessionScope sessionScope(session);
    // Values that give undefined results make the dimensioning wait for a key after its report.
    for (const bool afterReport : {false, true}) {
        if (afterReport && values.sample) {
            break;
        }
        if (RunFromStart(ToFinished(values, afterReport)).finished) {
            return ui::Program().quantities;
        }
    }
    throw HandoutValueError("--values: Mit diesen Werten kommt Lektion " +
                            std::string(values.lesson->id) + " zu keinem fertigen Blatt.");
}

} // namespace app
