// One libFuzzer program per entry point of fuzz/entry_points.h; CMake compiles this file once for
// each, naming the entry point in GS_FUZZ_ENTRY.
#include <cstddef>
#include <cstdint>

#include "fuzz/entry_points.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gsfuzz::GS_FUZZ_ENTRY(gsfuzz::Bytes(data, size));
    return 0;
}
