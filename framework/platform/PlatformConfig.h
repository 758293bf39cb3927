#pragma once
// Default configuration values from a data file (platform.xml):
//   <platform><config key="..." value="..."/></platform>
// A key that already has a value keeps it. A missing file gives no defaults.
#include "framework/core/Str.h"

namespace PlatformConfig {
void LoadDefaults(const str& file);
}
