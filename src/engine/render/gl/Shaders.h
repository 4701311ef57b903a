#pragma once

#include <string_view>

namespace Engine::Gl {

/// Everything in the 3D scene. Light and fog are worked out at the vertices, which suits flat faces and leaves next to
/// nothing for a pixel to do. Variants: TEXTURED, GROUND or SILHOUETTE, and SHADOWED, perhaps SOFT. Alpha is multiplied
/// in.
inline constexpr std::string_view SceneShader = R"(
layout(std140) uniform Frame {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 eye;
    vec4 toSun;
    vec4 sunLight;
    vec4 skyLight;
    vec4 bounceLight;
    vec4 fogColor;
    vec4 fogRange;   // start, 1 / depth, limit
    vec4 shadowStep; // one texel in the map, and in metres
};
uniform vec4 tint;

#if defined(GROUND)
VARYING vec2 uv;
VARYING vec3 light; // sky, sun, fog
#elif defined(TEXTURED)
VARYING vec2 uv;
VARYING vec4 color;
VARYING float haze;
#elif !defined(SILHOUETTE)
VARYING vec4 color;
#endif
#ifdef SHADOWED
VARYING vec4 sunColor; // alpha: the baked visibility
VARYING vec3 shadowPoint;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inNormal;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inSurface; // sun, glow, shine
uniform mat4 model;
uniform vec4 look;  // sun, unlit, fogged, covers what is behind
uniform vec2 shift; // of the texture, or of a silhouette on the screen

void main() {
    vec4 world = model * vec4(inPosition, 1.0);
    gl_Position = worldToClip * world;
#ifdef SILHOUETTE
    gl_Position.xy += shift * gl_Position.w;
#else
    vec3 normal = normalize(mat3(model) * inNormal.xyz);
    vec3 toEye = eye.xyz - world.xyz;
    float range = length(toEye);
    float depth = clamp((range - fogRange.x) * fogRange.y, 0.0, 1.0);
    float fog = depth * (2.0 - depth) * fogRange.z * look.z;
    float facing = max(dot(normal, toSun.xyz), 0.0);
    float baked = inSurface.x * look.x;
#ifdef GROUND
    uv = inUv;
    light = vec3(vec2(1.0, facing) * (2.0 * inColor.r * (1.0 - fog)), fog);
    vec3 direct = vec3(0.0);
#else
    vec4 base = inColor * tint;
    float lit = 1.0 - max(inSurface.y, look.y);
    float kept = (1.0 - fog) * base.a;
    float gloss = pow(max(dot(normal, normalize(toEye / range + toSun.xyz)), 0.0), 20.0) * inSurface.z;
    // A little light from the viewer keeps the faces of a shaded side apart.
    float fill = 0.88 + 0.2 * abs(dot(normal, toEye)) / range;
    vec3 ambient = mix(bounceLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) * fill;
    // Sunlit ground throws light back at walls that face away from the sun.
    ambient += sunLight.rgb * (0.3 * max(-dot(normal.xz, toSun.xz), 0.0));
    vec3 direct = sunLight.rgb * (base.rgb * facing + gloss) * (lit * kept);
    color = vec4(base.rgb * mix(vec3(1.0), ambient, lit) * kept, base.a * look.w);
#ifndef SHADOWED
    color.rgb += direct * baked;
#endif
#ifdef TEXTURED
    uv = inUv + shift;
    haze = fog * color.a;
#else
    color.rgb += fogColor.rgb * (fog * color.a);
#endif
#endif
#ifdef SHADOWED
    sunColor = vec4(direct, baked);
    shadowPoint = (worldToShadow * vec4(world.xyz + normal * shadowStep.y * 1.5, 1.0)).xyz * 0.5 + 0.5;
#endif
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;
uniform sampler2D grain;
uniform float grainRepeats;
out vec4 pixel;

#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;

// The shadow map near its middle, fading into the baked shadows at its edge.
float SunVisibility(float baked) {
#ifdef SOFT
    vec3 tap = vec3(shadowStep.x * 0.7, shadowStep.x * -0.7, 0.0);
    float live = texture(shadowMap, shadowPoint + tap.xxz) + texture(shadowMap, shadowPoint + tap.xyz) +
                 texture(shadowMap, shadowPoint + tap.yxz) + texture(shadowMap, shadowPoint + tap.yyz);
    live *= 0.25;
#else
    float live = texture(shadowMap, shadowPoint);
#endif
    vec3 edge = abs(shadowPoint - 0.5);
    return mix(live, baked, smoothstep(0.4, 0.49, max(max(edge.x, edge.y), edge.z)));
}
#endif

void main() {
#if defined(SILHOUETTE)
    pixel = vec4(tint.rgb * tint.a, tint.a);
#elif defined(GROUND)
    vec4 ground = texture(picture, uv);
#ifdef SHADOWED
    ground.a = SunVisibility(ground.a);
#endif
    vec3 base = ground.rgb * (2.0 * texture(grain, uv * grainRepeats).r);
    pixel = vec4(base * (skyLight.rgb * light.x + sunLight.rgb * (light.y * ground.a)) + fogColor.rgb * light.z, 1.0);
#else
    pixel = color;
#ifdef SHADOWED
    pixel.rgb += sunColor.rgb * SunVisibility(sunColor.a);
#endif
#ifdef TEXTURED
    vec4 texel = texture(picture, uv);
    pixel *= texel;
    pixel.rgb += fogColor.rgb * (haze * texel.a);
#endif
#endif
}
#endif
)";

/// The flat triangles over the scene. Variants: TEXTURED, and GREY with it.
inline constexpr std::string_view OverlayShader = R"(
VARYING vec2 uv;
VARYING vec4 color;

#ifdef VERTEX
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
uniform vec3 screen; // width, height, covers what is behind

void main() {
    gl_Position = vec4(inPosition / screen.xy * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
    uv = inUv;
    float alpha = clamp(inColor.a, 0.0, 1.0);
    color = vec4(inColor.rgb * alpha, alpha * screen.z);
}
#else
uniform sampler2D picture;
out vec4 pixel;

void main() {
#if defined(GREY)
    vec4 texel = texture(picture, uv);
    pixel = color * vec4(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.a);
#elif defined(TEXTURED)
    pixel = color * texture(picture, uv);
#else
    pixel = color;
#endif
}
#endif
)";

}  // namespace Engine::Gl
