#include "viewer/render/projection.h"

#include "viewer/render/layout_arithmetic.h"
#include "viewer/render/layout_slots.h"
#include "viewer/render/sine_cosine.h"
#include "viewer/render/truncate.h"

namespace {

constexpr double radiansPerDegree = 0.017453294444444444;

// What stays the same for every point of one projection.
struct ProjectionFrame {
    double cosAngle;
    double sinAngle;
    double halfDepth; // H, half the depth of the extrusion in pixels
    bool tilted;
    double cosTilt;
    double sinTilt;
};

// The tilt grows with the group's distance from the middle of the client
// area, to viewTilt × 10 degrees at its edges. A client area of no height has
// no middle to measure from: the group is seen without tilt, rather than
// from the angle a division by zero would give.
void setTilt(ProjectionFrame& frame) {
    frame.tilted = settings.viewTilt != 0 && scene.clientHeight != 0;
    if (!frame.tilted) {
        return;
    }
    const int32_t fromMiddle = wrappingSubtract(scene.centreY, scene.clientHeight / 2);
    const double degrees = (settings.viewTilt * 10.0 * fromMiddle) / (scene.clientHeight * 0.5);
    const SineCosine tilt = sineCosineOf(degrees * radiansPerDegree);
    frame.cosTilt = tilt.cosine;
    frame.sinTilt = tilt.sine;
}

ProjectionFrame projectionFrame() {
    ProjectionFrame frame;
    const SineCosine turn = sineCosineOf(scene.angle * radiansPerDegree);
    frame.cosAngle = turn.cosine;
    frame.sinAngle = turn.sine;
    frame.halfDepth = wrappingMultiply(settings.thickness, settings.verticalSize);
    setTilt(frame);
    return frame;
}

// Projected point j of the slot: the front copy of outline point j for j up
// to n, the back copy of point j - n above. A divisor D of zero (a depth of
// exactly -1 / perspectiveFactor) leaves infinite or NaN doubles, and their
// screen coordinates saturate (NaN gives 0); a negative D, a point behind the
// eye, is divided as it is.
void projectPoint(const ProjectionFrame& frame, int slot, int n, int j) {
    const bool front = j <= n;
    const int k = front ? j : j - n;
    const double Z = front ? -frame.halfDepth : frame.halfDepth;
    double X = scene.outlineX[slot][k];
    const double Y = scene.outlineY[slot][k];
    const bool ownAxis = settings.ownAxisSpin != 0;
    if (ownAxis) {
        X = X - scene.slotOffsetX[slot];
    }
    const double Xr = X * frame.cosAngle - Z * frame.sinAngle;
    const double Zr = X * frame.sinAngle + Z * frame.cosAngle;
    double Yt = Y;
    double Zt = Zr;
    if (frame.tilted) {
        Yt = Y * frame.cosTilt + Zr * frame.sinTilt;
        Zt = Zr * frame.cosTilt - Y * frame.sinTilt;
    }
    const double D = 1.0 + Zt * scene.perspectiveFactor;
    double Xp = Xr / D;
    const double Yp = Yt / D;
    const double Zp = Zt / D;
    // Each character turns about its own axis; its offset is added back after
    // the division, so the perspective does not scale it.
    if (ownAxis) {
        Xp = Xp + scene.slotOffsetX[slot];
    }
    scene.projX[slot][j] = Xp;
    scene.projY[slot][j] = Yp;
    scene.projZ[slot][j] = Zp;
    scene.screenX[slot][j] = truncateToInt32(Xp);
    scene.screenY[slot][j] = truncateToInt32(Yp);
}

} // namespace

void projectSlots() {
    const ProjectionFrame frame = projectionFrame();
    const int slots = activeSlotCount();
    for (int s = 1; s <= slots; ++s) {
        const int n = usablePointCount(s);
        for (int j = 1; j <= 2 * n; ++j) {
            projectPoint(frame, s, n, j);
        }
    }
}
