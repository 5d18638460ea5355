// On Windows the resources are in the program itself, linked in from the
// resource script made of these definitions: there is nothing to register,
// and the call that the start of a program makes everywhere does nothing.
#ifdef _WIN32

#include "viewer/resources/resources.h"

void registerViewerResources() {}

#endif
