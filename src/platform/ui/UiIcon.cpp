/*
 * Draws the interface's icons from filled shapes, strokes and arcs, without any texture. DrawIcon
 * wraps the painter, centre and half size in an IconSpace, and the chosen case lays out its shapes
 * in unit coordinates that the space turns into the painter's units. Later shapes cover earlier
 * ones, so the silhouette in the main colour comes first and the detail colour goes over it as
 * holes, windows or marks. Reordering the calls within an icon can therefore hide parts of it.
 */
#include "platform/ui/UiIcon.h"

#include <cmath>

#include "platform/ui/UiPainter.h"

namespace korvex {

namespace {

constexpr float kPi = 3.14159265358979f;

/// Maps the icon's own unit square (-1..1 on both axes) into the element.
struct IconSpace {
    UiPainter& painter;
    glm::vec2 center;
    float half;

    glm::vec2 P(float x, float y) const { return center + half * glm::vec2(x, y); }
    // Lengths take the scale but not the centre: radii, thicknesses and roundings go through here,
    // positions through P. With half 20, a radius of 0.3 becomes 6.
    float L(float length) const { return half * length; }
    void Rect(float x0, float y0, float x1, float y1, const glm::vec4& c, float rounding = 0.0f) const {
        painter.FillRect(P(x0, y0), P(x1, y1), c, L(rounding));
    }
    void Circle(float x, float y, float r, const glm::vec4& c) const { painter.FillCircle(P(x, y), L(r), c); }
    void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const glm::vec4& color) const {
        painter.FillTriangle(P(a.x, a.y), P(b.x, b.y), P(c.x, c.y), color);
    }
    void Line(float x0, float y0, float x1, float y1, float thickness, const glm::vec4& c) const {
        painter.Line(P(x0, y0), P(x1, y1), c, L(thickness));
    }
};

void Star(const IconSpace& s, const glm::vec4& color) {
    constexpr float kInner = 0.42f;
    glm::vec2 outer[5], inner[5];
    for (int i = 0; i < 5; ++i) {
        // Tips start at 90 degrees and step by 72; each notch follows its tip by 36. Tip 0 is at
        // 90, notch 0 at 126 and tip 1 at 162.
        const float angle = 0.5f * kPi + static_cast<float>(i) * 2.0f * kPi / 5.0f;
        const float between = angle + kPi / 5.0f;
        outer[i] = {std::cos(angle), std::sin(angle)};
        inner[i] = kInner * glm::vec2(std::cos(between), std::sin(between));
    }
    // Non-convex: a pentagon in the middle and one triangle per point.
    glm::vec2 pentagon[5];
    for (int i = 0; i < 5; ++i) pentagon[i] = s.P(inner[i].x, inner[i].y);
    s.painter.FillConvex(pentagon, 5, color);
    // Tip i stands between notches i - 1 and i. Adding 4 modulo 5 steps back by one without a
    // negative index: tip 0 uses notch 4 (at 54 degrees) and notch 0 (at 126).
    for (int i = 0; i < 5; ++i) s.Triangle(inner[(i + 4) % 5], outer[i], inner[i], color);
}

void Gear(const IconSpace& s, const glm::vec4& color, const glm::vec4& detail) {
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        const float angle = static_cast<float>(i) * 2.0f * kPi / kTeeth;
        // Each tooth is a spoke from the centre, 45 degrees from the next. The disc of radius 0.72
        // drawn afterwards covers the inner part and leaves about 0.23 standing out.
        s.Line(0.0f, 0.0f, 0.95f * std::cos(angle), 0.95f * std::sin(angle), 0.32f, color);
    }
    s.Circle(0, 0, 0.72f, color);
    s.Circle(0, 0, 0.3f, detail);
}

void Wheel(const IconSpace& s, float x, float y, float r, const glm::vec4& color, const glm::vec4& detail) {
    s.Circle(x, y, r, color);
    // The hub scales with the wheel: a radius of 0.26 gives a hub of about 0.12.
    s.Circle(x, y, r * 0.45f, detail);
}

void Car(const IconSpace& s, const glm::vec4& color, const glm::vec4& detail) {
    s.Rect(-0.95f, -0.38f, 0.95f, 0.12f, color, 0.14f);  // body
    // The cabin starts at 0.02, below the body's top at 0.12, so the two rounded shapes merge
    // without a gap.
    s.Rect(-0.50f, 0.02f, 0.42f, 0.55f, color, 0.16f);   // cabin
    s.Rect(-0.40f, 0.12f, -0.08f, 0.45f, detail, 0.06f);  // windows
    s.Rect(0.02f, 0.12f, 0.32f, 0.45f, detail, 0.06f);
    Wheel(s, -0.55f, -0.42f, 0.26f, color, detail);
    Wheel(s, 0.55f, -0.42f, 0.26f, color, detail);
}

void Motorbike(const IconSpace& s, const glm::vec4& color, const glm::vec4& detail) {
    constexpr float kFrame = 0.13f;
    // The forks end at the wheel centres, (-0.62, -0.42) and (0.62, -0.42), and the wheels drawn
    // last cover those ends. Moving a wheel means moving its fork's end too.
    s.Line(-0.62f, -0.42f, -0.12f, 0.08f, kFrame, color);  // rear fork up to the seat
    s.Line(-0.12f, 0.08f, 0.40f, 0.08f, kFrame, color);    // tank
    s.Line(0.40f, 0.08f, 0.62f, -0.42f, kFrame, color);    // front fork
    s.Line(-0.12f, 0.08f, 0.10f, -0.36f, kFrame, color);   // engine strut
    s.Rect(-0.50f, 0.06f, -0.02f, 0.22f, color, 0.06f);    // seat
    s.Line(0.40f, 0.08f, 0.50f, 0.46f, kFrame, color);     // handlebar stem
    s.Line(0.40f, 0.46f, 0.66f, 0.46f, kFrame, color);
    Wheel(s, -0.62f, -0.42f, 0.34f, color, detail);
    Wheel(s, 0.62f, -0.42f, 0.34f, color, detail);
}

void FlyingCar(const IconSpace& s, const glm::vec4& color, const glm::vec4& detail) {
    s.Circle(0.0f, 0.12f, 0.42f, color);                 // canopy
    s.Circle(0.05f, 0.16f, 0.26f, detail);               // its glass
    // Drawn after the canopy, the hull hides the lower part of the glass, which then shows from
    // 0.14 up to 0.42.
    s.Rect(-0.95f, -0.22f, 0.95f, 0.14f, color, 0.18f);  // hull
    s.Rect(-0.80f, -0.50f, -0.30f, -0.34f, color, 0.08f);  // hover pads
    s.Rect(0.30f, -0.50f, 0.80f, -0.34f, color, 0.08f);
    // The flames share their x with the middles of the pads: -0.80 to -0.30 is centred on -0.55.
    for (float x : {-0.55f, 0.55f}) s.Line(x, -0.62f, x, -0.90f, 0.10f, color);  // thrust
}

}  // namespace

// The shapes stay within about halfSize of the center on both axes. There is no default case, so a
// value without a case of its own draws nothing, just as None does.
void DrawIcon(UiPainter& painter, UiIcon icon, const glm::vec2& center, float halfSize,
              const glm::vec4& color, const glm::vec4& detail) {
    const IconSpace s{painter, center, halfSize};
    switch (icon) {
        case UiIcon::None:
            break;
        case UiIcon::Coin:
            s.Circle(0, 0, 1.0f, color);
            // IconSpace has no stroke helpers, so direct painter calls must map their points with
            // P and their lengths with L themselves.
            painter.StrokeCircle(s.P(0, 0), s.L(0.72f), detail, s.L(0.1f));
            s.Rect(-0.09f, -0.45f, 0.09f, 0.45f, detail, 0.05f);
            break;
        case UiIcon::Cash:
            s.Rect(-1.0f, -0.55f, 1.0f, 0.55f, color, 0.1f);
            painter.StrokeRect(s.P(-0.85f, -0.42f), s.P(0.85f, 0.42f), detail, s.L(0.05f), s.L(0.06f));
            s.Circle(0, 0, 0.28f, detail);
            break;
        case UiIcon::FuelCan:
            s.Rect(-0.7f, -0.95f, 0.6f, 0.55f, color, 0.15f);
            s.Triangle({0.25f, 0.55f}, {0.6f, 0.55f}, {0.75f, 0.95f}, color);
            s.Rect(-0.55f, 0.62f, -0.05f, 0.8f, color, 0.06f);
            s.Line(-0.45f, -0.7f, 0.35f, 0.3f, 0.12f, detail);
            s.Line(-0.45f, 0.3f, 0.35f, -0.7f, 0.12f, detail);
            break;
        case UiIcon::Skull:
            s.Circle(0, 0.15f, 0.78f, color);
            s.Rect(-0.45f, -0.9f, 0.45f, -0.3f, color, 0.12f);
            s.Circle(-0.3f, 0.1f, 0.2f, detail);
            s.Circle(0.3f, 0.1f, 0.2f, detail);
            s.Triangle({-0.1f, -0.25f}, {0.1f, -0.25f}, {0.0f, -0.05f}, detail);
            // The two lines split the jaw, 0.9 wide, into three teeth of 0.3 each.
            s.Line(-0.15f, -0.9f, -0.15f, -0.6f, 0.06f, detail);
            s.Line(0.15f, -0.9f, 0.15f, -0.6f, 0.06f, detail);
            break;
        case UiIcon::Lock:
            // The half circle ends at (-0.42, 0.2) and (0.42, 0.2), where the two legs of the same
            // thickness carry on. They run down to 0.05, below the body's top at 0.15, so the body
            // drawn next hides their ends.
            painter.StrokeArc(s.P(0, 0.2f), s.L(0.42f), 0.0f, kPi, color, s.L(0.18f));
            s.Line(-0.42f, 0.2f, -0.42f, 0.05f, 0.18f, color);
            s.Line(0.42f, 0.2f, 0.42f, 0.05f, 0.18f, color);
            s.Rect(-0.7f, -0.95f, 0.7f, 0.15f, color, 0.12f);
            s.Circle(0, -0.3f, 0.15f, detail);
            s.Rect(-0.06f, -0.65f, 0.06f, -0.3f, detail);
            break;
        case UiIcon::Arrow:
            s.Rect(-0.9f, -0.2f, 0.2f, 0.2f, color);
            // The head begins at 0.1 while the shaft runs to 0.2, so no seam shows between them.
            s.Triangle({0.1f, 0.6f}, {0.95f, 0.0f}, {0.1f, -0.6f}, color);
            break;
        case UiIcon::Star:
            Star(s, color);
            break;
        case UiIcon::Home:
            s.Triangle({-0.95f, 0.1f}, {0.0f, 0.95f}, {0.95f, 0.1f}, color);
            // The walls rise to 0.15, past the eaves at 0.1. The roof is still about 0.89 wide on
            // each side there, so the wall corners at 0.65 stay inside it.
            s.Rect(-0.65f, -0.9f, 0.65f, 0.15f, color);
            s.Rect(-0.2f, -0.9f, 0.2f, -0.3f, detail);
            break;
        case UiIcon::Play:
            // The bounds are centred on x = 0.125, which puts the centroid at -0.1. Centring the
            // bounds on 0 would put it at -0.225, and the triangle would look pushed to the left.
            s.Triangle({-0.55f, 0.75f}, {0.8f, 0.0f}, {-0.55f, -0.75f}, color);
            break;
        case UiIcon::Check:
            s.Line(-0.75f, 0.0f, -0.2f, -0.55f, 0.25f, color);
            // Both strokes meet at (-0.2, -0.55); move that corner in both calls or the tick
            // breaks apart.
            s.Line(-0.2f, -0.55f, 0.8f, 0.6f, 0.25f, color);
            break;
        case UiIcon::Cross:
            s.Line(-0.7f, -0.7f, 0.7f, 0.7f, 0.25f, color);
            s.Line(-0.7f, 0.7f, 0.7f, -0.7f, 0.25f, color);
            break;
        case UiIcon::Plus:
            s.Rect(-0.8f, -0.14f, 0.8f, 0.14f, color);
            s.Rect(-0.14f, -0.8f, 0.14f, 0.8f, color);
            break;
        case UiIcon::Gear:
            Gear(s, color, detail);
            break;
        case UiIcon::Car:
            Car(s, color, detail);
            break;
        case UiIcon::Motorbike:
            Motorbike(s, color, detail);
            break;
        case UiIcon::FlyingCar:
            FlyingCar(s, color, detail);
            break;
    }
}

}  // namespace korvex
