/*
 * Turns an animation and a frame number, or a stride phase, into the joint angles of the
 * swordsman. Each function starts from a default Pose, sets the fields its animation needs and
 * returns it by value, so no state passes between calls and a field left unset keeps its default,
 * such as a trail with equal ends, which draws nothing. Running is computed from sine curves,
 * while the other animations are hand-set tables. Rows count downwards, so a larger hipY means a
 * lower body.
 */
#include <algorithm>
#include <cmath>

#include "angles.h"
#include "player.h"

namespace assetgen {

// Frame 1 is the base pose with a few fields changed, so an edit to the legs above the test
// reaches both frames. Any frame other than 1 gives the base pose.
Pose standingPose(int frame) {
    Pose p;
    p.hipX = 30;
    p.hipY = 43;
    p.lean = 0.04f;
    p.nearThigh = 0.22f;
    p.nearShin = 0.02f;
    p.farThigh = -0.2f;
    p.farShin = -0.26f;
    p.nearUpperArm = 0.35f;
    p.nearForearm = 1.25f;
    p.farUpperArm = -0.15f;
    p.farForearm = 0.25f;
    p.sword = 2.25f;
    p.scarfLift = 0.15f;
    if (frame == 1) {
        // Breathing out: shoulders and sword sink a little, the eyes close.
        p.hipY += 1;
        p.lean = 0.08f;
        p.nearUpperArm = 0.3f;
        p.nearForearm = 1.15f;
        p.sword = 2.1f;
        p.eyesClosed = true;
        p.scarfWave = 1.5f;
    }
    return p;
}

// The table is indexed by n - 2, so n must stay within 2..15; nothing checks it. Picture 10 gives
// 8/12, 11 gives 8.33/12 and 13 gives 9/12, which keeps the shown pictures one twelfth apart.
float runningPhase(int n) {
    static const float kSteps[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 8 + 1 / 3.0f, 8 + 2 / 3.0f, 9, 10, 11};
    return kSteps[n - 2] / 12.0f;
}

Pose runningPose(float phase) {
    const float t = 2 * kPi * phase;
    const float s = std::sin(t);
    Pose p;
    p.hipX = 30;
    p.lean = 0.3f;
    // The body is lowest when the legs are furthest apart, as the front foot lands.
    p.hipY = 42.2f + 3.0f * std::abs(s);
    // At phase 0 the near leg has cos = 1, so its thigh is 0.1 and its shin 0.1 - 1.6 = -1.5,
    // fully folded. The far leg, half a turn later, has cos = -1, clamped to 0, and its shin is
    // -0.15, nearly straight. Without the clamp, squaring would fold the knee on the backward
    // swing too.
    auto leg = [](float angle, float swing, float& thigh, float& shin) {
        thigh = 0.1f + 0.78f * std::sin(angle);
        // The knee folds while the leg swings forwards, and straightens under the body.
        const float forward = std::max(0.0f, std::cos(angle));
        shin = thigh - (0.25f + 1.35f * forward * forward) * swing;
    };
    leg(t, 1, p.nearThigh, p.nearShin);
    leg(t + kPi, 1, p.farThigh, p.farShin);
    // Arms swing against the legs; the sword streams out behind.
    p.nearUpperArm = 0.15f - 0.55f * s;
    // Angles are absolute, so adding a constant to the upper arm keeps the elbow's bend fixed
    // while the arm swings.
    p.nearForearm = p.nearUpperArm + 1.0f;
    p.farUpperArm = 0.25f + 0.6f * s;
    p.farForearm = p.farUpperArm + 1.4f;
    p.sword = -1.45f + 0.12f * s;
    p.scarfLift = 0.9f;
    p.scarfWave = t;
    return p;
}

Pose jumpingPose(int frame) {
    Pose p;
    p.hipX = 30;
    switch (frame) {
        case 0:  // crouch
            p.hipY = 48.5f;
            p.lean = 0.45f;
            p.nearThigh = 1.2f, p.nearShin = -0.45f;
            p.farThigh = 0.85f, p.farShin = -0.8f;
            p.nearUpperArm = -0.75f, p.nearForearm = -0.3f;
            p.farUpperArm = -0.9f, p.farForearm = -0.5f;
            p.sword = -1.9f;
            p.scarfLift = 0.3f;
            break;
        case 1:  // rise
            p.hipY = 39;
            p.lean = 0.12f;
            p.nearThigh = 0.05f, p.nearShin = -0.3f;
            p.farThigh = -0.35f, p.farShin = -0.65f;
            p.nearUpperArm = 2.5f, p.nearForearm = 2.8f;
            p.farUpperArm = 2.1f, p.farForearm = 2.5f;
            p.sword = 3.05f;
            p.scarfLift = 0.2f;
            p.scarfWave = 2;
            break;
        case 2:  // peak, knees tucked
            p.hipY = 38;
            p.lean = 0.25f;
            p.nearThigh = 1.35f, p.nearShin = -0.15f;
            p.farThigh = 1.0f, p.farShin = -0.55f;
            p.nearUpperArm = 1.2f, p.nearForearm = 1.7f;
            p.farUpperArm = 0.6f, p.farForearm = 1.5f;
            p.sword = 2.05f;
            p.scarfLift = 0.6f;
            p.scarfWave = 3;
            break;
        case 3:  // fall, legs reaching for the ground
            p.hipY = 40;
            p.lean = 0.08f;
            p.nearThigh = 0.4f, p.nearShin = 0.12f;
            p.farThigh = -0.2f, p.farShin = -0.1f;
            p.nearUpperArm = 1.9f, p.nearForearm = 2.3f;
            p.farUpperArm = 2.3f, p.farForearm = 2.7f;
            p.sword = 2.6f;
            p.scarfLift = -0.3f;  // blown upwards
            p.scarfWave = 4;
            break;
        // Takes frame 4 and also any number outside 0..3.
        default:  // land
            p.hipY = 47;
            p.lean = 0.35f;
            p.nearThigh = 1.0f, p.nearShin = -0.4f;
            p.farThigh = 0.7f, p.farShin = -0.6f;
            p.nearUpperArm = 0.85f, p.nearForearm = 1.45f;
            p.farUpperArm = -0.45f, p.farForearm = 0.15f;
            p.sword = 1.9f;
            p.scarfLift = 0.1f;
            p.scarfWave = 5;
            break;
    }
    return p;
}

Pose attackingPose(int frame) {
    Pose p;
    switch (frame) {
        case 0:  // wind-up: sword high behind the head
            p.hipX = 28;
            p.hipY = 43.5f;
            p.lean = -0.08f;
            p.nearThigh = 0.5f, p.nearShin = 0.2f;
            p.farThigh = -0.35f, p.farShin = -0.5f;
            // The two angles look far apart but -2.75 is the same direction as 3.53, so the elbow
            // bends by only about 0.53.
            p.nearUpperArm = -2.75f, p.nearForearm = 3.0f;
            p.farUpperArm = 0.5f, p.farForearm = 1.2f;
            p.sword = -2.35f;
            p.scarfLift = 0.3f;
            break;
        case 1:  // the cut, straight out in front
            p.hipX = 26;
            p.hipY = 44.5f;
            p.lean = 0.32f;
            p.nearThigh = 0.75f, p.nearShin = 0.35f;
            p.farThigh = -0.5f, p.farShin = -0.7f;
            p.nearUpperArm = 1.5f, p.nearForearm = 1.6f;
            p.farUpperArm = -0.6f, p.farForearm = -0.2f;
            p.sword = 1.57f;
            // Written as 3.3, just past straight up, rather than the equal direction -2.98, so
            // that the sweep down to 1.57 passes over the head and not below the feet. The trail
            // ends at the blade's own angle; change both together.
            p.trailFrom = 3.3f;
            p.trailTo = 1.57f;
            p.scarfLift = 0.8f;
            p.scarfWave = 1;
            break;
        default:  // follow-through, blade low in front
            p.hipX = 27;
            p.hipY = 45.5f;
            p.lean = 0.38f;
            p.nearThigh = 0.8f, p.nearShin = 0.35f;
            p.farThigh = -0.5f, p.farShin = -0.7f;
            p.nearUpperArm = 0.95f, p.nearForearm = 0.75f;
            p.farUpperArm = -0.7f, p.farForearm = -0.35f;
            p.sword = 0.55f;
            p.trailFrom = 1.9f;
            p.trailTo = 0.55f;
            p.trailFading = true;
            p.scarfLift = 0.6f;
            p.scarfWave = 2;
            break;
    }
    return p;
}

}  // namespace assetgen
