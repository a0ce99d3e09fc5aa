// Handouts: a circuit lesson as a printable PDF of three A4 pages, the task ("Aufgabe": the
// explanation and the given values with the results still empty) and the solution ("Lösung":
// the finished sheet, the oscillogram, the frequency response, the hints and the formula page).
// A task of the exercise ("Üben") makes the same three pages with "Aufgabe 5v-0427" in the
// first page's heading; a class set holds one task page per number and an answer key.
// The screens are the program's own: the lesson frame and the lesson's sheet run in-process in
// a session and a program state of the handout's own, with a device that types the values
// (handout_screens.cpp), in the colour scheme of key s of the colour menu (black on white)
// whatever scheme is on screen. The desktop program writes the pages as a PDF (handout_file.cpp,
// handout_pdf.cpp); the browser's page lays them out in its print view.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/values.h"
#include "runtime/grab.h"
#include "runtime/print_pages.h"

namespace app {

struct Lesson;

// A lesson or values a handout cannot be made of; what() is one German line.
struct HandoutValueError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// What a handout shows: a lesson with the sample example, or with its own values as typed, in
// the order the lesson asks for them (an empty entry stands for RETURN), or an exercise task:
// its number (sample false, no entries) and the values drawn for it, which the sample page
// shows as the exercise does.
struct HandoutValues {
    const Lesson* lesson = nullptr;
    bool sample = true;
    std::vector<std::string> entries;
    int task = 0; // 1 to 9999 for a task, 0 otherwise
    model::Quantities taskValues;
};

// The lesson of an id ("1" ... "4", "5v", "5s", "6v", "6s") with the values of a list such as
// "12;2;280;;0,62;20;4;20" (separated by ";", decimal comma or point, an empty place for
// RETURN where the lesson offers a default, Rgen as the lesson reads it, "2k2"); no list: the
// sample example. Throws HandoutValueError for an unknown lesson, a value that cannot be read,
// one that the lesson does not take (0 where it asks again) and a list of the wrong length.
HandoutValues ReadHandoutValues(std::string_view lessonId, std::optional<std::string_view> list);

// Task `number` of a lesson, its values drawn (lessons::DrawTask).
HandoutValues TaskHandoutValues(const Lesson& lesson, int number);
// The lesson of an id and the task of --task as typed ("427", "0427"); throws HandoutValueError
// for an unknown lesson and a number outside 1 to 9999.
HandoutValues ReadTaskValues(std::string_view lessonId, std::string_view number);

// A class set: the tasks `first` to `last` of a lesson, at most kClassSetTasks of them.
struct ClassSet {
    const Lesson* lesson = nullptr;
    int first = 0, last = 0;
};
constexpr int kClassSetTasks = 100;
// The lesson of an id and the range of --tasks ("1-30"); throws HandoutValueError for an
// unknown lesson, a range that is not N-M with 1 <= N <= M <= 9999, and one of more than
// kClassSetTasks tasks.
ClassSet ReadClassSet(std::string_view lessonId, std::string_view range);

// The seven screens, in the order of the pages.
enum HandoutScreen {
    kScreenExplanation, // at the m/w wait
    kScreenValues,      // the given values filled in, the results still empty
    kScreenFinished,    // the final wait
    kScreenOscillogram, // the finished sheet after the up arrow
    kScreenFrequency,   // ... after the down arrow
    kScreenHints,       // ... after the right arrow
    kScreenFormulas,    // ... after the left arrow
    kHandoutScreens
};
using ScreenPicture = runtime::ScreenPicture;
using HandoutScreens = std::array<ScreenPicture, kHandoutScreens>;

// Runs the lesson in a fresh context for the screens: one run for the explanation, the given
// values and the finished sheet, one for each view. The current session and program state are
// not touched. Throws HandoutValueError when the values do not lead to a finished sheet.
HandoutScreens RenderHandoutScreens(const HandoutValues& values);

// The footer's lines: the program and its version, the lesson, the values.
std::vector<std::string> HandoutFooter(const HandoutValues& values);

// The values a stage of the dimensioning asks (Ra/RE, Rgen), named as the footer names them, in
// one German line for the prompt line of the given-values screen; empty for a lesson whose value
// page asks every value.
std::string StageValuesLine(const HandoutValues& values);
// That line on the prompt line, in the small font of the hints (it has Ω), as the fgu prompt.
void DrawStageValuesLine(const std::string& line);

// The handout's three pages: "Aufgabe" with the explanation and the given values, "Lösung" with
// the finished sheet and the oscillogram, and the frequency response, the hints and the formulas,
// each screen under its caption, the footer's lines at the foot. A screen equal to one shown
// before is left out (the hints page of a finished sheet whose panel already shows those hints,
// lesson 4's oscillogram that its finished sheet already shows). The pages point into screens.
runtime::PrintDocument HandoutDocument(const HandoutValues& values, const HandoutScreens& screens);

// One task of a class set: its number, the screen of its given values (the empty sheet with the
// task's values, as its handout's task page shows it) and every result its exercise asks, as
// the worked sheet shows it (lessons::ShownValue), in the order of the lesson's exercise table.
struct ClassSetTask {
    int number = 0;
    ScreenPicture values;
    std::vector<std::string> results;
};
// Runs each task of the set to its worked sheet in a context of its own, as
// RenderHandoutScreens does. Throws HandoutValueError when a task does not lead to a finished
// sheet.
std::vector<ClassSetTask> RenderClassSet(const ClassSet& set);

// The class set's pages: one page per task, headed with its name ("Aufgabe 5v-0427"), with the
// screen of its given values; then the answer key, a table with a line per task and a column
// per asked result headed with its symbol, over as many pages as its lines and columns need.
// The pages point into tasks.
runtime::PrintDocument ClassSetDocument(const ClassSet& set,
                                        const std::vector<ClassSetTask>& tasks);

// --- The handout as a file (not in the browser build) ----------------------------------------

// The handout as PDF bytes (renders the screens as RenderHandoutScreens does).
std::string MakeHandout(const HandoutValues& values);

// The class set as PDF bytes.
std::string MakeClassSet(const ClassSet& set);

// Writes a handout's bytes to a file (created or replaced); throws std::runtime_error with a
// German message when it cannot be written, and leaves no file behind then.
void WriteHandoutFile(const std::filesystem::path& path, const std::string& bytes);

// "HANDOUT_01.PDF" for 1, "HANDOUT_100.PDF" for 100.
std::string HandoutFileName(int number);

// Saves a handout's bytes as the first free HANDOUT_NN.PDF in a folder (empty: the current
// folder), never replacing a file; the result as Alt+G gives it for GRAB_NN.PNG.
runtime::GrabResult SaveHandout(const std::filesystem::path& folder, const std::string& bytes);

// --- Alt+H: the handout of the lesson that runs ------------------------------------------------

// The notices of Alt+H (each fits the prompt line).
constexpr char kHandoutNoticeNoLesson[] = "Arbeitsblatt nur in einer Lektion nach m oder w!";
constexpr char kHandoutNoticeValues[] = "Arbeitsblatt erst, wenn alle Werte gegeben sind!";
constexpr char kHandoutNoticeHeldValues[] =
    "Arbeitsblatt nur mit Musterbeispiel o. eigenen Werten!";
constexpr char kHandoutNoticeNoSheet[] = "Arbeitsblatt nicht möglich: kein fertiges Blatt!";
constexpr char kHandoutNoticeFolder[] =
    "Arbeitsblatt nicht gespeichert: Ordner nicht beschreibbar!";
constexpr char kHandoutNoticeFull[] = "Arbeitsblatt nicht gespeichert: alle Nummern belegt!";
constexpr char kHandoutNoticeFailed[] = "Arbeitsblatt nicht gespeichert: PDF nicht erzeugt!";

// The values of the lesson that runs: the sample example from the choice of m on, its entries
// once the sheet with own values is finished, an exercise task from the moment its number is
// taken. Nothing otherwise, and notice says why: outside a lesson, at its m/w wait and at a
// task's number prompt, while own values are still being given, and on a sheet worked out with
// the values held from before (a key other than m, w or ü at the m/w wait). The browser's
// print view refuses with the same notices.
std::optional<HandoutValues> RunningLessonValues(std::string& notice);

// The handout of the lesson that runs as PDF bytes (desktop program), or nothing and the notice.
// The handout's runs have contexts of their own: the running program goes on as if nothing had
// happened.
std::optional<std::string> HandoutOfRunningLesson(std::string& notice);

// Alt+H: that handout saved as the first free HANDOUT_NN.PDF in folder (empty: the current
// folder).
runtime::GrabResult SaveHandoutOfRunningLesson(const std::filesystem::path& folder);

// --- The quantities of a finished sheet ------------------------------------------------------

// Works the lesson out with its values as a program run does and returns the quantities at its
// finished sheet (for the netlist), with a program state and a session of its own: the caller's
// stay as they are. Throws HandoutValueError when the values do not lead to a finished sheet.
model::Quantities FinishedSheetQuantities(const HandoutValues& values);

} // namespace app
