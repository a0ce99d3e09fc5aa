// An exercise answer: the line a learner types for a result, read into the unit the prompt
// names, and judged against the sheet's result with a diagnosis of the usual slips. Pure
// functions; the exercise pages (lessons/exercise.h) show their verdicts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace model {

// Reads an answer typed for a result shown in `unit` ("kΩ", "µF", "mA", "V", "Hz", "" for a
// pure number). "," or "." as decimal sign, an exponent ("4.7e3"), a prefix p n µ u m k M
// (m milli, M mega), the "4k7" style and the unit letters that fit the quantity (Ω or Ohm, F, V,
// A, Hz) are read; a bare number is in `unit` itself. nullopt for a line that is no such number
// or whose unit letters do not fit; the value otherwise, in `unit`.
std::optional<double> ReadAnswer(std::string_view text, std::string_view unit);

// What a wrong answer most likely is.
enum class Verdict {
    Right,
    PowerOfTen,     // the right digits at the wrong power of ten
    TwoPi,          // a capacitor off by 2π
    ParallelAsSum,  // a parallel combination computed as a sum
    ParallelBranch, // a parallel combination taken as one of its branches
    TooLarge,
    TooSmall,
};

// The result an answer is judged against, all in the prompt's unit: its value, the digit mask
// the sheet's field shows it with, and what the slips would give.
struct Expected {
    double value = 0;
    const char* mask = nullptr;      // the field's mask; null: the 2 % rule alone
    bool capacitor = false;          // a coupling capacitor, C = 1/(2π∙f∙R)
    double branchA = 0, branchB = 0; // the two branches of a parallel combination (0: none)
};

// Right when within 2 % of the value, or when the answer shows the same digits in the field's
// mask as the value does; otherwise the first slip that explains the answer within 2 %.
Verdict Judge(double answer, const Expected& expected);

// Three tries per result: points 3, 2, 1 for a right answer at the first, second or third try,
// 0 when the program shows it.
constexpr int kTries = 3;
constexpr int kPointsPerResult = 3;
int PointsFor(int tries, bool shown);

// The German lines of the prompt: a wrong first try's diagnosis with the tries left, the help
// after the second, the shown result after the third, the unreadable entry, the right answer,
// the score.
std::string DiagnosisLine(Verdict verdict, int triesLeft);
extern const char* const kAnswerRight;
extern const char* const kAnswerUnreadable;
extern const char* const kAnswerHelp;
std::string ShownLine(std::string_view symbol, std::string_view shownValue);
std::string ScoreLine(int points, int maxPoints);

} // namespace model
