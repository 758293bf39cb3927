// Must not compile: the framework knows no game header.
#include "progress/GameProgress.h"
