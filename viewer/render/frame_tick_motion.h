// The frame tick's motion between frames: the turn of the row and, in travel
// mode, its move across the window with bounces at the limits.
#pragma once

// Adds angleStep; a result of 360 or more loses 360 once, so a step of 360 or
// more leaves the angle at 360 or more.
void advanceAngle();

// Moves the centre by the velocity on each axis whose box stays inside half
// the client size, bounces it at the travel limits with a newly drawn speed
// and records the move for the next tick's box.
void travel();
