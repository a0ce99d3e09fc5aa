// Handouts: the values a lesson asks for (from its sheet), an exercise task's number and a class
// set's range, the footer and the captions, the three pages and the class set's pages with its
// answer key (the screens are rendered in handout_screens.cpp, the PDF made in
// handout_file.cpp).
#include "app/handout.h"

#include <algorithm>
#include <span>
#include <utility>

#include "app/lesson_frame.h"
#include "gfx/cells.h"
#include "lessons/rgen.h"
#include "lessons/task.h"
#include "model/number_format.h"
#include "model/number_read.h"
#include "model/units.h"
#include "ui/state.h"

#ifndef GS_VERSION
// Used when the build does not set a version. It is printed in the footer and entered as the
// document's creator, for single handouts and class sets alike.
#define GS_VERSION "1.0.0"
#endif

namespace app {

namespace {

using lessons::EntryKind;

// What the handout needs of one value a lesson takes: as the sheet writes it, the unit it is
// typed in, how it is typed, what RETURN takes.
struct Entry {
    // The texts are borrowed from the lesson's table of values; an entry owns none of them.
    const char* name;
    // An empty text means no unit. It must not be null, as EntryText looks at its first character.
    const char* unit;
    EntryKind kind = EntryKind::Number;
    // Must be set for a NumberOrDefault entry, because EntryText appends it without a test; the
    // other kinds may leave it null.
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
        // Filled by position, so the order must match the members of Entry. A value with row 0 has
        // no row on the value page and counts as asked by a stage. The entries keep the order of
        // ValuesOf, which NamedEntry relies on when it uses one index for both.
        entries.push_back({value.symbol, value.unit, value.entry, value.defaultText, value.row == 0,
                           value.sample});
    }
    return entries;
}

std::string Trimmed(std::string_view text) {
    // Returns a string of its own, so the result may outlive the text it was cut from.
    return std::string(model::TrimBlanks(text));
}

std::string EntryLabel(size_t index, const Entry& entry) {
    // Counted from 1 for the reader: index 0 with the name Rgen gives "Wert 1 (Rgen)".
    return "Wert " + std::to_string(index + 1) + " (" + entry.name + ")";
}

std::string NameList(std::span<const Entry> entries) {
    std::string names;
    for (const Entry& entry : entries) {
        // Joined with the same separator the list itself uses, so the message shows the order in
        // which to type the values.
        names += names.empty() ? "" : "; ";
        names += entry.name;
    }
    return names;
}

// Checks one entry as its page will take it; throws HandoutValueError otherwise.
void CheckEntry(size_t index, const Entry& entry, const std::string& text) {
    const std::string label = EntryLabel(index, entry);
    // Stands before the switch because it applies to each kind of entry.
    if (text.find_first_of("{}") != std::string::npos) {
        throw HandoutValueError("--values: " + label + " \"" + text + "\" ist nicht lesbar.");
    }
    switch (entry.kind) {
    case EntryKind::Resistance:
        // An empty entry gets its own message, so that a forgotten value is not reported as an
        // unreadable one.
        if (text.empty()) {
            throw HandoutValueError("--values: " + label + " fehlt.");
        }
        if (!lessons::ParseRgen(text)) {
            throw HandoutValueError("--values: " + label + " \"" + text +
                                    "\" ist kein Widerstand (z.B. 600, 2k, 2k2 oder 3,2k).");
        }
        return;
    case EntryKind::NumberOrDefault:
        // Empty stands for RETURN and takes the default. A typed 0 passes as well, since EntryText
        // treats it the same way.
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
        // TextToNumber gives a number for any text, so text that is not a number has to be caught
        // here, before the test for 0.
        if (!model::IsWholeNumber(text)) {
            throw HandoutValueError("--values: " + label + " \"" + text + "\" ist keine Zahl.");
        }
        // Compared in single precision, the precision EntryText uses too, so a value that rounds
        // to 0 as a float is refused like a typed 0.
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
    // RETURN and a typed 0 mean the same for a value with a default, so both are shown as the
    // default.
    const bool takesDefault =
        entry.kind == EntryKind::NumberOrDefault &&
        (typed.empty() || static_cast<float>(model::TextToNumber(typed)) == 0.0f);
    if (takesDefault) {
        return text + entry.defaultText + " (RETURN)";
    }
    if (entry.kind == EntryKind::Resistance) {
        const std::optional<float> ohms = lessons::ParseRgen(typed);
        // Falls back to the text as typed when it cannot be read: entries taken from the running
        // program have not passed CheckEntry here.
        return text + (ohms ? Trimmed(model::FormatResistance(*ohms)) : typed);
    }
    // The number goes through float and back to text, so the handout shows the value as it was
    // read and not the typing: "1.000" becomes "1".
    std::string number = Trimmed(model::FreeFormat(static_cast<float>(model::TextToNumber(typed))));
    // FreeFormat writes a point, so the comma is put back for someone who typed one: "4,5" is read
    // as 4.5 and shown as "4,5" again.
    if (typed.find(',') != std::string::npos) {
        std::replace(number.begin(), number.end(), '.', ',');
    }
    text += number;
    if (*entry.unit != '\0') {
        text += std::string(" ") + entry.unit;
    }
    return text;
}

// A value the program holds (the sample's, a task's), named as EntryText names a typed one.
std::string HeldEntryText(const Entry& entry, float value) {
    // A resistance is formatted straight from its value, without being written as text and parsed
    // again.
    if (entry.kind == EntryKind::Resistance) {
        return std::string(entry.name) + " = " + Trimmed(model::FormatResistance(value));
    }
    // The other kinds reuse EntryText, so the unit and the default rule are the same as for typed
    // values: a held 0 in an entry with a default shows as that default.
    return EntryText(entry, Trimmed(model::FreeFormat(value)));
}

// The value of entry `index` as the footer and the given-values screen name it.
std::string NamedEntry(const HandoutValues& values, const std::vector<Entry>& entries,
                       size_t index) {
    // The sample flag is looked at first, then the task number; only when neither is set do the
    // typed entries count.
    if (values.sample) {
        return HeldEntryText(entries[index], entries[index].sample);
    }
    if (values.task != 0) {
        const lessons::DesignValue& value = lessons::ValuesOf(*values.lesson)[index];
        // The table holds a pointer to a member, which picks this entry's number out of the task's
        // values.
        return HeldEntryText(entries[index], values.taskValues.*value.value);
    }
    // The typed list may be shorter than the lesson's list of values; an entry it does not reach
    // gives an empty text.
    return index < values.entries.size() ? EntryText(entries[index], values.entries[index]) : "";
}

std::string ValuesText(const HandoutValues& values) {
    if (values.sample) {
        return "Werte: Musterbeispiel";
    }
    const std::vector<Entry> entries = EntriesOf(*values.lesson);
    std::string text;
    // A task has a number for each entry, so all are listed; typed values stop at the end of what
    // was typed, which avoids empty items between the commas.
    for (size_t i = 0; i < entries.size() && (values.task != 0 || i < values.entries.size()); ++i) {
        text += text.empty() ? "" : ", ";
        text += NamedEntry(values, entries, i);
    }
    if (values.task != 0) {
        return "Werte: " + lessons::TaskName(*values.lesson, values.task) + " · " + text;
    }
    return "Werte: " + text;
}

// The lesson of an id, or HandoutValueError.
const Lesson& LessonOf(std::string_view lessonId) {
    const Lesson* lesson = FindLesson(lessonId);
    // A lesson that takes no values is refused like an unknown one, so the callers can count on at
    // least one entry.
    if (lesson == nullptr || lessons::ValuesOf(*lesson).empty()) {
        throw HandoutValueError("--handout: Eine Lektion \"" + std::string(lessonId) +
                                "\" gibt es nicht (1, 2, 3, 4, 5v, 5s, 6v oder 6s).");
    }
    return *lesson;
}

// A task's name without the word "Aufgabe" ("5v-0427"), for the key's first column and the
// footer's range.
std::string TaskLabel(const Lesson& lesson, int number) {
    const std::string name = lessons::TaskName(lesson, number);
    // For "Aufgabe 5v-0427" the blank is at 7 and the label starts at 8. Without a blank, npos + 1
    // wraps to 0 and the whole name is returned.
    return name.substr(name.find(' ') + 1);
}

} // namespace

HandoutValues ReadHandoutValues(std::string_view lessonId, std::optional<std::string_view> list) {
    HandoutValues values;
    values.lesson = &LessonOf(lessonId);
    const std::vector<Entry> entries = EntriesOf(*values.lesson);
    // Without a list the defaults of HandoutValues stand, with only the lesson filled in; the
    // sample flag is cleared below, once there is a list to read.
    if (!list) {
        return values;
    }
    values.sample = false;
    // Catches a list of blanks only. A list such as ";" goes on and counts as two empty entries.
    if (Trimmed(*list).empty()) {
        throw HandoutValueError("--values: Die Liste ist leer; Lektion " + std::string(lessonId) +
                                " fragt " + std::to_string(entries.size()) + " Werte (" +
                                NameList(entries) + "), getrennt durch \";\".");
    }
    std::string_view rest = *list;
    // One entry more than there are separators. Empty pieces are kept, because an empty entry
    // stands for RETURN: "12;;2k" gives "12", "" and "2k".
    for (;;) {
        const size_t separator = rest.find(';');
        // At the last piece the separator is npos, and substr then takes all that is left.
        values.entries.push_back(Trimmed(rest.substr(0, separator)));
        if (separator == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(separator + 1);
    }
    const std::string trimmedList = Trimmed(*list);
    // A closing ";" adds one empty entry, which deserves a clearer message than a wrong count.
    // This applies only when exactly one is too many: for two values "12;" is the right count, and
    // its empty second entry is left to CheckEntry.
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
    // Only now, with equal counts, does entry i belong to text i.
    for (size_t i = 0; i < entries.size(); ++i) {
        CheckEntry(i, entries[i], values.entries[i]);
    }
    return values;
}

HandoutValues TaskHandoutValues(const Lesson& lesson, int number) {
    // Filled by position: lesson, sample flag, typed entries, task number, task values. With the
    // flag off and a number other than 0, NamedEntry takes its values from the task.
    HandoutValues values{&lesson, false, {}, number, {}};
    // Only the given values are kept; the handout needs nothing else of the drawn task.
    values.taskValues = lessons::DrawTask(lesson, number).given;
    return values;
}

HandoutValues ReadTaskValues(std::string_view lessonId, std::string_view number) {
    // The lesson is checked before the number, so with both wrong the message is about the lesson.
    const Lesson& lesson = LessonOf(lessonId);
    const std::optional<int> task = lessons::ParseTaskNumber(number);
    if (!task) {
        throw HandoutValueError("--task: \"" + std::string(number) +
                                "\" ist keine Aufgabennummer (1 bis 9999).");
    }
    return TaskHandoutValues(lesson, *task);
}

ClassSet ReadClassSet(std::string_view lessonId, std::string_view range) {
    const Lesson& lesson = LessonOf(lessonId);
    // "1-30" is split at the first dash into "1" and "30". Without a dash both numbers stay empty
    // and the same message covers it.
    const size_t dash = range.find('-');
    const std::optional<int> first = dash == std::string_view::npos
                                         ? std::nullopt
                                         : lessons::ParseTaskNumber(range.substr(0, dash));
    const std::optional<int> last = dash == std::string_view::npos
                                        ? std::nullopt
                                        : lessons::ParseTaskNumber(range.substr(dash + 1));
    // The comparison comes last because it may read the numbers only when both exist. Equal
    // numbers pass and make a set of one task.
    if (!first || !last || *first > *last) {
        throw HandoutValueError("--tasks: \"" + std::string(range) +
                                "\" ist kein Bereich wie 1-30 (zwei Nummern von 1 bis 9999, die "
                                "erste nicht größer als die zweite).");
    }
    // Both ends belong to the set, hence the 1: 1-30 is 30 tasks.
    if (*last - *first + 1 > kClassSetTasks) {
        throw HandoutValueError(
            "--tasks: \"" + std::string(range) + "\" sind " + std::to_string(*last - *first + 1) +
            " Aufgaben; ein Klassensatz hat höchstens " + std::to_string(kClassSetTasks) + ".");
    }
    return {&lesson, *first, *last};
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
        // Only the values that a stage of the dimensioning asks for later are named here; the
        // others are asked on the value page.
        if (!entries[i].askedByStage) {
            continue;
        }
        text += text.empty() ? "" : ", ";
        text += NamedEntry(values, entries, i);
    }
    // With no such value the result is empty, without the introduction, so a caller can tell that
    // there is no line to print.
    return text.empty() ? text : "Für die Berechnung außerdem gegeben: " + text;
}

namespace {

// Two screens that print alike: every pixel in the same colour (the print scheme shows several
// colour indices in black).
bool SameColours(const ScreenPicture& a, const ScreenPicture& b) {
    // Pictures of different size cannot match, and the loop below may then use one index for both.
    if (a.pixels.size() != b.pixels.size()) {
        return false;
    }
    for (size_t k = 0; k < a.pixels.size(); ++k) {
        // The colours are compared, not the indices: index 3 in one picture and 7 in the other
        // match when both palettes show them in black. The mask keeps the index within 16 colours.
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
    // Kept across all pages, so a screen is also left out when its twin stands on an earlier page.
    std::vector<const ScreenPicture*> shown;
    for (const auto& page : kPages) {
        // A task's page names it: "Aufgabe 5v-0427".
        const bool taskPage = values.task != 0 && page.screens.front() == kScreenExplanation;
        runtime::PrintPage printPage{
            taskPage ? lessons::TaskName(*values.lesson, values.task) : page.heading, {}, {}};
        for (const HandoutScreen which : page.screens) {
            const ScreenPicture& picture = screens[which];
            const bool seen = std::any_of(shown.begin(), shown.end(), [&](const ScreenPicture* p) {
                return SameColours(*p, picture);
            });
            if (!seen) {
                shown.push_back(&picture);
                // The document holds a pointer to the picture, so the screens must live until the
                // document has been written.
                printPage.screens.push_back({&picture, kCaptions[which]});
            }
        }
        // The page is added even when its screens were all left out as repeats, so the document
        // has the same number of pages each time.
        document.pages.push_back(std::move(printPage));
    }
    return document;
}

std::optional<HandoutValues> RunningLessonValues(std::string& notice) {
    const ui::ProgramState& program = ui::Program();
    const Lesson* lesson = FindLesson(program.lesson.id);
    if (lesson == nullptr) {
        // The notice is written only where nothing is returned; on success the caller's text stays
        // as it was.
        notice = kHandoutNoticeNoLesson;
        return std::nullopt;
    }
    // Asked before the example key, so a running task is handed out as a task whatever that key
    // holds.
    if (program.lesson.task != 0) {
        // The task's values are all given from the moment its number is taken.
        return TaskHandoutValues(*lesson, program.lesson.task);
    }
    const std::string& choice = program.nav.ExampleKey;
    if (choice == "m" || choice == "M") {
        return HandoutValues{lesson, true, {}, 0, {}};
    }
    // Neither the sample nor own values were chosen, so there is no set of values to print yet.
    if (choice != "w" && choice != "W") {
        notice = kHandoutNoticeHeldValues;
        return std::nullopt;
    }
    // Own values come in one after the other, some of them only in the stages of the dimensioning,
    // so the list is taken once the sheet is finished.
    if (!program.lesson.sheetFinished) {
        notice = kHandoutNoticeValues;
        return std::nullopt;
    }
    // The typed texts are copied, so later input in the running lesson does not change the
    // handout.
    return HandoutValues{lesson, false, program.texts.Entries, 0, {}};
}

namespace {

// The key's pages: the lines in runs of kTableLines, the result columns in runs of
// kTableColumns, each page with the tasks' column first; all lines of the first columns, then
// those of the next.
void AddKeyPages(runtime::PrintDocument& document, const std::string& heading,
                 const std::vector<std::string>& heads,
                 const std::vector<std::vector<std::string>>& lines) {
    using runtime::print::kTableColumns;
    using runtime::print::kTableLines;
    // The first head belongs to the tasks' column, so the heads must not be empty, or this would
    // wrap.
    const size_t results = heads.size() - 1;
    // The test for column 0 gives one round even without results; the key then lists the tasks
    // alone.
    for (size_t column = 0; column == 0 || column < results; column += kTableColumns) {
        // The last run takes what remains: 10 results in runs of 4 would make pages with 4, 4 and
        // 2 result columns.
        const size_t columns = std::min(kTableColumns, results - column);
        for (size_t line = 0; line < lines.size(); line += kTableLines) {
            runtime::PrintPage page{heading, {}, {}};
            const auto columnsOf = [&](const std::vector<std::string>& row) {
                std::vector<std::string> texts = {row.front()};
                // Skips the tasks' column and the results already printed. Each row needs as many
                // cells as there are heads, which ClassSetDocument ensures before it calls.
                const auto from = row.begin() + static_cast<std::ptrdiff_t>(1 + column);
                texts.insert(texts.end(), from, from + static_cast<std::ptrdiff_t>(columns));
                return texts;
            };
            page.table.heads = columnsOf(heads);
            // Stops at the last line, so the final page of a run of columns may be shorter.
            for (size_t n = line; n < std::min(lines.size(), line + kTableLines); ++n) {
                page.table.lines.push_back(columnsOf(lines[n]));
            }
            document.pages.push_back(std::move(page));
        }
    }
}

} // namespace

runtime::PrintDocument ClassSetDocument(const ClassSet& set,
                                        const std::vector<ClassSetTask>& tasks) {
    const Lesson& lesson = *set.lesson;
    runtime::PrintDocument document;
    document.title = std::string("Lektion ") + lesson.id + ": " + lesson.title;
    document.creator = std::string("Transistor-Grundschaltungen ") + GS_VERSION;
    const std::string range = TaskLabel(lesson, set.first) + " bis " + TaskLabel(lesson, set.last);
    // Each task fills one page and these come first, so the solutions start one page after the
    // number of tasks: page 31 for 30 tasks. A page added before the key would make this line
    // wrong.
    document.footerLines = {
        std::string("Transistor-Grundschaltungen ") + GS_VERSION + " · Lektion " + lesson.id +
            ": " + lesson.title,
        "Klassensatz: Aufgaben " + range + " (" + std::to_string(tasks.size()) +
            " Aufgaben), Lösungen ab Seite " + std::to_string(tasks.size() + 1),
    };
    for (const ClassSetTask& task : tasks) {
        // Holds a pointer to the task's picture, so the tasks must outlive the document.
        document.pages.push_back({lessons::TaskName(lesson, task.number),
                                  {{&task.values, kCaptions[kScreenValues]}},
                                  {}});
    }
    std::vector<std::string> heads = {"Aufgabe"};
    // The result columns follow the order of the lesson's exercise; the results of a task must
    // come in the same order to stand under the right heads.
    for (const lessons::AskedResult& asked : lesson.exercise) {
        heads.push_back(asked.symbol);
    }
    std::vector<std::vector<std::string>> lines;
    for (const ClassSetTask& task : tasks) {
        std::vector<std::string> line = {TaskLabel(lesson, task.number)};
        line.insert(line.end(), task.results.begin(), task.results.end());
        // Brings each line to the width of the heads, with empty cells where results are missing;
        // AddKeyPages cuts its columns out without checking the length.
        line.resize(heads.size());
        lines.push_back(std::move(line));
    }
    // Added after the task pages, where the footer announces the solutions.
    AddKeyPages(document, "Lösungen: Aufgaben " + range, heads, lines);
    return document;
}

} // namespace app
