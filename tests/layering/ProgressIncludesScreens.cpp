// Must not compile: progress/ sits below screens/.
#include "screens/TMainMenu.h"
