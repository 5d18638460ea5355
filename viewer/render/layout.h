// The scene layout: turns the shape records just loaded into the slots into
// the geometry the renderer draws, and puts the animation back at its start.
#pragma once

// Normalises the contours, sizes and places the characters in a row, derives
// the winding, hole and hull flags, the wall quadrilaterals and the colours,
// chooses the perspective factor and sets the group's start position and
// velocity. Runs once after every load of the slots' shapes, because it
// rewrites the loaded outline in place.
void layoutScene();

// Draws a new random travel speed into speedJitter (1 to 4) and speed
// (speedJitter + travelStep), reseeding the generator from the millisecond
// clock first: two draws within the same millisecond give the same speed.
void drawTravelSpeed();
