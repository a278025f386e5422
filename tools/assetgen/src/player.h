#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace assetgen {

// The swordsman as a skeleton. Angles are in radians from straight down, positive towards the way he
// faces (right); every segment's angle is absolute, not relative to its parent.
struct Pose {
    float hipX = 30, hipY = 42.5f;
    float lean = 0.05f;  // torso, from vertical, positive = forward
    float nearThigh = 0, nearShin = 0, farThigh = 0, farShin = 0;
    float nearUpperArm = 0, nearForearm = 0, farUpperArm = 0, farForearm = 0;
    float sword = 2.2f;                // blade direction, held in the near hand
    float trailFrom = 0, trailTo = 0;  // swing trail: blade angles swept, none when equal
    bool trailFading = false;
    bool eyesClosed = false;
    float scarfLift = 0;  // 0 hangs, 1 streams straight back
    float scarfWave = 0;  // phase of the scarf's ripple
};

// Draws a pose facing right into a picture of 64 * scale pixels square, outlined, with clear
// pixels around the figure.
Canvas drawSwordsman(const Pose& pose, int scale = 1);

// One picture file of the player character.
struct PlayerFrame {
    std::string name;  // e.g. "zero_0_2"
    Canvas picture;
};

// All 48 frames: right-facing series drawn from poses, left-facing series their mirror images.
std::vector<PlayerFrame> drawPlayerFrames();

// Poses by animation, facing right.
Pose standingPose(int frame);   // 0 or 1 (breathing in, eyes closed)
Pose runningPose(float phase);  // 0..1, one full stride of both legs
Pose jumpingPose(int frame);    // 0 crouch, 1 rise, 2 peak, 3 fall, 4 land
Pose attackingPose(int frame);  // 0 wind-up, 1 swing, 2 follow-through

// The phase of running picture n (2..15). The running state shows 2..10 and 13..15, so those twelve are
// evenly spaced over the stride; 11 and 12, registered but never shown, lie between 10 and 13.
float runningPhase(int n);

}  // namespace assetgen
