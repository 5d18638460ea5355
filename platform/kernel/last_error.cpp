// GetLastError and SetLastError: one code per thread, as in Windows, left as
// it is by calls that succeed.
#include "platform/kernel/last_error.h"

#include <cerrno>

namespace {

thread_local DWORD lastError = 0;

} // namespace

DWORD GetLastError() {
    return lastError;
}

void SetLastError(DWORD errorCode) {
    lastError = errorCode;
}

DWORD windowsErrorOf(int errnoValue) {
    switch (errnoValue) {
    case ENOSPC:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case EACCES:
    case EPERM:
    case EISDIR:
        return ERROR_ACCESS_DENIED;
    case EROFS:
        return ERROR_WRITE_PROTECT;
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
        return ERROR_PATH_NOT_FOUND;
    case EFBIG:
        return ERROR_FILE_TOO_LARGE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EWOULDBLOCK:
        return ERROR_SHARING_VIOLATION;
    default:
        return ERROR_WRITE_FAULT;
    }
}

void setLastErrorFromErrno(int errnoValue) {
    SetLastError(windowsErrorOf(errnoValue));
}
