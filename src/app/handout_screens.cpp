// The handout's screens: the lesson frame and the lesson's sheet run in a session and a program
// state of the handout's own, with a device that types the values, once for the explanation,
// the given values and the finished sheet and once for each view, a class set's tasks once
// each. Builds wherever the program does: the browser lays the screens out in its print view,
// the desktop program in a PDF.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/handout.h"
#include "app/lesson_frame.h"
#include "app/menu.h"
#include "app/startup.h"
#include "gfx/canvas.h"
#include "gfx/cp437.h"
#include "gfx/kit.h"
#include "lessons/exercise.h"
#include "lessons/task.h"
#include "runtime/device.h"
#include "runtime/key_script.h"
#include "runtime/keys.h"
#include "runtime/program_end.h"
#include "runtime/screen.h"
#include "runtime/session.h"
#include "runtime/typing_device.h"
#include "ui/flow.h"
#include "ui/layout.h"
#include "ui/state.h"
#include "ui/theme.h"

namespace app {

namespace {

// The colour scheme of the handout's screens (key s of the colour menu: black on white).
constexpr char kPrintScheme = 's';

void AddText(std::vector<runtime::ScriptStep>& steps, std::string_view utf8) {
    for (const char code : gfx::ToCp437(utf8)) {
        runtime::ScriptStep step;
        step.key = runtime::KeyPress{false, static_cast<uint8_t>(code)};
        steps.push_back(step);
    }
}

// The keys the lesson's pages read: every own value typed with RETURN, or the right arrow for a
// sample page that waits before the dimensioning (a task's values stand on the sample page).
std::vector<runtime::ScriptStep> TypedKeys(const HandoutValues& values) {
    std::vector<runtime::ScriptStep> steps;
    if (values.sample || values.task != 0) {
        if (values.lesson->samplePage.waitsForKey) {
            runtime::ScriptStep step;
            step.key = runtime::KeyPress{true, runtime::kScanRight};
            steps.push_back(step);
        }
        return steps;
    }
    for (const std::string& entry : values.entries) {
        AddText(steps, entry);
        AddText(steps, "\r");
    }
    return steps;
}

ScreenPicture CanvasPicture() {
    const gfx::Canvas& canvas = runtime::TheCanvas();
    return {std::vector<uint8_t>(canvas.pixels.begin(), canvas.pixels.end()), canvas.palette};
}

// The screen between the value page and the dimensioning, its prompt line showing the values a
// stage will ask (`line`, none: the screen as it is).
// The program's own screen keeps its empty prompt line: the line is drawn for the picture only.
ScreenPicture ValuesGivenPicture(const std::string& line) {
    if (line.empty()) {
        return CanvasPicture();
    }
    gfx::Canvas& canvas = runtime::TheCanvas();
    const auto pixels = canvas.pixels;
    DrawStageValuesLine(line);
    ScreenPicture picture = CanvasPicture();
    canvas.pixels = pixels;
    canvas.ChangedAll();
    return picture;
}

// One run of a lesson in a context of its own: a fresh session with a device that types the
// values, and a fresh program state in the print scheme, chosen from the main menu by the
// lesson's key as the menu leaves it (the circuit's number, and its first key for the labels
// of the schematic). The program's own session and state are not touched.
class LessonRun {
public:
    explicit LessonRun(const HandoutValues& values) : values_(values), device_(TypedKeys(values)) {
        runtime::SetDevice(&device_);
        if (!InitProgram()) {
            throw std::runtime_error("Arbeitsblatt nicht möglich: keine Schrift.");
        }
        ui::ApplyScheme(kPrintScheme);
        const std::string key(values.lesson->id, 1);
        ui::Program().nav.MenuKey = key;
        ui::Program().nav.MenuChoice = KeyNumber(key);
    }
    LessonRun(const LessonRun&) = delete;
    LessonRun& operator=(const LessonRun&) = delete;

    // The lesson's screen at its m/w wait.
    void ShowLesson() { ctx_.emplace(app::ShowLesson(*values_.lesson)); }

    // From the m/w choice to the finished sheet; `valuesGiven` is the screen between the value
    // page and the dimensioning. False when the values do not lead there (a page asks again or
    // leaves the lesson, or not every value was taken). The undefined results' sentence is not
    // waited for: it leaves nothing on the finished sheet.
    bool FinishSheet(ScreenPicture* valuesGiven) {
        const std::string choice = values_.task != 0 ? "ü" : values_.sample ? "m" : "w";
        try {
            EchoChoice(choice);
            if (values_.task != 0) {
                // As the exercise shows the values before it asks; the dimensioning then works
                // the sheet out with them, as the exercise does before it hides the asked rows.
                RunTaskValuePage(*values_.lesson, *ctx_, values_.task, values_.taskValues);
            } else {
                RunValuePage(*values_.lesson, *ctx_, choice);
            }
            if (valuesGiven != nullptr) {
                *valuesGiven = ValuesGivenPicture(StageValuesLine(values_));
            }
            lessons::RunDimensionPage(*values_.lesson, *ctx_);
        } catch (const runtime::ProgramEnd&) {
            return false;
        } catch (const ui::ReturnToMenu&) {
            return false;
        }
        if (!device_.ScriptUsedUp()) {
            return false;
        }
        app::FinishSheet(*values_.lesson);
        return true;
    }

    // The page an arrow key opens over the finished sheet, as its key would open it.
    void OpenPage(int key) {
        if (const runtime::Page page = runtime::BoundPage(key)) {
            try {
                page();
            } catch (const runtime::ProgramEnd&) {
                // A page that waits ends at its wait, where the screen is taken.
            }
        }
    }

private:
    const HandoutValues& values_;
    std::unique_ptr<runtime::Session> session_ = std::make_unique<runtime::Session>();
    std::unique_ptr<ui::ProgramState> program_ = std::make_unique<ui::ProgramState>();
    runtime::SessionScope sessionScope_{*session_};
    ui::ProgramScope programScope_{*program_};
    runtime::TypingDevice device_;
    std::optional<lessons::SheetContext> ctx_;
};

// The arrow key of a view screen.
int ViewKey(HandoutScreen screen) {
    switch (screen) {
    case kScreenOscillogram:
        return runtime::kKeyUp;
    case kScreenFrequency:
        return runtime::kKeyDown;
    case kScreenHints:
        return runtime::kKeyRight;
    default:
        return runtime::kKeyLeft;
    }
}

[[nodiscard]] HandoutValueError NoFinishedSheet(const HandoutValues& values) {
    if (values.task != 0) {
        return HandoutValueError("--task: " + lessons::TaskName(*values.lesson, values.task) +
                                 " kommt zu keinem fertigen Blatt.");
    }
    return HandoutValueError("--values: Mit diesen Werten kommt Lektion " +
                             std::string(values.lesson->id) + " zu keinem fertigen Blatt.");
}

} // namespace

void DrawStageValuesLine(const std::string& line) {
    ui::ClearPromptLine();
    runtime::KitText(5, 469, ui::Colours().FgColour, gfx::kFontSmall, 0, line);
}

HandoutScreens RenderHandoutScreens(const HandoutValues& values) {
    HandoutScreens screens;
    {
        LessonRun run(values);
        run.ShowLesson();
        screens[kScreenExplanation] = CanvasPicture();
        if (!run.FinishSheet(&screens[kScreenValues])) {
            throw NoFinishedSheet(values);
        }
        screens[kScreenFinished] = CanvasPicture();
    }
    for (const HandoutScreen screen :
         {kScreenOscillogram, kScreenFrequency, kScreenHints, kScreenFormulas}) {
        LessonRun run(values);
        run.ShowLesson();
        if (!run.FinishSheet(nullptr)) {
            throw NoFinishedSheet(values);
        }
        run.OpenPage(ViewKey(screen));
        screens[screen] = CanvasPicture();
    }
    return screens;
}

std::vector<ClassSetTask> RenderClassSet(const ClassSet& set) {
    std::vector<ClassSetTask> tasks;
    for (int number = set.first; number <= set.last; ++number) {
        const HandoutValues values = TaskHandoutValues(*set.lesson, number);
        ClassSetTask task{number, {}, {}};
        LessonRun run(values);
        run.ShowLesson();
        if (!run.FinishSheet(&task.values)) {
            throw NoFinishedSheet(values);
        }
        // The results as the worked sheet's fields show them, from the quantities it shows.
        for (const lessons::AskedResult& asked : set.lesson->exercise) {
            task.results.push_back(lessons::ShownValue(asked, ui::Program().quantities));
        }
        tasks.push_back(std::move(task));
    }
    return tasks;
}

model::Quantities FinishedSheetQuantities(const HandoutValues& values) {
    LessonRun run(values);
    run.ShowLesson();
    if (!run.FinishSheet(nullptr)) {
        throw NoFinishedSheet(values);
    }
    return ui::Program().quantities;
}

} // namespace app
