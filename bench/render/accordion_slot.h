// A hand-built slot of 45 side faces that all face the viewer and none of
// which is a hull face: cards folded like an accordion, each overlapping many
// others on the screen at alternating depths, the hardest ordering a slot can
// ask for.
#pragma once

// Fills slot 1 of the scene; returns the number of facing faces.
int buildAccordionSlot();
