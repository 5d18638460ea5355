// The thread's last error as the platform's calls set it, and the Windows
// error code that stands for a failed Linux call's errno.
#pragma once

#include "platform/win32.h"

// The Windows code of the reason an errno names: a full disk or quota is
// ERROR_DISK_FULL, a file or folder the user may not write
// ERROR_ACCESS_DENIED (ERROR_WRITE_PROTECT on a read-only file system), a
// missing folder ERROR_PATH_NOT_FOUND; any other failed write
// ERROR_WRITE_FAULT.
DWORD windowsErrorOf(int errnoValue);

// SetLastError with the code of `errnoValue`.
void setLastErrorFromErrno(int errnoValue);
