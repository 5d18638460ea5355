/*
 * Gives the header's extern record its single definition.
 */
#include "viewer/render/scene.h"

// Static storage starts zeroed, so every slot's pointCount begins at 0.
Scene scene;
