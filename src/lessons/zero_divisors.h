// Division for the dimensioning formulas. Own values can make a divisor zero (vu = -1, q = -1,
// UB equal to UB0, a negative B that cancels rBE + ß∙RE). Such a division gives the value that
// IEEE arithmetic gives (an infinity with the sign of the quotient, NaN for 0/0) without ever
// dividing by zero, and the first zero divisor of a page keeps the German sentence that names its
// cause, for the prompt line. The sheet then shows the overflow marker in the affected cells.
#pragma once

#include <cmath>
#include <limits>
#include <span>

namespace lessons {

// clang-format off
// Causes several lessons name, each one sentence for the prompt line.
inline constexpr const char* kCauseIc        = "Ic ist 0 mA: die Widerstände sind unbestimmt.";
inline constexpr const char* kCauseB         = "B ist 0: Ib und alle weiteren Werte unbestimmt.";
inline constexpr const char* kCauseIq        = "Iq = q∙Ib ist 0: Rq ist unbestimmt.";
inline constexpr const char* kCauseIqPlusIb  = "Mit q = -1 wird Iq + Ib = 0: R1 ist unbestimmt.";
inline constexpr const char* kCauseR1Zero    = "UB = UB0 ergibt R1 = 0: reing und Ck unbestimmt.";
inline constexpr const char* kCauseRqZero    = "UB0 = 0V ergibt Rq = 0: reing und Ck unbestimmt.";
inline constexpr const char* kCauseRinZero   = "rBE + ß∙RE = 0: reing und Ck sind unbestimmt.";
inline constexpr const char* kCauseReing     = "Der Nenner von reing ist 0: reing unbestimmt.";
inline constexpr const char* kCauseCk        = "fgu∙reing = 0: Ck ist unbestimmt.";
// clang-format on

class ZeroDivisors {
public:
    double operator()(double numerator, double divisor, const char* cause) {
        if (divisor != 0.0) {
            return numerator / divisor;
        }
        if (cause_ == nullptr) {
            cause_ = cause;
        }
        if (numerator == 0.0 || std::isnan(numerator)) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        const bool negative = std::signbit(numerator) != std::signbit(divisor);
        const double infinity = std::numeric_limits<double>::infinity();
        return negative ? -infinity : infinity;
    }

    // The cause to report after a page: the first zero divisor, else (when a result is still
    // not finite, for instance a quotient too large for single precision) the general sentence,
    // else nothing.
    const char* Report(std::span<const float* const> results) const;

    static constexpr const char* kTooLarge =
        "Die Werte ergeben unbestimmte Ergebnisse (mit % markiert).";

private:
    const char* cause_ = nullptr;
};

inline const char* ZeroDivisors::Report(std::span<const float* const> results) const {
    if (cause_ != nullptr) {
        return cause_;
    }
    for (const float* result : results) {
        if (!std::isfinite(*result)) {
            return kTooLarge;
        }
    }
    return nullptr;
}

} // namespace lessons
