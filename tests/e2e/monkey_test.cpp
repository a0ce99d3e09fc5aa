// The monkey: a hundred seeded random key scripts run through the headless program. Every run
// must end with status 0, nothing on standard error (a sanitizer report lands there), within its
// time limit, and in the main menu with the exit question: each script ends with a way home
// (ESC and RETURN, again and again) that leads from every screen back to the menu and out through
// the exit question, and the program must have ended before that way is used up.
//
// The keys are weighted towards what each screen reads: single keys of every kind, and phrases
// that a learner types on one screen (a lesson with own values: its menu key, "w", a row of
// number entries and an Rgen text, then the arrows; an exercise with its task number and
// answers; the overview and its arrows; the
// stabilisation lesson and its pages; the colour menu; the message pages; the exit question).
// MonkeyCoverage checks that these weights reach every screen of the program.
//
// Random keys soon answer the exit question with something other than "n", which ends the
// program. So that the whole script is played, it carries a marker shot before every step; when
// a run ends early, the next run starts the program again with the step after the last marker it
// reached (the step that ended it is not played again).
//
// GS_MONKEY_KEYS sets the keys of all seeds together (default 30,000; tools/monkey_full.sh runs
// 100,000 and more in the sanitizer build). Each seed writes one summary line to
// test-out/monkey-summary/seed-N.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "app/lesson_frame.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSeeds = 100;
constexpr int kDefaultTotalKeys = 30000;
constexpr int kTimeLimitSeconds = 120;

// Text followed by a number, and the same in braces: built by appending, since GCC 12 warns
// falsely about chained additions of temporary strings.
template <typename Number> std::string Joined(std::string text, Number number) {
    text += std::to_string(number);
    return text;
}
template <typename Number> std::string Braced(const std::string& text, Number number) {
    std::string braced = "{";
    braced += Joined(text, number);
    braced += '}';
    return braced;
}

int KeysPerSeed() {
    const char* text = std::getenv("GS_MONKEY_KEYS");
    const long total = text != nullptr ? std::atol(text) : kDefaultTotalKeys;
    return static_cast<int>(std::max<long>(total / kSeeds, 50));
}

// Keys in a piece of key script: every character and every braced key; shots and waits are none.
int KeysIn(std::string_view script) {
    int keys = 0;
    for (size_t i = 0; i < script.size();) {
        if (script[i] == '{') {
            const size_t close = script.find('}', i);
            const std::string_view token = script.substr(i + 1, close - i - 1);
            keys += (token.starts_with("SHOT ") || token.starts_with("WAIT ")) ? 0 : 1;
            i = close + 1;
        } else {
            // One UTF-8 character.
            ++i;
            while (i < script.size() && (static_cast<unsigned char>(script[i]) & 0xC0) == 0x80) {
                ++i;
            }
            ++keys;
        }
    }
    return keys;
}

class KeyMonkey {
public:
    explicit KeyMonkey(uint32_t seed) : random_(seed) {}

    // The script as a list of steps; each step is one key or a few keys typed in a row (a
    // number entry), a phrase is a row of steps.
    std::vector<std::string> Steps(int wantedKeys) {
        int keys = 0;
        std::vector<std::string> steps;
        while (keys < wantedKeys) {
            const size_t first = steps.size();
            if (Pick(100) < 45) {
                AddPhrase(steps);
            } else {
                steps.emplace_back();
                AddSingle(steps.back());
            }
            for (size_t i = first; i < steps.size(); ++i) {
                keys += KeysIn(steps[i]);
            }
        }
        return steps;
    }

private:
    std::mt19937 random_;

    int Pick(int count) { return static_cast<int>(random_() % static_cast<uint32_t>(count)); }
    char PickFrom(std::string_view choices) {
        return choices[Pick(static_cast<int>(choices.size()))];
    }
    template <size_t N> const char* PickOf(const char* const (&choices)[N]) {
        return choices[Pick(static_cast<int>(N))];
    }

    // One key (or a short run of keys) of any kind.
    void AddSingle(std::string& script) {
        const int roll = Pick(100);
        if (roll < 22) {
            script += PickFrom("0123456789"); // menu choices and single digits
        } else if (roll < 30) {
            script += PickFrom("mw"); // sample example or own values
        } else if (roll < 38) {
            script += PickFrom("vs"); // variants of circuits 5 and 6, the stabilisation lesson
        } else if (roll < 50) {
            script += PickOf({"{UP}", "{DOWN}", "{LEFT}", "{RIGHT}"});
        } else if (roll < 56) {
            script += Pick(2) == 0 ? "{F1}" : "{F2}";
        } else if (roll < 66) {
            script += "{RET}";
        } else if (roll < 69) {
            script += "{ESC}";
        } else if (roll < 73) {
            script += "{BS}";
        } else if (roll < 80) {
            script += Pick(6) == 0 ? 'N' : 'n'; // back from the exit question to the menu
        } else if (roll < 88) {
            AddNumberEntry(script);
        } else if (roll < 94) {
            script += PickOf({"u", "f", "c", "U", "F", "S", "x", "q", "j", "e", " ",
                              "-", ".", ",", "ä", "ö", "ü", "ß", "Ω", "k", "M"});
        } else if (roll < 96) {
            script += Braced("F", 3 + Pick(10));
        } else if (roll < 98) {
            script += PickOf({"{WAIT 0.1}", "{WAIT 0.5}", "{WAIT 1}", "{WAIT 3}"});
        } else if (roll < 99) {
            script += Braced("SHOT m", Pick(1000));
        } else {
            script += "{ESC}{RET}";
        }
    }

    // The keys one screen reads, typed as a learner would (and now and then wrongly), each key
    // or number entry a step of its own.
    void AddPhrase(std::vector<std::string>& steps) {
        const auto step = [&steps](std::string keys) { steps.push_back(std::move(keys)); };
        const int roll = Pick(100);
        if (roll < 31) {
            AddLesson(steps, Choice::OwnValues);
        } else if (roll < 56) {
            AddLesson(steps, Choice::Sample);
        } else if (roll < 68) {
            AddLesson(steps, Choice::Exercise);
        } else if (roll < 73) {
            step(Pick(4) == 0 ? "U" : "u"); // the overview
            for (int i = Pick(4); i > 0; --i) {
                step(PickOf({"{LEFT}", "{RIGHT}", "{RIGHT}", "{F1}"}));
            }
            step(PickOf({"1", "2", "3", "4", "5", "6", "7", "0", "{RET}", "x", "{UP}"}));
        } else if (roll < 80) {
            step(Pick(4) == 0 ? "S" : "s"); // the stabilisation lesson
            for (int i = Pick(4); i > 0; --i) {
                step(PickOf({"{UP}", "{DOWN}", "{DOWN}", "{F2}"}));
            }
            step(PickOf({"1", "2", "3", "4", "0", "{RET}", "x", "{LEFT}"}));
        } else if (roll < 85) {
            step(Pick(4) == 0 ? "F" : "f"); // the colour menu
            step(PickOf({"s", "w", "f", "c", "{RET}", "x", "S", "{F1}", "{DOWN}"}));
        } else if (roll < 92) {
            step(PickOf({"{F1}", "{F2}"})); // a message page and the key that ends it
            step(PickOf({"x", "{F1}", "{F2}", "{RET}", "{UP}", "1"}));
        } else {
            step(PickOf({"0", "{RET}", "x", "{LEFT}", "{F3}", "7"})); // the exit question
            step(PickOf({"n", "n", "N", "n", "j", "J", "{RET}", "q", "{ESC}"}));
        }
    }

    // A lesson from the main menu: its menu key (with the variant), now and then a look at the
    // hints, then the sample example, own values (a row of number entries, for lessons 2, 5v
    // and 5s an Rgen text) or an exercise (a task number or RETURN for a new one, then answers:
    // enough to end every asked result, right or wrong, and the key after the score), the views
    // and pages of the arrows, and the key that ends it.
    enum class Choice { Sample, OwnValues, Exercise };
    void AddLesson(std::vector<std::string>& steps, Choice choice) {
        const auto step = [&steps](std::string keys) { steps.push_back(std::move(keys)); };
        const std::span<const app::Lesson> lessons = app::Lessons();
        const std::string id = lessons[Pick(static_cast<int>(lessons.size()))].id;
        step(id); // "1" ... "4", "5v", "5s", "6v", "6s" are also their menu keys
        if (Pick(5) == 0) {
            step("{RIGHT}");
        }
        if (choice == Choice::Exercise) {
            step(PickOf({"ü", "ü", "u", "Ü"}));
            step(PickOf({"{RET}", "{RET}", "1{RET}", "42{RET}", "9999{RET}", "0{RET}"}));
            if (id == "4") {
                step("{RIGHT}"); // the sample page of lesson 4 waits
            }
            // Three answers per asked result (random ones are seldom right), then the key that
            // follows its shown value; the key after the score last.
            const size_t asked = app::FindLesson(id)->exercise.size();
            for (size_t i = 0; i < asked; ++i) {
                for (int answer = 0; answer < 3; ++answer) {
                    steps.emplace_back();
                    AddAnswer(steps.back());
                }
                step("x");
            }
            // A few more, for the tries an unreadable answer did not use, then the key after
            // the score.
            for (int extra = 0; extra < 4; ++extra) {
                steps.emplace_back();
                AddAnswer(steps.back());
            }
            step("x");
        } else if (choice == Choice::Sample) {
            step(Pick(5) == 0 ? "M" : "m");
            if (id == "4") {
                step(PickOf({"{RIGHT}", "x"})); // the sample page of lesson 4 waits
            }
        } else {
            step(Pick(5) == 0 ? "W" : "w");
            for (int i = 8 + Pick(3); i > 0; --i) {
                steps.emplace_back();
                AddValueEntry(steps.back());
            }
            if (id == "2" || id == "5v" || id == "5s") {
                // The generator resistance as resistors are labelled, and wrong.
                std::string rgen =
                    PickOf({"600", "2k2", "3,2k", "4.7kΩ", "1M", "75", "2k", "2x", "", "k",
                            "3.2.2k", "99999999999999999999999999999999999999999M"});
                rgen += "{RET}";
                step(rgen);
            }
        }
        for (int i = 1 + Pick(5); i > 0; --i) {
            step(PickOf({"{UP}", "{DOWN}", "{LEFT}", "{RIGHT}", "{UP}", "{DOWN}", "{LEFT}",
                         "{RIGHT}", "{F1}", "{F2}"}));
        }
        step(PickOf({"{RET}", "{RET}", "x", "1", "{ESC}"}));
    }

    // An answer: a number in the ways a learner writes one (with a prefix, a unit, a comma),
    // now and then one that is no number at all.
    void AddAnswer(std::string& script) {
        const int roll = Pick(20);
        if (roll == 0) {
            AddNumberEntry(script);
            return;
        }
        if (roll == 1) {
            script += PickOf({"abc", "2x", "12 V", "300 Hz", "4,7 Ohm", "0,1mA"});
        } else {
            script += PickOf({"1", "2.5", "3,3", "4k7", "0.47µ", "22u", "1.5e3", "150", "2", "1M",
                              "-5", "183", "0", "47n", "8.2"});
        }
        script += "{RET}";
    }

    // One design value: mostly a plausible one, sometimes RETURN alone (a default or the way
    // back), 0, or a typed number of the random kind.
    void AddValueEntry(std::string& script) {
        const int roll = Pick(100);
        if (roll < 75) {
            script += PickOf({"12", "2", "280", "6", "0.62", "0,63", "20", "4", "15", "2.5", "300",
                              "10", "8", "3.5", "19", "11", "1e3", "0.5"});
            script += "{RET}";
        } else if (roll < 85) {
            script += "{RET}";
        } else if (roll < 88) {
            script += "0{RET}";
        } else {
            AddNumberEntry(script);
        }
    }

    // A typed number: mostly short, sometimes past the editor's 255 characters, with the
    // characters a learner gets wrong (comma, second point, sign, exponent, blanks).
    void AddNumberEntry(std::string& script) {
        const int length = Pick(10) == 0 ? 250 + Pick(60) : 1 + Pick(12);
        for (int i = 0; i < length; ++i) {
            if (Pick(20) < 14) {
                script += PickFrom("0123456789");
            } else {
                script += PickFrom(".,-+E ");
            }
        }
        if (Pick(8) == 0) {
            script += PickOf({"{BS}", "{LEFT}", "{ESC}"});
        }
        script += "{RET}";
    }
};

// From every screen back to the main menu and out through the exit question: ESC clears a
// typed line or is a key without meaning, RETURN ends an entry (0: back), leaves a lesson or
// the overview, and at the exit question ends the program.
std::string WayHome() {
    std::string keys;
    for (int i = 0; i < 25; ++i) {
        keys += "{ESC}{RET}";
    }
    return keys + "{SHOT home}";
}

// A screen of the program and what its kit texts show: every listed text, each as often as it
// is listed, in one shot, and where given one kit text at its place.
struct Screen {
    std::string name;
    std::vector<std::string> texts;
    // A kit text "TEXT" at (X, Y) in FONT with SPACING, in any colour: {"X Y FONT", "SPACING
    // TEXT"}.
    std::optional<std::pair<std::string, std::string>> placed = std::nullopt;
};

// Whether the kit log has a line "PLACE COLOUR REST".
bool HasPlacedText(const std::string& kit, const std::pair<std::string, std::string>& placed) {
    std::istringstream lines(kit);
    for (std::string line; std::getline(lines, line);) {
        const auto& [place, rest] = placed;
        if (line.starts_with(place + " ") && line.ends_with(" " + rest)) {
            const std::string colour =
                line.substr(place.size() + 1, line.size() - place.size() - rest.size() - 2);
            if (!colour.empty() && colour.find_first_not_of("0123456789") == std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

std::vector<Screen> EveryScreen() {
    std::vector<Screen> screens = {
        {"main menu", {"Auswahl:"}},
        {"colour menu", {"Auswahl:", "* Farbdarstellung in vollen Farben"}},
        {"notes page", {"* Das Programm stellt die üblichen"}},
        {"print advice", {"Die Auflösung des Programms ist VGA"}},
        {"exit question", {"Wollen Sie das Programm wirklich verlassen"}},
        {"overview", {"Übersicht der wichtigsten"}},
        {"overview, divider variants", {"Übersicht der wichtigsten", "zur Spannungsansteuerung"}},
        {"stabilisation lesson", {"Temperatur-Stabilisiermaßnahmen"}},
        {"stabilisation page 2", {"Begründung der Wechselstrom-Gegenkopp-"}},
    };
    for (const app::Lesson& lesson : app::Lessons()) {
        const std::string title = lesson.title;
        const std::string name = std::string("lesson ") + lesson.id;
        screens.push_back({name + ", m/w wait", {title, "Wählen Sie: Musterbeispiel = m"}});
        screens.push_back(
            {name + ", sheet with the views bar", {title, "weiter mit:     = Oszillogramm"}});
        // The m/w key "w" echoed at (350, 466) in font 31: it runs the own-values page.
        screens.push_back({name + ", own values",
                           {title},
                           std::pair<std::string, std::string>("350 466 31", "1 w")});
        screens.push_back({name + ", hints", {title, "Auswahlkriterien:", "Auswahlkriterien:"}});
        screens.push_back({name + ", formulas", {title, "Formelzusammenstellung:"}});
        screens.push_back({name + ", oscillogram", {title, "Oszillogramme:"}});
        screens.push_back({name + ", frequency response", {title, "Frequenzgang:"}});
        const std::string id = lesson.id;
        if (id == "2" || id == "5v" || id == "5s") {
            screens.push_back({name + ", Rgen entry", {title, "Rgen = Innenwiderstand d"}});
        }
        screens.push_back({name + ", exercise task number", {title, "Aufgabe Nr. (1 bis 9999"}});
        screens.push_back(
            {name + ", exercise answer", {title, "Aufgabe " + id + "-", "Berechnen Sie "}});
        screens.push_back(
            {name + ", exercise score", {title, "Aufgabe " + id + "-", "Ergebnis: "}});
    }
    return screens;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

bool Shows(const std::string& kit, const Screen& screen) {
    for (const std::string& text : screen.texts) {
        const auto listed =
            static_cast<size_t>(std::count(screen.texts.begin(), screen.texts.end(), text));
        if (Occurrences(kit, text) < listed) {
            return false;
        }
    }
    return !screen.placed || HasPlacedText(kit, *screen.placed);
}

struct SeedResult {
    std::vector<std::string> failures;
    std::map<std::string, int> screens; // how many shots showed each
    int keysGenerated = 0;
    int keysPressedAtLeast = 0;
    int runs = 0;
};

// Plays the script of one seed to its end, run after run, and notes every screen the marker
// shots show.
SeedResult PlaySeed(int seed, int wantedKeys, const std::string& dirPrefix) {
    SeedResult result;
    const std::vector<std::string> steps = KeyMonkey(static_cast<uint32_t>(seed)).Steps(wantedKeys);
    std::vector<int> keysBefore(steps.size() + 1, 0); // keys of the steps before step i
    for (size_t i = 0; i < steps.size(); ++i) {
        keysBefore[i + 1] = keysBefore[i] + KeysIn(steps[i]);
    }
    result.keysGenerated = keysBefore.back();
    const std::vector<Screen> screens = EveryScreen();
    size_t start = 0;
    for (int run = 0; start < steps.size() && result.failures.empty(); ++run) {
        ++result.runs;
        // The script from `start` on, with a marker shot before every step.
        std::string script;
        for (size_t i = start; i < steps.size(); ++i) {
            script += Braced("SHOT k", i);
            script += steps[i];
        }
        script += Braced("SHOT k", steps.size());
        script += WayHome();
        const fs::path dir = gstest::FreshRunDir(Joined(Joined(dirPrefix, seed) + "-", run));
        const gstest::ProgramRun ran = gstest::RunProgram(
            {"--headless", "--keys", script, "--out", dir.string()}, dir, kTimeLimitSeconds);
        const std::string where = Joined(Joined("seed ", seed) + ", run ", run);
        const std::string endKit = gstest::ReadFile(dir / "end.kit");
        if (ran.timedOut) {
            result.failures.push_back(where + " hangs; script:\n" + script);
        } else if (ran.exitCode != 0 || !ran.err.empty()) {
            result.failures.push_back(where + " ends with status " + std::to_string(ran.exitCode) +
                                      " and reports:\n" + ran.err + "\nscript:\n" + script);
        } else if (fs::exists(dir / "home.png")) {
            result.failures.push_back(where + " does not find its way home; script:\n" + script);
        } else if (Occurrences(endKit, "Auswahl:") == 0 ||
                   Occurrences(endKit, "Wollen Sie das Programm wirklich verlassen") == 0) {
            result.failures.push_back(where +
                                      " ends elsewhere than at the main menu's exit question:\n" +
                                      endKit + "\nscript:\n" + script);
        }
        // The screens of the marker shots, and how far the run came.
        size_t reached = start;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".kit") {
                continue;
            }
            const std::string kit = gstest::ReadFile(entry.path());
            for (const Screen& screen : screens) {
                if (Shows(kit, screen)) {
                    ++result.screens[screen.name];
                }
            }
            const std::string stem = entry.path().stem().string();
            if (stem.size() > 1 && stem[0] == 'k' &&
                stem.find_first_not_of("0123456789", 1) == std::string::npos) {
                reached = std::max<size_t>(reached, std::stoul(stem.substr(1)));
            }
        }
        result.keysPressedAtLeast += keysBefore[reached] - keysBefore[start];
        if (reached == steps.size()) {
            start = steps.size();
        } else {
            start = reached + 1; // the program ended in step `reached`: go on after it
        }
        if (result.failures.empty()) {
            fs::remove_all(dir); // keep only the runs that need looking at
        }
    }
    return result;
}

class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, RandomKeysNeverCrashHangOrReportAndEndAtTheExit) {
    const int seed = GetParam();
    const SeedResult result = PlaySeed(seed, KeysPerSeed(), "Monkey");
    for (const std::string& failure : result.failures) {
        ADD_FAILURE() << failure;
    }
    const fs::path summaryDir = fs::path(GS_BINARY).parent_path() / "test-out" / "monkey-summary";
    fs::create_directories(summaryDir);
    std::string file = Joined("seed-", seed);
    file += ".txt";
    std::ofstream(summaryDir / file)
        << "seed " << seed << ": " << result.keysGenerated << " keys, at least "
        << result.keysPressedAtLeast << " pressed, " << result.runs << " runs, "
        << result.screens.size() << " screens, " << (result.failures.empty() ? "clean" : "FAILED")
        << "\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Range(0, kSeeds));

// Twenty-four further seeds together reach every screen of the program (an exercise is long: its
// score needs many keys in a row).
TEST(MonkeyCoverage, TheWeightsReachEveryScreen) {
    constexpr int kCoverageSeeds = 24;
    std::vector<std::future<SeedResult>> runs;
    for (int i = 0; i < kCoverageSeeds; ++i) {
        runs.push_back(std::async(std::launch::async, PlaySeed, 1000 + i, 1800, "MonkeyCoverage"));
    }
    std::map<std::string, int> reached;
    for (auto& run : runs) {
        const SeedResult result = run.get();
        for (const std::string& failure : result.failures) {
            ADD_FAILURE() << failure;
        }
        for (const auto& [name, shots] : result.screens) {
            reached[name] += shots;
        }
    }
    for (const Screen& screen : EveryScreen()) {
        EXPECT_TRUE(reached.count(screen.name) != 0) << screen.name << " is never reached";
        if (std::getenv("GS_MONKEY_COVERAGE") != nullptr) {
            std::cout << reached[screen.name] << "\t" << screen.name << "\n";
        }
    }
}

} // namespace
