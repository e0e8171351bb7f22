// Host API: a colour with red, green, blue and alpha in single precision.
#pragma once

class MColor {
public:
    enum MColorType { kRGB = 0, kHSV, kCMY };

    MColor() = default;
    MColor(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    // The colour's components in another model. HSV: hue in degrees
    // [0, 360), saturation and value in [0, 1], value = max(r, g, b).
    bool get(MColorType model, float& c1, float& c2, float& c3) const;

    bool operator==(const MColor& other) const {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    bool operator!=(const MColor& other) const { return !(*this == other); }

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};
