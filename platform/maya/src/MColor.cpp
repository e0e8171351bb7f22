#include <maya/MColor.h>

#include <algorithm>

bool MColor::get(MColorType model, float& c1, float& c2, float& c3) const {
    switch (model) {
    case kRGB:
        c1 = r;
        c2 = g;
        c3 = b;
        return true;
    case kCMY:
        c1 = 1.0f - r;
        c2 = 1.0f - g;
        c3 = 1.0f - b;
        return true;
    case kHSV: {
        const float high = std::max(r, std::max(g, b));
        const float low = std::min(r, std::min(g, b));
        const float range = high - low;
        float hue = 0.0f;
        if (range > 0.0f) {
            if (high == r) {
                hue = 60.0f * ((g - b) / range);
            } else if (high == g) {
                hue = 60.0f * ((b - r) / range + 2.0f);
            } else {
                hue = 60.0f * ((r - g) / range + 4.0f);
            }
            if (hue < 0.0f) hue += 360.0f;
        }
        c1 = hue;
        c2 = high > 0.0f ? range / high : 0.0f;
        c3 = high;
        return true;
    }
    }
    return false;
}
