#include "platform/render/painted_textures.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "platform/core/random.h"

namespace vellaro {
namespace {

constexpr int skyWidth = 2048, skyHeight = 512;
constexpr int mostClouds = 110;
constexpr int starCount = 2200;
constexpr int rippleSize = 128;
constexpr int waveCount = 22;
constexpr unsigned mostPainters = 8;

Texture blank(int width, int height, Color32 color) {
    Texture texture;
    texture.width = width;
    texture.height = height;
    texture.pixels.assign(static_cast<size_t>(width * height), color);
    return texture;
}

Color32& skyTexel(Texture& sky, int x, int y) { return sky.pixels[y * skyWidth + wrapIndex(x, skyWidth)]; }

// A band of rows, [first, end), which one painter paints of every cloud while others paint other bands: each texel
// still takes its puffs in the same order.
struct Rows {
    int first, end;
};
constexpr int rowsInABand = 16;

// A heap of round puffs on a flat base, in texels.
struct Cloud {
    Vector2 base;
    float halfWidth, height, opacity;
};

void paintPuff(Texture& sky, const Cloud& cloud, Vector2 middle, float radius, Rows rows) {
    // Rows are shorter towards the zenith, so the same cloud takes more texels there.
    const float wide = radius * 1.35f / std::cos(middle.y / skyHeight * pi / 2);
    const int bottom = std::max(roundToInt(middle.y - radius), 0),
              top = std::min(roundToInt(middle.y + radius), skyHeight - 1);
    for (int y = std::max(bottom, rows.first); y <= std::min(top, rows.end - 1); ++y) {
        const float rise = (y - cloud.base.y) / cloud.height;
        for (int x = roundToInt(middle.x - wide); x <= roundToInt(middle.x + wide); ++x) {
            const Vector2 offset{(x - middle.x) / wide, (y - middle.y) / radius};
            const float inside = (1 - offset.length()) * radius;
            const float cover = smoothStep(inside / 2.2f) * smoothStep(rise * 6 + 0.5f);
            const float light = clamp01(0.25f + rise * 0.85f + offset.y * 0.28f - offset.x * 0.14f);
            Color32& texel = skyTexel(sky, x, y);
            const float weight = texel.a == 0 ? 1 : cover * smoothStep(inside / (radius * 0.45f));
            texel.r = static_cast<uint8_t>(lerp(texel.r, light * 255, weight));
            texel.a = std::max(texel.a, static_cast<uint8_t>(cover * cloud.opacity * 255));
        }
    }
}

void paintCloud(Texture& sky, int index, Rows rows) {
    Random random(static_cast<uint64_t>(index) * 7919 + 3);
    // Two irrational steps spread any number of clouds evenly. Most lie far off: low, small and pale.
    const float around = repeat(index * 0.754878f, 1), nearness = std::pow(repeat(index * 0.569840f + 0.3f, 1), 1.5f);
    const float halfWidth = lerp(30, 74, nearness) * random.range(0.75f, 1.35f);
    const Cloud cloud{{around * skyWidth, lerp(12, 190, nearness)},
                      halfWidth,
                      halfWidth * random.range(0.42f, 0.68f),
                      lerp(0.8f, 0.96f, nearness * 3)};
    constexpr int puffs = 26;
    for (int i = 0; i < puffs; ++i) {
        const float across = random.range(-1.0f, 1.0f), tall = cloud.height * (1 - 0.8f * std::abs(across));
        const float radius = tall * random.range(0.32f, 0.55f), tier = 1 - static_cast<float>(i) / puffs;
        paintPuff(sky, cloud, cloud.base + Vector2{across * halfWidth, radius * 0.2f + (tall - radius) * tier}, radius,
                  rows);
    }
}

void paintStars(Texture& sky) {
    Random random(11);
    for (int i = 0; i < starCount; ++i) {
        // Evenly over the dome, but short of the zenith, where a texel is a sliver.
        const int y = roundToInt(std::asin(random.range(0.0f, 0.93f)) / (pi / 2) * skyHeight);
        const float brightness = std::pow(random.range(0.0f, 1.0f), 3.0f);
        skyTexel(sky, random.range(0, skyWidth), y).b = static_cast<uint8_t>(lerp(45, 255, brightness));
    }
}

}  // namespace

Texture paintSky(float cover, int painters) {
    Texture sky = blank(skyWidth, skyHeight, {255, 0, 0, 0});
    paintStars(sky);
    if (painters < 1) painters = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, mostPainters));
    const int clouds = roundToInt(clamp01(cover) * mostClouds);
    // Bands go to whichever painter is free, so that one that the system keeps waiting holds up only its own.
    std::atomic<int> nextBand = 0;
    const auto paintBands = [&] {
        for (int first; (first = nextBand++ * rowsInABand) < skyHeight;) {
            for (int i = 0; i < clouds; ++i) paintCloud(sky, i, {first, std::min(first + rowsInABand, skyHeight)});
        }
    };
    std::vector<std::future<void>> helpers;
    for (int i = 1; i < painters; ++i) helpers.push_back(std::async(std::launch::async, paintBands));
    paintBands();
    for (std::future<void>& helper : helpers) helper.get();
    return sky;
}

Texture paintRipples() {
    std::vector<Vector3> sums(rippleSize * rippleSize);
    Random random(5);
    for (int wave = 0; wave < waveCount; ++wave) {
        // Whole numbers of crests each way, so that the tile repeats.
        const Vector2 crests{static_cast<float>(random.range(-6, 7)), static_cast<float>(random.range(1, 10))};
        const Vector2 heading = crests.normalized();
        const float start = random.range(0.0f, 1.0f), strength = 0.13f / std::sqrt(crests.length());
        for (int i = 0; i < std::ssize(sums); ++i) {
            const Vector2 at{static_cast<float>(i % rippleSize), static_cast<float>(i / rippleSize)};
            const float phase = (dot(at, crests) / rippleSize + start) * 2 * pi;
            sums[i] += Vector3{heading.x * std::cos(phase), heading.y * std::cos(phase), std::sin(phase)} * strength;
        }
    }
    Texture ripples = blank(rippleSize, rippleSize, {});
    std::ranges::transform(sums, ripples.pixels.begin(), [](Vector3 sum) {
        return Color32::from({sum.x + 0.5f, sum.y + 0.5f, sum.z + 0.5f});
    });
    return ripples;
}

}  // namespace vellaro
