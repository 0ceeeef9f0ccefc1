// The editor core grows here.
#include "ProgramState.h"
