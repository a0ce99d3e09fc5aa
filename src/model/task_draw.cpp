// SplitMix64 over an FNV-1a hash of the task's name.
#include "model/task_draw.h"

namespace model {

namespace {

// Each xor with a right shift carries high bits into the low ones, which the multiplication then
// spreads upward. No step loses information, so different inputs give different results.
uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

TaskDraw::TaskDraw(std::string_view lesson, int number, int candidate) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : lesson) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed, and the
        // hash would differ between platforms.
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    hash = Mix(hash ^ static_cast<uint32_t>(number));
    // The candidate goes into the upper 32 bits; the inner cast keeps a negative one from spilling
    // past them.
    state_ = Mix(hash ^ (static_cast<uint64_t>(static_cast<uint32_t>(candidate)) << 32));
}

uint64_t TaskDraw::Next() {
    state_ += 0x9e3779b97f4a7c15ULL;
    return Mix(state_);
}

// A count of 1 or less returns 0 without calling Next, so the stream doesn't advance.
int TaskDraw::Below(int count) {
    if (count <= 1) {
        return 0;
    }
    return static_cast<int>(Next() % static_cast<uint64_t>(count));
}

int TaskDraw::Between(int first, int last) {
    // Both ends are included: 2 to 5 gives 2 + Below(4).
    return last <= first ? first : first + Below(last - first + 1);
}

float TaskDraw::Pick(std::span<const float> values) {
    return values.empty() ? 0.0f
                          : values[static_cast<size_t>(Below(static_cast<int>(values.size())))];
}

} // namespace model
