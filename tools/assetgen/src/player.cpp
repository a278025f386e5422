/*
 * Draws the player as a jointed figure from a Pose of angles and offsets, and turns the game's
 * poses into named frames for both directions. drawSwordsman works out the joints from the hip
 * upwards, paints body parts from back to front on an enlarged canvas, then reduces it and adds a
 * dark outline. Coordinates are in frame pixels of a 64 x 64 picture with y pointing down, and
 * FigurePainter multiplies them up to canvas pixels. Limb angles are measured from straight down,
 * with positive angles turning forwards, to the right.
 */
#include "player.h"

#include <cmath>

#include "angles.h"
#include "painter.h"
#include "palette.h"

namespace assetgen {
namespace {

constexpr int kSupersample = 4;

// Body measures in frame pixels: a small figure, about 46 pixels from boot to crown.
constexpr float kTorso = 12.5f, kShoulder = 10.5f, kThigh = 9.5f, kShin = 9.5f;
// Arm and blade lengths also set the outer radius of the swing trail in drawSwordsman.
constexpr float kUpperArm = 6.5f, kForearm = 6.0f, kBlade = 17.0f;

constexpr Rgba kTunic{184, 40, 54, 255};
constexpr Rgba kTrim{242, 196, 84, 255};
constexpr Rgba kTrousers{50, 58, 108, 255};
constexpr Rgba kBoots{98, 62, 44, 255};
constexpr Rgba kLeather{150, 104, 70, 255};
constexpr Rgba kSkin{248, 208, 172, 255};
constexpr Rgba kHair{112, 62, 38, 255};
constexpr Rgba kScarf{250, 204, 72, 255};
constexpr Rgba kSteel{214, 228, 244, 255};
constexpr Rgba kSteelEdge{255, 255, 255, 255};
constexpr Rgba kTrail{150, 214, 255, 255};

struct Vec {
    float x, y;
};
Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
Vec operator*(Vec a, float f) {
    return {a.x * f, a.y * f};
}
// Sine goes to x and cosine to y, so angle 0 points down and pi / 2 points right: along(pi / 2,
// 10) is about (10, 0).
Vec along(float angle, float length) {
    return {std::sin(angle) * length, std::cos(angle) * length};
}

// Takes positions and radii in frame pixels and scales them by the unit; angles pass through
// unscaled. It holds a painter that refers to the canvas, so the canvas must outlive it.
class FigurePainter {
public:
    FigurePainter(Canvas& canvas, float unit) : painter_(canvas), unit_(unit) {}

    void limb(Vec a, Vec b, float ra, float rb, Rgba c) {
        painter_.capsule(a.x * unit_, a.y * unit_, b.x * unit_, b.y * unit_, ra * unit_, rb * unit_, flat(c));
    }
    void disc(Vec c, float r, Rgba colour) {
        painter_.circle(c.x * unit_, c.y * unit_, r * unit_, flat(colour));
    }
    void oval(Vec c, float rx, float ry, float angle, Rgba colour) {
        painter_.ellipse(c.x * unit_, c.y * unit_, rx * unit_, ry * unit_, angle, flat(colour));
    }
    void shape(const std::vector<Vec>& points, Rgba colour) {
        std::vector<Point> scaled;
        for (Vec v : points) scaled.push_back({v.x * unit_, v.y * unit_});
        painter_.polygon(scaled, flat(colour));
    }
    // The crescent a blade sweeps between two angles around a pivot; widest at the blade's present angle.
    void trail(Vec pivot, float from, float to, float inner, float outer, bool fading) {
        // The sweep may run either way, so the angles are sorted for the range test, while `to`
        // stays the blade's end for the fading width. The two must differ, or the division by hi -
        // lo below has no meaning; the caller checks this.
        const float lo = std::min(from, to), hi = std::max(from, to);
        const float u = unit_;
        const float px = pivot.x * u, py = pivot.y * u;
        painter_.fill(
            px - outer * u, py - outer * u, px + outer * u, py + outer * u,
            [=](float x, float y) {
                // The swapped arguments give the angle convention of along(). atan2 stays within
                // -pi to pi, so a sweep across straight up needs a full turn added: with lo 2 and
                // hi 4, a point at -2.5 becomes 3.78 and counts as inside. Only one turn is added,
                // so lo must not lie below -pi.
                float a = std::atan2(x - px, y - py);
                if (a < lo) a += 2 * kPi;
                if (a > hi) return false;
                const float age = std::abs(a - to) / (hi - lo);  // 0 at the blade, 1 at the start
                const float r = std::hypot(x - px, y - py) / u;
                // The inner radius grows to meet the outer one as age rises. With radii 13 and 31
                // the band is 18 wide at the blade, 4.5 at half the sweep and nothing at its
                // start.
                const float in = outer - (outer - inner) * (1 - age) * (1 - age);
                if (r > outer || r < in) return false;
                // The finished picture has no partial alpha, so fading is done by leaving out
                // alternate cells, a checkerboard of one frame pixel per cell.
                if (fading && (static_cast<int>(x / u) + static_cast<int>(y / u)) % 2) return false;
                return true;
            },
            flat(kTrail));
    }

private:
    Painter painter_;
    float unit_;
};

// Both angles are measured from straight down; the shin's is not relative to the thigh, so bending
// the knee means changing `shin` alone. `tone` darkens the leg on the far side.
void drawLeg(FigurePainter& f, Vec hip, float thigh, float shin, float tone) {
    const Vec knee = hip + along(thigh, kThigh);
    const Vec ankle = knee + along(shin, kShin);
    f.limb(hip, knee, 2.9f, 2.5f, shade(kTrousers, tone));
    f.limb(knee, ankle, 2.4f, 2.1f, shade(kTrousers, tone));
    // The boot points forwards, square to the shin.
    const Vec toe = ankle + Vec{std::cos(shin), -std::sin(shin)} * 3.4f;
    const Vec heel = ankle + Vec{std::cos(shin), -std::sin(shin)} * -0.8f;
    f.limb(heel, toe, 2.1f, 1.9f, shade(kBoots, tone));
    // The boot's shaft reaches 2.6 pixels back up the shin and is drawn last to cover the trouser
    // leg.
    f.limb(ankle + along(shin, -2.6f), ankle, 2.3f, 2.2f, shade(kBoots, tone));
}

// Joints follow the same rule as in drawLeg. `hand` may be null; otherwise it receives the wrist
// position.
void drawArm(FigurePainter& f, Vec shoulder, float upper, float fore, float tone, Vec* hand) {
    const Vec elbow = shoulder + along(upper, kUpperArm);
    const Vec wrist = elbow + along(fore, kForearm);
    f.limb(shoulder, elbow, 2.3f, 2.0f, shade(kTunic, tone));
    f.limb(elbow, wrist, 1.9f, 1.7f, shade(kLeather, tone));
    f.disc(wrist, 2.0f, shade(kSkin, tone));
    if (hand) *hand = wrist;
}

void drawSword(FigurePainter& f, Vec hand, float angle) {
    // At right angles to the blade: for angle 0 the blade points down and this points right.
    const Vec across{std::cos(angle), -std::sin(angle)};
    f.limb(hand + along(angle, -3.2f), hand + along(angle, 1.6f), 1.0f, 1.0f, kBoots);
    f.disc(hand + along(angle, -3.6f), 1.3f, kTrim);
    const Vec guard = hand + along(angle, 2.0f);
    f.limb(guard + across * -3.0f, guard + across * 3.0f, 1.0f, 1.0f, kTrim);
    const Vec tip = guard + along(angle, kBlade);
    // A dark edge keeps the blade readable over snow and over its own swing trail.
    f.limb(guard + along(angle, 0.4f), tip + along(angle, 0.5f), 2.0f, 0.9f, palette::kInk);
    f.limb(guard + along(angle, 0.8f), tip, 1.35f, 0.45f, kSteel);
    f.limb(guard + along(angle, 1.5f) + across * -0.45f, tip + across * -0.2f, 0.35f, 0.2f, kSteelEdge);
}

// Offsets are from the head's centre with the face towards positive x. The skin covers the front
// of the hair, so fringe and headband have to follow it.
void drawHead(FigurePainter& f, Vec centre, bool eyesClosed) {
    f.disc(centre + Vec{-1.1f, -0.9f}, 6.4f, kHair);
    f.oval(centre + Vec{1.5f, 1.0f}, 4.8f, 4.9f, 0, kSkin);
    f.limb(centre + Vec{-0.2f, -4.6f}, centre + Vec{4.6f, -3.2f}, 1.6f, 1.1f, kHair);   // fringe
    f.limb(centre + Vec{-5.6f, -2.0f}, centre + Vec{5.4f, -2.6f}, 1.0f, 1.0f, kScarf);  // headband
    if (eyesClosed) {
        f.limb(centre + Vec{2.4f, 0.4f}, centre + Vec{4.2f, 0.4f}, 0.45f, 0.45f, palette::kInk);
    } else {
        f.oval(centre + Vec{3.4f, 0.1f}, 0.75f, 1.35f, 0, palette::kInk);
    }
    f.disc(centre + Vec{5.6f, 2.2f}, 0.9f, shade(kSkin, 0.9f));  // nose
}

void drawScarf(FigurePainter& f, Vec neck, float lift, float wave) {
    Vec p = neck + Vec{-1.5f, 0.5f};
    // Angles behind the figure: lift 0 lets the scarf hang slightly backwards, lift 1 streams it
    // back and a little upwards, at about -1.72.
    const float hanging = -0.55f, streaming = -kPi / 2 - 0.15f;
    float radius = 2.0f;
    for (int i = 0; i < 4; ++i) {
        // The sine adds a ripple of at most 0.3 radians, shifted by 1.3 from one segment to the
        // next so that the scarf bends instead of swinging stiffly.
        const float angle = hanging + (streaming - hanging) * lift + 0.3f * std::sin(wave + i * 1.3f);
        const Vec q = p + along(angle, 3.6f);
        f.limb(p, q, radius, radius - 0.3f, i % 2 ? shade(kScarf, 0.88f) : kScarf);
        p = q;
        radius -= 0.3f;
    }
}

}  // namespace

Canvas drawSwordsman(const Pose& pose, int scale) {
    // Canvas pixels per frame pixel: scale 2 gives 8, a 512-pixel canvas and a 128-pixel result.
    const float unit = static_cast<float>(kSupersample * scale);
    Canvas big(64 * kSupersample * scale, 64 * kSupersample * scale);
    FigurePainter f(big, unit);

    const Vec hip{pose.hipX, pose.hipY};
    // Points from hip to neck. With no lean it is (0, -1); a positive lean tips the body forwards.
    const Vec up{std::sin(pose.lean), -std::cos(pose.lean)};
    const Vec shoulder = hip + up * kShoulder;
    const Vec neck = hip + up * kTorso;
    // The head tilts by half the body's lean.
    const Vec head = neck + Vec{std::sin(pose.lean * 0.5f), -std::cos(pose.lean * 0.5f)} * 5.8f;

    if (pose.trailFrom != pose.trailTo)
        f.trail(shoulder, pose.trailFrom, pose.trailTo, 13, kUpperArm + kForearm + kBlade + 1.5f,
                pose.trailFading);
    drawScarf(f, neck, pose.scarfLift, pose.scarfWave);
    // The far arm and leg are darker and come before the tunic, which covers where they join the
    // body.
    drawArm(f, shoulder + Vec{-0.6f, 0.3f}, pose.farUpperArm, pose.farForearm, 0.72f, nullptr);
    drawLeg(f, hip + Vec{-0.8f, 0}, pose.farThigh, pose.farShin, 0.72f);

    // Tunic: body, skirt to mid-thigh, belt and the strap of the scabbard.
    f.limb(hip + up * 1.0f, neck + up * -1.0f, 4.7f, 4.3f, kTunic);
    const Vec side{std::cos(pose.lean), std::sin(pose.lean)};
    f.shape({hip + side * -4.6f + up * 1.5f, hip + side * 4.6f + up * 1.5f, hip + side * 6.0f + up * -5.0f,
             hip + side * -5.6f + up * -5.0f},
            kTunic);
    f.limb(hip + side * -4.5f + up * 1.2f, hip + side * 4.5f + up * 1.2f, 0.9f, 0.9f, kTrim);
    f.limb(hip + side * -3.5f + up * 2.0f, neck + side * 2.8f + up * -1.5f, 0.6f, 0.6f, kBoots);

    drawLeg(f, hip + Vec{0.8f, 0}, pose.nearThigh, pose.nearShin, 1.0f);
    f.disc(neck + up * -0.5f, 2.7f, kScarf);  // scarf knot at the throat
    drawHead(f, head, pose.eyesClosed);

    Vec hand{};
    const Vec nearShoulder = shoulder + Vec{0.6f, 0};
    {
        // The sword goes under the hand that holds it.
        const Vec elbow = nearShoulder + along(pose.nearUpperArm, kUpperArm);
        // Repeats drawArm's elbow and wrist sums, because the sword is painted before the arm that
        // would supply them. Both places must change together or the sword leaves the hand.
        const Vec wrist = elbow + along(pose.nearForearm, kForearm);
        drawSword(f, wrist, pose.sword);
    }
    drawArm(f, nearShoulder, pose.nearUpperArm, pose.nearForearm, 1.0f, &hand);

    Canvas picture = big.reduced(kSupersample);
    // Alpha must be all or nothing before the outline is added, since the outline follows opaque
    // regions. Repeating it `scale` times keeps its thickness in proportion to the figure.
    picture.binarizeAlpha();
    for (int i = 0; i < scale; ++i) picture.outline(palette::kInk);
    return picture;
}

std::vector<PlayerFrame> drawPlayerFrames() {
    std::vector<PlayerFrame> frames;
    // Adds a pose twice, mirrored for the left-facing series and as drawn for the other. The
    // mirrored copy is taken first because the second push moves the canvas away.
    auto add = [&frames](int series, int mirrorSeries, int index, const Pose& pose) {
        Canvas right = drawSwordsman(pose);
        const std::string suffix = "_" + std::to_string(index);
        frames.push_back({"zero_" + std::to_string(mirrorSeries) + suffix, right.mirrored()});
        frames.push_back({"zero_" + std::to_string(series) + suffix, std::move(right)});
    };
    for (int i = 0; i < 2; ++i) add(3, 5, i, standingPose(i));
    // The index is part of the file name and starts at 2 here; the ranges in these four loops must
    // agree with the catalogue's name list, which selects frames by name.
    for (int i = 2; i <= 15; ++i) add(0, 4, i, runningPose(runningPhase(i)));
    for (int i = 0; i < 5; ++i) add(2, 9, i, jumpingPose(i));
    for (int i = 0; i < 3; ++i) add(1, 7, i, attackingPose(i));
    return frames;
}

}  // namespace assetgen
