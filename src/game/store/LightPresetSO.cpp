/*
 * Reads a value off a track of timed keys by linear interpolation, with one template serving
 * colour and intensity through a member pointer. Before the first key or after the last, the end
 * key's value holds; an empty track gives white or 1.
 */
#include "game/store/LightPresetSO.hpp"

#include <algorithm>

namespace qm {

namespace {
template <typename Key, typename V>
V Sample(const std::vector<Key>& keys, float t, V fallback, V Key::*field) {
    if (keys.empty()) {
        return fallback;
    }
    if (t <= keys.front().time) {
        return keys.front().*field;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // Share of the way from the previous key: keys at 0.2 and 0.6 with t = 0.3 give 0.25.
            const float u = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return keys[i - 1].*field + (keys[i].*field - keys[i - 1].*field) * u;
        }
    }
    return keys.back().*field;
}
} // namespace

glm::vec4 LightPresetSO::EvaluateFillColor(float t) const {
    return Sample(DayFillColor, t, glm::vec4(1.0f), &ColorKey::color);
}

float LightPresetSO::EvaluateIntensity(float t) const {
    return Sample(DayLightIntensity, t, 1.0f, &FloatKey::value);
}

} // namespace qm
