// The random draw behind the exercise tasks: an integer hash of the lesson, the task number and
// the candidate, and a small generator over it. Integer arithmetic alone (SplitMix64), so that
// a task has the same values in every build, the browser's included; no std:: distribution,
// whose results differ between C++ libraries.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace model {

class TaskDraw {
public:
    // The stream of one candidate of a task: lesson id ("5v"), number (1 to 9999), candidate.
    TaskDraw(std::string_view lesson, int number, int candidate);

    uint64_t Next();
    // An index in [0, count), count > 0.
    int Below(int count);
    // A whole number in [first, last].
    int Between(int first, int last);
    // One of the values.
    float Pick(std::span<const float> values);

private:
    uint64_t state_;
};

} // namespace model
