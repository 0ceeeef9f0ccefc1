// The plot core grows here.
#include "ProgramState.h"
