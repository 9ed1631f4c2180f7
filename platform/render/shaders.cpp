// A software driver pays for every instruction in every pixel, so whatever can be is worked out per vertex.
#include "platform/render/shaders.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/scene/shader_keywords.h"

namespace vellaro {
namespace {

// Both stages of a program are compiled from `shared` and their own part; `varying` is `out` in one and `in` in the
// other.
struct Source {
    const char *shared, *vertex, *fragment;
};

// Goes in front of both stages. The block must match ViewBlock in order and size: it holds nothing
// but vec4s, so std140 adds no padding and it takes 17 * 16 = 272 bytes. A field added to one
// alone shifts whatever follows it. For meshes item[0] to item[2] are the rows of the pose; the
// sky and the overlays give those slots another meaning.
constexpr const char* prelude = R"(
precision highp float;
layout(std140) uniform View {
    vec4 toClip[4];
    vec4 eye, toSun, sunColor, skyLight, groundLight, fogColor, fogRamp, zenith, horizon;
    vec4 toShadow[3];
    vec4 wideToClose;
};
uniform vec4 item[7];
uniform lowp sampler2D picture;
#define time eye.w
#define tint item[3]
#define extra item[6]

float saturate(float v) { return clamp(v, 0.0, 1.0); }
vec3 highlighted(vec3 color) { return color * item[4].rgb + item[5].rgb; }
)";

// In posedNormal the sign of the determinant turns the normal back for a mirrored pose. A scale of
// (2, 1, 1) gives cofactors (1, 2, 2) on the diagonal, so the normal (1, 1, 0) becomes (1, 2, 0)
// before it is normalized, which is square to the stretched surface. place also sets gl_Position,
// so a stage that calls it for the fog needs no other projection. sunLight gives 0.5 * (1.6 - 0.3)
// = 0.65 where facing is 0.5.
constexpr const char* vertexPrelude = R"(
#define varying out
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

vec3 posed() { return vec3(dot(item[0], position), dot(item[1], position), dot(item[2], position)); }

// By the cofactors of the pose, which stay right under an uneven scale.
vec3 posedNormal() {
    vec3 a = item[0].xyz, b = item[1].xyz, c = item[2].xyz;
    mat3 cofactors = mat3(cross(b, c), cross(c, a), cross(a, b));
    return normalize(normal * cofactors) * sign(dot(a, cofactors[0]));
}

vec4 projected(vec4 p) { return vec4(dot(toClip[0], p), dot(toClip[1], p), dot(toClip[2], p), dot(toClip[3], p)); }

// Returns the fog, unclamped: only then does it interpolate truly across a triangle as large as the sea. Handed on, it
// costs a software driver less than finding it again in every pixel from the pixel's depth.
float place(vec3 world) {
    gl_Position = projected(vec4(world, 1.0));
    return gl_Position.w * fogRamp.x + fogRamp.y;
}

// What faces away from the sun gets a little of its light back from the surroundings, so shade keeps its form.
vec3 shadeLight(vec3 n) {
    float bounce = max(-dot(n.xz, toSun.xz), 0.0);
    return mix(groundLight.rgb, skyLight.rgb, n.y * 0.35 + 0.65) * (1.0 + 0.07 * n.x) + sunColor.rgb * (0.16 * bounce + 0.1 * max(-n.y, 0.0));
}

// Rises quickly from the edge of the light, as the eye expects of colours that are not linear.
vec3 sunLight(vec3 n) {
    float facing = max(dot(n, toSun.xyz), 0.0);
    return sunColor.rgb * facing * (1.6 - 0.6 * facing);
}
)";

// haze clamps because the fog arrives unclamped; its curve keeps 0 and 1 and lifts what lies
// between, so 0.5 becomes 0.5 * (1.5 - 0.25) = 0.625. pictured is a macro and not a function so
// that its second argument vanishes without TEXTURED: the lit program then declares no `at`, and
// naming it would not compile.
constexpr const char* fragmentPrelude = R"(
#define varying in
out vec4 pixel;

float haze(float fog) {
    fog = saturate(fog);
    return fog * (1.5 - 0.5 * fog);
}

#ifdef TEXTURED
#define pictured(color, at) ((color) * texture(picture, at, -0.4))
#else
#define pictured(color, at) (color)
#endif
)";

constexpr Source litSource{R"(
varying vec3 inShade, fromSun, inMap;
varying vec2 inClose;
varying float fog;
#ifdef TEXTURED
varying vec2 at;
#endif
)",
                           R"(
// What is added where the sun is not. The sky alone would light all the walls of a room alike and turn warm stone
// grey. So a fill comes from one side of the sun, walls and ceilings take warmth from the ground, and a veil of sky
// colour lies on what looks up.
vec3 shadeAccent(vec3 n, vec3 paint) {
    vec2 side = normalize(vec2(-toSun.z, toSun.x + 0.001));
    vec3 fill = skyLight.rgb * (0.03 + 0.14 * dot(n.xz, side));
    vec3 bounce = sunColor.rgb * vec3(0.17, 0.11, 0.0) * (1.0 - 0.4 * max(n.y, 0.0));
    vec3 veil = skyLight.rgb * vec3(0.0, 0.04, 0.115) * (0.5 + 0.3 * n.y);
    return paint * (fill + bounce) * item[4].rgb + veil;
}

void main() {
    vec3 world = posed(), n = posedNormal(), paint = color.rgb * tint.rgb;
    fog = place(world);
    // Some sunlight reaches into every shadow: a puzzle that stands in one must keep its relief and its colours.
    vec3 sun = sunLight(n);
    inShade = highlighted(paint * mix(vec3(1.1), shadeLight(n) + sun * 0.2, color.a));
    fromSun = paint * sun * 0.8 * color.a * item[4].rgb;
    vec3 accent = shadeAccent(n, paint) * color.a;
    inShade += accent;
    fromSun -= accent * saturate(dot(n, toSun.xyz) * 2.0);
    vec4 lifted = vec4(world + n * 0.06, 1.0);
    inMap = vec3(dot(toShadow[0], lifted), dot(toShadow[1], lifted), dot(toShadow[2], lifted));
    // It follows from inMap, yet handed on it costs a software driver less than worked out in every pixel.
    inClose = inMap.xy * wideToClose.xy + wideToClose.zw;
#ifdef TEXTURED
    at = uv + extra.xy;
#endif
})",
                           R"(
uniform highp sampler2DShadow shadows;

// The wide map is at the bottom left of the image and the close one fills the right.
const vec2 shadowImage = vec2(WIDE_SHADOW_SIZE + SHADOW_SIZE, SHADOW_SIZE);
const vec2 wideScale = 0.5 * WIDE_SHADOW_SIZE / shadowImage, closeScale = 0.5 * SHADOW_SIZE / shadowImage;
const vec2 closeMiddle = vec2(WIDE_SHADOW_SIZE + 0.5 * SHADOW_SIZE, 0.5 * SHADOW_SIZE) / shadowImage;

float sunshine() {
    bool isClose = max(abs(inClose.x), abs(inClose.y)) < 0.99;
    if (toSun.w == 0.0 || (!isClose && max(abs(inMap.x), abs(inMap.y)) > 0.99)) return 1.0;
    vec3 p = vec3(isClose ? inClose * closeScale + closeMiddle : (inMap.xy + 1.0) * wideScale, inMap.z);
    const vec3 texel = vec3(1.0 / shadowImage, 0.0);
#define tap(x, y) textureLod(shadows, p + texel * vec3(x, y, 0.0), 0.0)
#ifdef SOFTWARE
    // Shadows cost a software driver more than anything else that it draws: one filtered look, four texels, must do.
    return tap(0.0, 0.0);
#else
    return (tap(0.9, 0.4) + tap(-0.4, 0.9) + tap(-0.9, -0.4) + tap(0.4, -0.9)) * 0.25;
#endif
}

void main() {
    vec4 lit = pictured(vec4(inShade + fromSun * sunshine(), 1.0), at);
    pixel = vec4(mix(lit.rgb, fogColor.rgb, haze(fog)), 1.0);
})"};

constexpr const char* blendedShared = R"(
varying vec4 paint;
varying vec2 at;
varying float fog;
)";

// The fog colour is scaled by the pixel's own alpha, as paint already is. An opaque pixel
// therefore fades to the full fog colour, while one with alpha 0, which just adds light, fades to
// nothing instead of adding the fog to the picture.
constexpr const char* blendedFragment = R"(
void main() {
    vec4 own = pictured(paint, at);
    pixel = vec4(mix(own.rgb, fogColor.rgb * own.a, haze(fog)), own.a);
})";

// The rim makes glass denser but leaves alphas of 0 and 1 alone: 0.5 at a full rim becomes 0.5 +
// 0.5 * 0.5 * 1.5 = 0.875. The term can overshoot, as 0.8 gives 1.04, hence the min. The glint is
// multiplied by that alpha too, so it fades with the glass.
constexpr Source glassSource{blendedShared, R"(
void main() {
    vec3 world = posed(), n = posedNormal(), toEye = normalize(eye.xyz - world);
    fog = place(world);
    at = uv + extra.xy;
    float rim = pow(1.0 - saturate(dot(n, toEye)), 3.0);
    float glint = pow(saturate(dot(n, normalize(toEye + toSun.xyz))), 24.0);
    float alpha = tint.a * color.a;
    alpha += rim * alpha * (1.0 - alpha) * 1.5;
    vec3 lit = highlighted(color.rgb * tint.rgb * (shadeLight(n) + sunLight(n) * 0.7 + 0.1));
    paint = vec4(mix(lit, horizon.rgb, rim * 0.5) + sunColor.rgb * glint, 1.0) * min(alpha, 1.0);
})",
                             blendedFragment};

// The highlight goes in before the multiplication by alpha, so the colour it adds fades out with
// the surface.
constexpr Source unlitSource{blendedShared, R"(
void main() {
    fog = place(posed());
    at = uv + extra.xy;
    paint = vec4(highlighted(color.rgb * tint.rgb), 1.0) * color.a * tint.a;
})",
                             blendedFragment};

// Alpha leaves as 0, so blending adds the light and takes nothing from what lies behind. The
// alphas of colour and tint serve as brightness here, not as cover.
constexpr Source glowSource{blendedShared, R"(
void main() {
    fog = place(posed());
    at = uv + extra.xy;
    paint = vec4(highlighted(color.rgb * tint.rgb) * color.a * tint.a, 0.0);
})",
                            blendedFragment};

// The picture holds ripples: their slope in red and green, their height in blue.
constexpr Source waterSource{R"(
varying vec4 ripples, paint;
varying vec3 toEye;
varying float fog, falling;
)",
                             R"(
void main() {
    vec3 world = posed(), n = posedNormal();
    fog = place(world);
    toEye = eye.xyz - world;
    float flow = extra.z * time;
    falling = step(abs(n.y), 0.75) * min(abs(extra.z), 1.0);
    vec2 p = abs(n.y) > 0.75 ? world.xz - normalize(n.xz + vec2(0.0, -0.001)) * flow * 3.0
                             : vec2((world.x + world.z) * 2.5, world.y * 0.3 + flow * 4.0);
    ripples = vec4(p / vec2(29.0, 21.0) + time * vec2(0.011, 0.007), p.yx / vec2(11.0, 19.0) + time * vec2(-0.014, 0.01)) + extra.xyxy;
    vec3 light = skyLight.rgb + sunColor.rgb * 0.7;
    paint = vec4(highlighted(mix(vec3(1.0), color.rgb, 0.35) * tint.rgb * light), tint.a * color.a);
})",
                             R"(
#ifdef WATER_EDGEBLEND_ON
uniform highp sampler2D depths;

// How far it is from the surface to the ground, as the camera looks.
float waterBehind() {
    return 1.0 / (texelFetch(depths, ivec2(gl_FragCoord.xy), 0).r * fogRamp.w + fogRamp.z) - 1.0 / gl_FragCoord.w;
}
#endif

#ifdef FALL
// A fall may fill the screen, and mirrors nothing: it needs only its streaks.
void main() {
    float wave = texture(picture, ripples.xy).b + texture(picture, ripples.zw).b - 1.0;
    float crest = saturate((wave - 0.3 + falling * 0.47) * (3.5 - falling * 1.5));
    float foam = crest * crest * (0.3 + falling * 0.5), hidden = haze(fog);
    vec3 water = mix(paint.rgb, skyLight.rgb + sunColor.rgb * 0.8, foam);
    pixel = vec4(mix(water, fogColor.rgb, hidden), 1.0) * mix(paint.a, 1.0, saturate(foam + hidden));
}
#else
void main() {
    vec3 wave = texture(picture, ripples.xy).rgb + texture(picture, ripples.zw).rgb - 1.0;
    vec3 view = normalize(toEye);
    vec3 n = vec3(wave.x * 0.36, 1.0, wave.y * 0.36);
    float facing = dot(n, view);
    float fresnel = (1.0 - saturate(facing)) * (1.0 - falling);
    fresnel *= fresnel * fresnel * 0.75;

    float glint = saturate(dot(normalize(n * 2.0 * facing - view), toSun.xyz) * 70.0 - 68.8);
    float crest = saturate((wave.z - 0.3 + falling * 0.47) * (3.5 - falling * 1.5));
    float foam = crest * crest * (0.3 + falling * 0.5);
    vec3 water = mix(paint.rgb * (1.0 + wave.z * 0.1), mix(horizon.rgb, zenith.rgb, 0.3), fresnel);
    water = mix(water, skyLight.rgb + sunColor.rgb * 0.8, foam) + sunColor.rgb * glint;
    float hidden = haze(fog);
    pixel = vec4(mix(water, fogColor.rgb, hidden), 1.0) * mix(paint.a, 1.0, saturate(fresnel + foam + hidden) * step(0.01, paint.a));
#ifdef WATER_EDGEBLEND_ON
    pixel *= smoothstep(0.0, 1.5, waterBehind());
#endif
}
#endif
)"};

// The item's extra values: the middle of the mesh and one over its radius, and the core's pulse. The pulse is the same
// for every pixel, and a software driver would work out its sine again for each.
constexpr Source vortexSource{R"(
varying vec2 at;
varying float fog;
)",
                              R"(
void main() {
    fog = place(posed());
    at = (position.xy - extra.xy) * extra.z;
})",
                              R"(
void main() {
    float r = length(at), turn = atan(at.y, at.x) / 6.2831853;
    // Ripples laid along a spiral and drawn towards the middle.
    float depth = log(r + 0.06);
    float arms = sin((turn * 3.0 + depth * 1.25 + time * 0.45) * 6.2831853) * 0.5 + 0.5;
    float wisps = textureLod(picture, vec2(turn + depth * 0.42 + time * 0.1, depth * 0.12 + time * 0.06), 0.0).b;
    float streaks = textureLod(picture, vec2((turn + depth * 0.42) * 3.0 + time * 0.4, depth * 0.1 + time * 0.11), 0.0).b;
    float light = arms * 0.4 + wisps * 0.5 + streaks * 0.45 - 0.15;
    float core = exp(-r * r * 11.0) * extra.w, rim = smoothstep(0.72, 1.02, r);
    light = light * (1.0 - 0.3 * r) + core * 0.9 + rim * rim * 0.6;

    vec3 deep = tint.rgb * tint.rgb * 0.25 + vec3(0.09, 0.02, 0.24);
    vec3 swirl = mix(deep, tint.rgb, smoothstep(0.1, 0.65, light));
    swirl = mix(swirl, vec3(1.0), smoothstep(0.55, 1.25, light));
    pixel = vec4(mix(highlighted(swirl), fogColor.rgb, haze(fog) * 0.6), 1.0) * tint.a;
})"};

// The item's rows lead straight from the mesh into the map's cube, so posed already yields clip
// coordinates, and w is 1 because sunlight is parallel. Depth is the sole result.
constexpr Source shadowSource{"", "void main() { gl_Position = vec4(posed(), 1.0); }", "void main() {}"};

// The picture holds the clouds' light in red, their cover in alpha and the stars in blue.
constexpr Source skySource{R"(
varying vec3 air, cloud;
varying vec2 at;
varying float clear;
)",
                           R"(
void main() {
    gl_Position = projected(vec4(position.xyz, 0.0)).xyww;
    at = uv + vec2(item[1].w, 0.0);
    float height = max(position.y, 0.0), nearSun = saturate(dot(position.xyz, toSun.xyz) * 0.5 + 0.5);
    vec3 glow = sunColor.rgb * (pow(nearSun, 6.0) * 0.18 + pow(nearSun, 60.0) * 0.45);
    vec3 gradient = mix(horizon.rgb, zenith.rgb, 1.0 - exp(-height * 3.6)) + glow;
    clear = smoothstep(0.0, 0.1, height);
    air = mix(fogColor.rgb, gradient * item[1].rgb, clear);
    cloud = (item[0].rgb + glow * 0.5) * item[1].rgb;
})",
                           R"(
void main() {
    vec4 painted = texture(picture, at);
    vec3 shaded = mix(air * 0.5 + cloud * vec3(0.33, 0.34, 0.42), cloud, painted.r);
    pixel = vec4(mix(air + painted.b * item[0].w * clear, shaded, painted.a * clear), 1.0);
})"};

// The picture coordinates run from -1 to 1 across the sprite; the normal's x is how white its middle burns.
constexpr Source spriteSource{R"(
varying vec4 paint;
varying vec3 spot;
)",
                              R"(
void main() {
    paint = color * (1.0 - saturate(place(position.xyz)) * normal.y);
    spot = vec3(uv, normal.x);
})",
                              R"(
void main() {
    float body = saturate(1.0 - dot(spot.xy, spot.xy));
    body *= body;
    float core = body * body;
    core *= core;
    pixel = paint * body + vec4(vec3(core * core * spot.z), 0.0);
})"};

// Positions are in pixels, with y upwards from the bottom. On a screen 1920 wide, x = 960 gives
// 960 * 2 / 1920 - 1 = 0, the middle.
constexpr Source overlaySource{R"(
varying vec4 paint;
varying vec2 at;
)",
                               R"(
void main() {
    gl_Position = vec4(position.xy * item[0].xy - 1.0, 0.0, 1.0);
    paint = vec4(color.rgb, 1.0) * color.a;
    at = uv;
})",
                               "void main() { pixel = pictured(paint, at); }"};

// In the order of Shader.
constexpr const Source* meshSources[] = {&litSource,  &glassSource, &unlitSource,
                                         &glowSource, &waterSource, &vortexSource};

// The order of the text matters: GLSL wants #version first, and the defines must come before the
// parts that test them. An empty keyword adds no define.
Gl::Program build(const Source& source, bool textured = false, std::string_view keyword = {}) {
    // The sizes get ".0" because GLSL ES does not turn whole numbers into floats by itself: 1536
    // is written as 1536.0, which can be multiplied by 0.5 in the shadow lookup.
    std::string head = fmt::format("#version 300 es\n#define SHADOW_SIZE {}.0\n#define WIDE_SHADOW_SIZE {}.0\n",
                                   shadowMapSize, wideShadowMapSize);
    if (textured) head += "#define TEXTURED\n";
    if (!keyword.empty()) head += "#define " + std::string(keyword) + "\n";
    if (Gl::isSoftware()) head += "#define SOFTWARE\n";
    head += prelude;
    // Both stages get the same head, so a varying inside #ifdef TEXTURED is there in both or in
    // neither; one that only the fragment stage declared and read would fail to link.
    return {head + vertexPrelude + source.shared + source.vertex,
            head + fragmentPrelude + source.shared + source.fragment};
}

}  // namespace

// Needs a current context. The slots for meshes stay empty, and since these five programs do not
// pass through made, compiled_ stays false and the compiler has to be released here.
Shaders::Shaders()
    : shadow(build(shadowSource)),
      sky(build(skySource)),
      sprite(build(spriteSource)),
      plainOverlay(build(overlaySource)),
      texturedOverlay(build(overlaySource, true)) {
    // Until a mesh asks for its program: the compiler holds many megabytes.
    glReleaseShaderCompiler();
}

// The slot is the shader's number times 2, plus 1 with a texture: a textured material whose shader
// has the value 2 gets 5. Slots 12 and 13 belong to soft-edged and falling water.
size_t Shaders::slotOf(const Material& material, bool softShores) {
    const bool water = material.shader == Shader::Water;
    // Tested before soft shores, so falling water never gets them, whatever the caller asks for.
    // Any flow but 0 counts, a negative one too.
    if (water && material.getFloat("_Flow") != 0) return fallingWaterSlot;
    if (water && softShores) return softEdgedWaterSlot;
    return static_cast<size_t>(material.shader) * 2 + (material.texture != nullptr);
}

// May compile on first use in spite of being const. The reference holds until keepOnly drops the
// slot.
const Gl::Program& Shaders::forMaterial(const Material& material, bool softShores) const {
    return made(slotOf(material, softShores));
}

// Afterwards exactly the wanted slots are filled, so references to other mesh programs are dead.
// The pointers must not be null, and an empty list drops every mesh program.
void Shaders::keepOnly(std::span<const Material* const> materials, bool softShores) const {
    std::array<bool, std::tuple_size_v<decltype(programs_)>> wanted{};
    for (const Material* material : materials) {
        wanted[slotOf(*material, false)] = true;
        // Differs from the line above for still water alone, and then only with soft shores.
        wanted[slotOf(*material, softShores)] = true;
    }
    for (size_t slot = 0; slot < programs_.size(); ++slot) {
        if (!wanted[slot])
            programs_[slot].reset();
        else
            made(slot);
    }
}

const Gl::Program& Shaders::made(size_t slot) const {
    // Catches a source added to the table without two slots of its own; its slots would otherwise
    // run into those of the special water.
    static_assert(std::size(meshSources) * 2 == meshPrograms);
    std::unique_ptr<Gl::Program>& program = programs_.at(slot);
    if (program) return *program;
    if (slot == softEdgedWaterSlot) {
        // With new, the result of build is constructed in place; make_unique would have to move
        // it.
        program.reset(new Gl::Program(build(waterSource, false, ShaderKeywords::waterEdgeBlend)));
    } else if (slot == fallingWaterSlot) {
        program.reset(new Gl::Program(build(waterSource, false, "FALL")));
    } else {
        // Undoes slotOf: slot 5 gives source 5 / 2 = 2, with a texture.
        program.reset(new Gl::Program(build(*meshSources[slot / 2], slot % 2 == 1)));
    }
    compiled_ = true;
    return *program;
}

// Counts the two special kinds of water too, but not the five programs made with the context.
int Shaders::meshProgramCount() const {
    return static_cast<int>(std::ranges::count_if(programs_, [](const auto& program) { return program != nullptr; }));
}

void Shaders::releaseCompiler() const {
    // Reads the flag and clears it at once, so a call with no new program since the last one does
    // nothing. A later compile brings the compiler back by itself.
    if (!std::exchange(compiled_, false)) return;
    glReleaseShaderCompiler();
}

}  // namespace vellaro
