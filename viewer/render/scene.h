// The renderer's one global record: the scalar animation state and the
// per-slot geometry that the shape loader, the layout, the projection, the
// painters and the frame tick share. Slots are numbered 1 to 9, outline points
// 1 to 45, contours 1 to 13 and projected points 1 to 90; index 0 of each of
// these dimensions is not used.
#pragma once

#include "platform/win32.h"

#include <cstdint>

constexpr int maxSlots = 9;
constexpr int maxPoints = 45;
constexpr int maxContours = 13;
constexpr int maxProjected = 2 * maxPoints;

// The side wall between outline point k and its successor.
struct WallQuad {
    int32_t holeFlag; // 0: the point's contour is an outer figure; 1: a hole
    int32_t quad[4];  // corners 1 to 4: projected point numbers in drawing order
};

struct RgbColour {
    int32_t red;
    int32_t green;
    int32_t blue;
};

struct Scene {
    // Scalar animation state.
    int32_t angle;
    int32_t currentSlot;
    int32_t centreX;
    int32_t centreY;
    int32_t velocityX;
    int32_t velocityY;
    int32_t speed;
    int32_t speedJitter;
    int32_t minX;
    int32_t maxX;
    int32_t minY;
    int32_t maxY;
    int32_t boxLeft;
    int32_t boxTop;
    int32_t boxRight;
    int32_t boxBottom;
    int32_t lastMoveX;
    int32_t lastMoveY;
    int32_t clientWidth;
    int32_t clientHeight;
    double perspectiveFactor;

    // Window surfaces and the snapshot's alignment.
    HDC windowDC;
    HDC snapshotDC;
    HBITMAP snapshotBitmap;
    int32_t menuBarAdjust;
    int32_t frameAdjust;

    // Per-slot shape data as loaded from the shape records.
    int32_t pointCount[maxSlots + 1];
    int32_t shapeHeader[maxSlots + 1][6]; // [1..4] outer figures' first points, [5] contours
    int32_t contourFirst[maxSlots + 1][maxContours + 1];
    int32_t contourLast[maxSlots + 1][maxContours + 1];
    int32_t outlineX[maxSlots + 1][maxPoints + 1];
    int32_t outlineY[maxSlots + 1][maxPoints + 1];

    // Per-slot tables derived by the layout.
    int32_t slotOffsetX[maxSlots + 1];
    int32_t windingFlag[maxSlots + 1];
    WallQuad wallQuads[maxSlots + 1][maxPoints + 1];
    int32_t hullEdge[maxSlots + 1][maxPoints + 1];
    RgbColour frontColour[maxSlots + 1];
    RgbColour wallColour[maxSlots + 1];
    RgbColour backColour[maxSlots + 1];

    // Per-frame tables.
    int32_t faceVisible[maxSlots + 1][2]; // [0] front cap, [1] back cap
    int32_t screenX[maxSlots + 1][maxProjected + 1];
    int32_t screenY[maxSlots + 1][maxProjected + 1];
    double projX[maxSlots + 1][maxProjected + 1];
    double projY[maxSlots + 1][maxProjected + 1];
    double projZ[maxSlots + 1][maxProjected + 1];
};

extern Scene scene;

inline int32_t& contourCount(int s) {
    return scene.shapeHeader[s][5];
}
inline int32_t& outerStart(int s, int figure) {
    return scene.shapeHeader[s][figure];
}
