// The shaders' sources. Drawing often runs on the processor, so whatever can be done for each vertex is done there.
#pragma once

namespace Platform::Shaders {

// GLSL demands the version before anything else in a source, so this has to be the first piece.
inline constexpr const char* kVersion = "#version 300 es\n";
// Fragment shaders in GLSL ES have no default precision for floats and do not compile without one.
inline constexpr const char* kPrecision = "precision highp float;\n";

// The colour of open water in a direction. Fog fades into the same colour, which hides where the floor ends.
inline constexpr const char* kWater = R"(
uniform vec3 uWaterBelow, uWaterLevel, uWaterAbove;
vec3 waterColor(vec3 direction) {
    vec3 color = mix(uWaterBelow, uWaterLevel, smoothstep(-0.65, 0.08, direction.y));
    return mix(color, uWaterAbove, smoothstep(-0.05, 0.75, direction.y));
}
)";

// Locations 5 to 11 advance once per instance and must match kFirstInstanceInput in DrawMeshes;
// placement alone takes 5 to 8. Texture must not darken fog or added light, so these leave in
// vHaze, apart from vColor, and both are multiplied by tint.a for the blend. Glow holds fog back:
// a fog of 0.5 becomes 0.5 * 1.5 = 0.75 on a plain surface, but 0.75 * 0.8 = 0.6 where color.a is
// 1. The sway takes its phase from the placement, so neighbours do not move in step.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 weights;
layout(location = 5) in mat4 placement;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec4 effects;
layout(location = 11) in vec4 motion;
uniform mat4 uWorldToClip;
uniform vec3 uEye;
uniform vec2 uFog;
uniform float uTime;
out vec4 vColor;
out vec3 vHaze;
out vec2 vUv;

const vec3 kSun = vec3(-0.32, 0.88, -0.35);
const vec3 kLightFromBelow = vec3(0.36, 0.44, 0.62);
const vec3 kLightFromAbove = vec3(0.60, 0.68, 0.76);
const vec3 kSunlight = vec3(0.36, 0.32, 0.22);
const vec3 kShimmer = vec3(0.55, 0.9, 1.0);

vec3 moved() {
    vec3 point = position;
    float phase = motion.x;
    point.x += weights.x * sin(phase + position.z * motion.y);
    point.y += weights.y * sin(phase - abs(position.x) * 2.0 + position.z);
    float current = uTime * 1.1 + (placement[3].x + placement[3].z) * 0.4 + position.x * 1.3 - position.y * 1.2;
    point.xz += weights.z * vec2(sin(current), 0.6 * cos(current * 0.8 + position.z * 1.7));
    float pulse = weights.w * sin(phase + position.y * 3.0);
    return point * vec3(1.0 + pulse, 1.0 - 0.4 * pulse, 1.0 + pulse);
}

void main() {
    vec4 world = placement * vec4(moved(), 1.0);
    gl_Position = uWorldToClip * world;
    vec3 facing = normalize(mat3(placement) * normal);
    float range = length(world.xyz - uEye);
    vec3 direction = (world.xyz - uEye) / range;
    float headOn = max(-dot(facing, direction), 0.0);

    vec3 light = mix(kLightFromBelow, kLightFromAbove, facing.y * 0.5 + 0.5);
    light += kSunlight * max(dot(facing, kSun), 0.0) + vec3(0.3, 0.24, 0.16) * headOn * (1.0 - 0.6 * abs(facing.y));
    vec3 lit = color.rgb * mix(light, vec3(1.15), color.a);
    lit = mix(lit, vec3(dot(lit, vec3(0.3, 0.59, 0.11))), motion.z);
    // A strong tint adds some of its hue and keeps some of the others, so that both it and the model can be seen.
    vec3 hue = tint.rgb - min(tint.r, min(tint.g, tint.b));
    lit *= mix(tint.rgb, vec3(0.75), 0.5 * max(hue.r, max(hue.g, hue.b)));
    vec3 added = hue * 0.2 + effects.x;
    float fog = smoothstep(uFog.x, uFog.y, range);
#ifdef GROUND
    vUv = world.xz;
    fog = max(fog, 1.0 - smoothstep(-7.0, -1.0, position.y));  // a floor that falls away ends in the deep
#else
    added += kShimmer * pow(1.0 - headOn, 3.0) * (0.13 + effects.w);
    vUv = uv;
#endif
    float dissolved = clamp(effects.y, 0.0, 1.0) * smoothstep(-0.6, -0.5, position.y - effects.z);
    fog = fog * (2.0 - fog) * (1.0 - 0.4 * color.a * (1.0 - fog));
    vColor = vec4(lit * (1.0 - dissolved) * (1.0 - fog), 1.0) * tint.a;
    vHaze = mix(added + kShimmer * light * dissolved, waterColor(direction), fog) * tint.a;
}
)";

// vHaze is added after the texture has multiplied the colour. On the ground, two layers of the
// caustics tile at different scales drift different ways, so their repeats do not line up, and the
// product term brightens the places where both have light. With both at 0, red is scaled by 0.76;
// with both at 1, by 0.76 + 0.12 * 3.5 = 1.18.
inline constexpr const char* kMeshFragment = R"(
in vec4 vColor;
in vec3 vHaze;
in vec2 vUv;
uniform sampler2D uTexture;
uniform float uTime;
out vec4 result;
void main() {
    vec3 color = vColor.rgb;
#ifdef SKIN
    color *= texture(uTexture, vUv).rgb;
#endif
#ifdef GROUND
    float first = textureLod(uTexture, vUv * 0.08 + uTime * vec2(0.011, 0.007), 0.0).r;
    float second = textureLod(uTexture, vUv.yx * 0.061 - uTime * vec2(0.008, 0.012), 0.0).r;
    color *= vec3(0.76, 0.9, 0.98) + vec3(0.12, 0.12, 0.14) * (first + second + 1.5 * first * second);
#endif
    result = vec4(color + vHaze, vColor.a);
}
)";

// One triangle that covers the screen, behind everything.
inline constexpr const char* kScreenVertex = R"(
out vec2 vScreen;
void main() {
    vScreen = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    gl_Position = vec4(vScreen, 1.0, 1.0);
}
)";

// DrawSky has already scaled uRight and uUp to the edges of the view, so vScreen from -1 to 1
// spans it. The shafts depend on the bearing alone, which makes them run up and down. They change
// the colour by at most 0.07 and fade out towards the horizon, with none below it.
inline constexpr const char* kSkyFragment = R"(
in vec2 vScreen;
uniform vec3 uRight, uUp, uForward;
uniform float uTime;
out vec4 result;
void main() {
    vec3 direction = normalize(uForward + uRight * vScreen.x + uUp * vScreen.y);
    vec2 around = normalize(direction.xz + vec2(0.3, 0.25) * direction.y);
    float bearing = around.x + 0.7 * around.y;
    float shafts = sin(bearing * 21.0 + uTime * 0.3) * sin(bearing * 34.0 - uTime * 0.2);
    result = vec4(waterColor(direction) + 0.07 * shafts * smoothstep(0.0, 0.35, direction.y), 1.0);
}
)";

inline constexpr const char* kLensFragment = R"(
in vec2 vScreen;
uniform sampler2D uTexture;
uniform highp sampler2D uDepth;
uniform vec2 uClipPlanes;
uniform vec3 uLens;  // focus distance, blur, colour fringe
out vec4 result;
void main() {
    vec2 uv = vScreen * 0.5 + 0.5;
    float depth = uClipPlanes.x * uClipPlanes.y / mix(uClipPlanes.y, uClipPlanes.x, texture(uDepth, uv).r);
    float blur = uLens.y * smoothstep(0.12, 0.7, abs(1.0 - uLens.x / depth));
    vec2 fringe = vScreen * dot(vScreen, vScreen) * uLens.z;
    vec3 sum = vec3(0.0);
    for (float tap = 0.0; tap < 8.0; ++tap) {
        vec2 at = uv + vec2(0.56 * cos(tap * 2.4), sin(tap * 2.4)) * blur * sqrt(tap / 8.0);
        float side = mod(tap, 2.0);
        sum += texture(uTexture, at + fringe * (side - 0.5)).rgb * vec3(2.0 * side, 1.0, 2.0 - 2.0 * side);
    }
    result = vec4(sum / 8.0, 1.0);
}
)";

inline constexpr const char* kListVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 borderColor;
layout(location = 4) in vec4 shape;
layout(location = 5) in float softness;
uniform mat4 uToClip;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vBorderColor, vShape;
flat out float vSoftness;
void main() {
    gl_Position = uToClip * position;
    vUv = uv;
    vColor = vec4(color.rgb * color.a, color.a);
    vBorderColor = vec4(borderColor.rgb * borderColor.a, borderColor.a);
    vShape = shape;
    vSoftness = softness;
}
)";

// In perspective, 1 / gl_FragCoord.w is the distance of the point itself. With 10 behind it, a
// point at 9.8 and a softness of 0.4 keeps 0.2 / 0.4 = half its strength, in colour and alpha
// alike. vShape.x turns the picture grey. vShape.y lowers only the alpha, so at 1 the picture adds
// its light and hides nothing.
inline constexpr const char* kPictureFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShape;
flat in float vSoftness;
uniform sampler2D uTexture;
out vec4 result;
#ifdef SOFT
uniform vec2 uClipPlanes;
#ifdef FETCHED_DEPTH
float depthBehind() {
    return gl_LastFragDepthARM;
}
#else
uniform highp sampler2D uDepth;
float depthBehind() {
    return texelFetch(uDepth, ivec2(gl_FragCoord.xy), 0).r;
}
#endif
// How far in front of what stands behind it this point of a picture in space is, as a share of its softness. A flat
// picture that reaches into the floor fades out towards it instead of showing where it is cut.
float clearance() {
    float behind = uClipPlanes.x * uClipPlanes.y / mix(uClipPlanes.y, uClipPlanes.x, depthBehind());
    return vSoftness > 0.0 ? clamp((behind - 1.0 / gl_FragCoord.w) / vSoftness, 0.0, 1.0) : 1.0;
}
#endif
void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(uTexture, vUv, -0.3);
#endif
#ifdef SOFT
    color *= clearance();
#endif
    result = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vShape.x), color.a * (1.0 - vShape.y));
}
)";

// vUv is measured from the box's centre; vShape holds half its size, the corner radius and the
// border width. The value outside is negative within the box: for half sizes 50 and 20 and radius
// 8, the point (50, 0) gives corner (8, -12) and 8 - 8 = 0, right on the edge, where half the
// colour is left. A border of width 2 is full at -1, half at -2 and gone at -3; width 0 clamps it
// away.
inline constexpr const char* kBoxFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vBorderColor, vShape;
flat in float vSoftness;
out vec4 result;
void main() {
    vec2 corner = abs(vUv) - vShape.xy + vShape.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShape.z;
    float border = clamp(outside + vShape.w + 0.5, 0.0, min(vShape.w, 1.0));
    vec4 color = vColor * (1.0 - border * vBorderColor.a) + vBorderColor * border;
    float fade = vSoftness + 0.65;
    result = color * (1.0 - smoothstep(-fade, fade, outside));
}
)";

}  // namespace Platform::Shaders
