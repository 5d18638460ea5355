// The projection: every outline point of the active slots placed on the
// front and the back face of the extruded figure, turned by the current
// angle, tilted by the group's height in the window and divided by the
// perspective divisor.
#pragma once

// Writes projX, projY, projZ and their truncations screenX, screenY for the
// points 1 to 2n of every active slot; the slots above slotCount keep what
// they held.
void projectSlots();
