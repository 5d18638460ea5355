// OpenFile in the one mode the viewer uses, OF_EXIST: whether the file can be
// found, and where. A bare name is looked for where libraries are (the
// program's folder and the system's library folders, never the current
// folder).
#include "platform/kernel/module_search.h"
#include "platform/win32.h"

#include <cstring>

namespace {

// As in Windows: the error code of a file that is not there.
constexpr WORD fileNotFound = 2;

} // namespace

HFILE OpenFile(LPCSTR fileName, LPOFSTRUCT reOpenBuff, UINT style) {
    if (reOpenBuff == nullptr) {
        return HFILE_ERROR;
    }
    *reOpenBuff = OFSTRUCT{};
    reOpenBuff->cBytes = sizeof(OFSTRUCT);
    if ((style & OF_EXIST) == 0) {
        // Only the existence test is offered: no file is ever left open.
        return HFILE_ERROR;
    }
    std::string path = findModuleFile(fileName);
    if (path.empty()) {
        reOpenBuff->nErrCode = fileNotFound;
        return HFILE_ERROR;
    }
    std::strncpy(reOpenBuff->szPathName, path.c_str(), OFS_MAXPATHNAME - 1);
    // As in Windows: the file is opened, closed at once, and a non-negative
    // value tells it is there.
    return 1;
}
