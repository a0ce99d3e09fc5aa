// The program state: its one instance.
#include "ui/state.h"
