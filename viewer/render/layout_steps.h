// The steps of layoutScene, in the order it runs them. Each per-slot step
// works on one slot's tables only.
#pragma once

// Every contour of the slot begins at its rightmost point (the highest of
// several) and runs clockwise with y upwards.
void normaliseContours(int slot);

// perspectiveFactor from motionMode, viewTilt and slotCount.
void choosePerspectiveFactor();

// Angle 0, an empty dirty box and, with autoThickness, thickness 3.
void resetAnimation();

// The group's centre, travel limits and starting velocity.
void placeGroup();

// Outline points from record units to pixels relative to the group centre,
// each slot at its place in the row; slotOffsetX of every active slot.
void scaleAndPlaceSlots();

// windingFlag of the slot from its first three points.
void setWindingFlag(int slot);

// holeFlag and quad of every point's wall, and hullEdge of every edge.
void setWallTables(int slot);

// The slot's front, wall and back colours from its colour code.
void setSlotColours(int slot);
