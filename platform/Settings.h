#pragma once
// Settings of the desktop stand-ins, read from the environment. Account ids
// and keys are never written into the code: unset means empty.
#include <string>

namespace platform {

// The value of the environment variable `name`, or "" when it is unset.
std::string setting(const char* name);

// The phone's language code that the desktop host reports: $BRIMVALE_LANGUAGE
// as a decimal number (9 stands for Japanese), 0 when unset. A value that is
// not a number is logged once per call and reads as 0.
int languageCodeSetting();

}  // namespace platform
