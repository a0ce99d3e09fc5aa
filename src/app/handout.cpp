// Handouts: the values a lesson asks for (from its sheet), the footer and the captions, and the
// three pages (the screens are rendered in handout_screens.cpp, the PDF made in
// handout_file.cpp).
#include "app/handout.h"

#include <algorithm>
#include <span>
#include <utility>

#include "app/lesson_frame.h"
#include "gfx/cells.h"
#include "lessons/rgen.h"
#include "model/number_format.h"
#include "model/number_read.h"
#include "model/units.h"
#include "ui/state.h"

#ifndef GS_VERSION
#define GS_VERSION "1.0.0"
#endif

namespace app {

namespace {

using lessons::EntryKind;

// What the handout needs of one value a lesson takes: as the sheet writes it, the unit it is
// typed in, how it is typed, what RETURN takes.
struct Entry {
    const char* name;
    const char* unit;
    EntryKind kind = EntryKind::Number;
    const char* defaultText = nullptr;
    bool askedByStage = false; // asked by a stage of the dimensioning, not by the value page
    float sample = 0;          // the sample example's value
};

// clang-format off
// Captions of the screens, in the order of HandoutScreen.
constexpr const char* kCaptions[kHandoutScreens] = {
    "Erklärung der Schaltung",     "Gegebene Werte",
    "Das fertige Lösungsblatt",    "Oszillogramm (Pfeiltaste ↑)",
    "Frequenzgang (Pfeiltaste ↓)", "Hinweise (Pfeiltaste →)",
    "Formeln (Pfeiltaste ←)",
};
// clang-format on

// The values a lesson takes, in the order its pages ask for them.
std::vector<Entry> EntriesOf(const Lesson& lesson) {
    std::vector<Entry> entries;
    for (const lessons::DesignValue& value : lessons::ValuesOf(lesson)) {
        entries.push_back({value.symbol, value.unit, value.entry, value.defaultText, value.row == 0,
                           value.sample});
    }
    return entries;
}

std::string Trimmed(std::string_view text) {
    return std::string(model::TrimBlanks(text));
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
    case EntryKind::NumberOrDefault:
        if (text.empty()) {
            return;
        }
        if (!model::IsWholeNumber(text)) {
            throw HandoutValueError("--values: " + label + " \"" + text + "\" ist keine Zahl.");
        }
        return;
    case EntryKind::Number:
        if (text.empty()) {
            throw HandoutValueError("--values: " + label +
                                    " fehlt (leer bleiben darf nur ein "
                                    "Wert mit Vorgabe wie UCE = UB/2).");
        }
        if (!model::IsWholeNumber(text)) {
            throw HandoutValueError("--values: " + label + " \"" + text + "\" ist keine Zahl.");
        }
        if (static_cast<float>(model::TextToNumber(text)) == 0.0f) {
            throw HandoutValueError("--values: " + label + " darf nicht 0 sein.");
        }
        return;
    }
}

// One value as the program read it, named: "Rgen = 2.2kΩ" ("2k2"), "fgu = 1 Hz" ("1.000"),
// "UCE = UB/2 (RETURN)", the number with the decimal comma where it was typed with one.
std::string EntryText(const Entry& entry, const std::string& typed) {
    std::string text = std::string(entry.name) + " = ";
    const bool takesDefault =
        entry.kind == EntryKind::NumberOrDefault &&
        (typed.empty() || static_cast<float>(model::TextToNumber(typed)) == 0.0f);
    if (takesDefault) {
        return text + entry.defaultText + " (RETURN)";
    }
    if (entry.kind == EntryKind::Resistance) {
        const std::optional<float> ohms = lessons::ParseRgen(typed);
        return text + (ohms ? Trimmed(model::FormatResistance(*ohms)) : typed);
    }
    std::string number = Trimmed(model::FreeFormat(static_cast<float>(model::TextToNumber(typed))));
    if (typed.find(',') != std::string::npos) {
        std::replace(number.begin(), number.end(), '.', ',');
    }
    text += number;
    if (*entry.unit != '\0') {
        text += std::string(" ") + entry.unit;
    }
    return text;
}

// A sample value, named as EntryText names a typed one.
std::string SampleEntryText(const Entry& entry) {
    if (entry.kind == EntryKind::Resistance) {
        return std::string(entry.name) + " = " + Trimmed(model::FormatResistance(entry.sample));
    }
    return EntryText(entry, Trimmed(model::FreeFormat(entry.sample)));
}

std::string ValuesText(const HandoutValues& values) {
    if (values.sample) {
        return "Werte: Musterbeispiel";
    }
    const std::vector<Entry> entries = EntriesOf(*values.lesson);
    std::string text;
    for (size_t i = 0; i < entries.size() && i < values.entries.size(); ++i) {
        text += text.empty() ? "" : ", ";
        text += EntryText(entries[i], values.entries[i]);
    }
    return "Werte: " + text;
}

} // namespace

HandoutValues ReadHandoutValues(std::string_view lessonId, std::optional<std::string_view> list) {
    HandoutValues values;
    values.lesson = FindLesson(lessonId);
    const std::vector<Entry> entries =
        values.lesson != nullptr ? EntriesOf(*values.lesson) : std::vector<Entry>{};
    if (values.lesson == nullptr || entries.empty()) {
        throw HandoutValueError("--handout: Eine Lektion \"" + std::string(lessonId) +
                                "\" gibt es nicht (1, 2, 3, 4, 5v, 5s, 6v oder 6s).");
    }
    if (!list) {
        return values;
    }
    values.sample = false;
    if (Trimmed(*list).empty()) {
        throw HandoutValueError("--values: Die Liste ist leer; Lektion " + std::string(lessonId) +
                                " fragt " + std::to_string(entries.size()) + " Werte (" +
                                NameList(entries) + "), getrennt durch \";\".");
    }
    std::string_view rest = *list;
    for (;;) {
        const size_t separator = rest.find(';');
        values.entries.push_back(Trimmed(rest.substr(0, separator)));
        if (separator == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(separator + 1);
    }
    const std::string trimmedList = Trimmed(*list);
    if (values.entries.size() == entries.size() + 1 && trimmedList.ends_with(';')) {
        throw HandoutValueError("--values: Nach dem letzten \";\" steht kein Wert; Lektion " +
                                std::string(lessonId) + " fragt " + std::to_string(entries.size()) +
                                " Werte (" + NameList(entries) + ").");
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

std::vector<std::string> HandoutFooter(const HandoutValues& values) {
    return {
        std::string("Transistor-Grundschaltungen ") + GS_VERSION + " · Lektion " +
            values.lesson->id + ": " + values.lesson->title,
        ValuesText(values),
    };
}

std::string StageValuesLine(const HandoutValues& values) {
    const std::vector<Entry> entries = EntriesOf(*values.lesson);
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].askedByStage) {
            continue;
        }
        text += text.empty() ? "" : ", ";
        if (values.sample) {
            text += SampleEntryText(entries[i]);
        } else if (i < values.entries.size()) {
            text += EntryText(entries[i], values.entries[i]);
        }
    }
    return text.empty() ? text : "Für die Berechnung außerdem gegeben: " + text;
}

namespace {

// Two screens that print alike: every pixel in the same colour (the print scheme shows several
// colour indices in black).
bool SameColours(const ScreenPicture& a, const ScreenPicture& b) {
    if (a.pixels.size() != b.pixels.size()) {
        return false;
    }
    for (size_t k = 0; k < a.pixels.size(); ++k) {
        if (a.palette[a.pixels[k] & 15] != b.palette[b.pixels[k] & 15]) {
            return false;
        }
    }
    return true;
}

} // namespace

runtime::PrintDocument HandoutDocument(const HandoutValues& values, const HandoutScreens& screens) {
    // clang-format off
    const struct { const char* heading; std::vector<HandoutScreen> screens; } kPages[] = {
        {"Aufgabe", {kScreenExplanation, kScreenValues}},
        {"Lösung", {kScreenFinished, kScreenOscillogram}},
        {"Lösung: Frequenzgang, Hinweise, Formeln", {kScreenFrequency, kScreenHints, kScreenFormulas}},
    };
    // clang-format on
    runtime::PrintDocument document;
    document.title = std::string("Lektion ") + values.lesson->id + ": " + values.lesson->title;
    document.creator = std::string("Transistor-Grundschaltungen ") + GS_VERSION;
    document.footerLines = HandoutFooter(values);
    std::vector<const ScreenPicture*> shown;
    for (const auto& page : kPages) {
        runtime::PrintPage printPage{page.heading, {}};
        for (const HandoutScreen which : page.screens) {
            const ScreenPicture& picture = screens[which];
            const bool seen = std::any_of(shown.begin(), shown.end(), [&](const ScreenPicture* p) {
                return SameColours(*p, picture);
            });
            if (!seen) {
                shown.push_back(&picture);
                printPage.screens.push_back({&picture, kCaptions[which]});
            }
        }
        document.pages.push_back(std::move(printPage));
    }
    return document;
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

} // namespace app
