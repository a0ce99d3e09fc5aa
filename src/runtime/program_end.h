// The end of the program: the runtime's waits throw it when the device reports that the program
// must end, the exit question throws it when the learner confirms; main() catches it, once.
#pragma once

namespace runtime {

struct ProgramEnd {
    int status = 0;
};

} // namespace runtime
