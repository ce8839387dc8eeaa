/*
 * Converts colours between RGB and HSV, treating hue as a 0..1 turn through six sectors.
 */
#include "vehicle/HsvColor.h"

#include <algorithm>
#include <cmath>

namespace korvex {

Hsv RgbToHsv(const glm::vec3& rgb) {
    const float maxChannel = std::max({rgb.r, rgb.g, rgb.b});
    const float minChannel = std::min({rgb.r, rgb.g, rgb.b});
    const float range = maxChannel - minChannel;
    Hsv hsv;
    hsv.v = maxChannel;
    hsv.s = maxChannel > 0.0f ? range / maxChannel : 0.0f;
    // Greys have no hue; leaving here keeps it 0 and avoids dividing by a zero range.
    if (range <= 0.0f) return hsv;
    float h;
    if (maxChannel == rgb.r)
        h = (rgb.g - rgb.b) / range;
    else if (maxChannel == rgb.g)
        h = 2.0f + (rgb.b - rgb.r) / range;
    else
        h = 4.0f + (rgb.r - rgb.g) / range;
    h /= 6.0f;
    // Red with more blue than green comes out negative: (1, 0, 0.5) gives about -0.083, which
    // wraps to 0.917.
    if (h < 0.0f) h += 1.0f;
    hsv.h = h;
    return hsv;
}

glm::vec3 HsvToRgb(const Hsv& hsv) {
    if (hsv.s <= 0.0f) return glm::vec3(hsv.v);
    const float sector = std::fmod(hsv.h, 1.0f) * 6.0f;
    // Hue 0.25 gives 1.5, so sector 1 with f 0.5; at full saturation and value the result is (0.5,
    // 1, 0).
    const int index = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    const float p = hsv.v * (1.0f - hsv.s);
    const float q = hsv.v * (1.0f - hsv.s * f);
    const float t = hsv.v * (1.0f - hsv.s * (1.0f - f));
    switch (index) {
        case 0:
            return {hsv.v, t, p};
        case 1:
            return {q, hsv.v, p};
        case 2:
            return {p, hsv.v, t};
        case 3:
            return {p, q, hsv.v};
        case 4:
            return {t, p, hsv.v};
        default:
            return {hsv.v, p, q};
    }
}

}  // namespace korvex
