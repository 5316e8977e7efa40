#pragma once
// The checks that reads from the media control go through. A failed read asks the
// user whether to stop (an EOleException), to go on with the value as it is, or to
// debug; a missing media control asks the same.

#include "media/MediaControl.h"

HResult CheckHResult(HResult Result, const char *Operation, const char *File, int Line);
void CheckIntf(bool Present, const char *Expression, const char *File, int Line);

// The message of a failed read: "'operation': text @ file/line", or, for a code
// without a known text, "(operation) Error: HEX (DECIMAL) @ file/line".
QString HResultMessage(HResult Result, const char *Operation, const char *File, int Line);

#define HRCHECK(Expression) CheckHResult((Expression), #Expression, __FILE__, __LINE__)
#define INTFCHECK(Pointer) CheckIntf((Pointer) != nullptr, "intf != 0", __FILE__, __LINE__)
