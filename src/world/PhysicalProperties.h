#pragma once

// Position (top-left corner, y growing downwards), velocity in pixels per sprite update, and acceleration.
struct PhysicalProperties {
    static constexpr float maxSpeed = 100.0f;

    // Both setters keep the velocity within -100 .. 100.
    void setVelocityX(float v) { velocityX = clampSpeed(v); }
    void setVelocityY(float v) { velocityY = clampSpeed(v); }

    float x = 0;
    float y = 0;
    float z = 0;
    float velocityX = 0;
    float velocityY = 0;
    float accelerationX = 0;
    float accelerationY = 0;

private:
    static float clampSpeed(float v) { return v > maxSpeed ? maxSpeed : (v < -maxSpeed ? -maxSpeed : v); }
};

// The rectangle used for collisions.
struct BoundingBox {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};
