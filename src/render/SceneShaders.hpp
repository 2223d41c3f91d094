#pragma once

#include "render/ShaderProgram.hpp"

#include <algorithm>
#include <glm/vec2.hpp>
#include <string>

namespace qm::SceneShaders {

// Meshes, one instance per item: model matrix, colour, accent and drawing parameters come
// from the instance buffer (see MeshInstance). A figure's vertices name the joint they turn
// with (see FigurePart) and its instances carry the joint angles (see FigurePose): the parts
// are bent here, so every figure of a size stays one instanced draw.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aShade;
layout(location = 4) in float aPaint;
layout(location = 5) in mat4 iModel;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iAccent;
layout(location = 11) in vec4 iParams;
layout(location = 12) in float aPart;
layout(location = 13) in vec4 iLegs;
layout(location = 14) in vec4 iArms;
uniform mat4 uViewProj;
uniform vec4 uJoints; // heights of the hips, knees, shoulders and neck
uniform float uShoulderX;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vAlbedo;
out vec3 vAccent;
out vec4 vColor;
out vec3 vParams;
out vec3 vFace;
// Forward swing (towards -z) of a limb hanging down, for a positive angle.
vec3 Pitch(vec3 v, float a) {
    float c = cos(a), s = sin(a);
    return vec3(v.x, v.y * c - v.z * s, v.y * s + v.z * c);
}
// Out to +x of a limb hanging down.
vec3 Roll(vec3 v, float a) {
    float c = cos(a), s = sin(a);
    return vec3(v.x * c - v.y * s, v.x * s + v.y * c, v.z);
}
// A turn to the left (towards -x) of what faces -z.
vec3 Yaw(vec3 v, float a) {
    float c = cos(a), s = sin(a);
    return vec3(v.x * c + v.z * s, v.y, -v.x * s + v.z * c);
}
void Bend(int part, inout vec3 p, inout vec3 n) {
    if (part == 1) {
        vec3 neck = vec3(0.0, uJoints.w, 0.0);
        p = neck + Yaw(p - neck, iArms.w);
        n = Yaw(n, iArms.w);
    } else if (part <= 3) {
        float side = part == 2 ? -1.0 : 1.0;
        float swing = part == 2 ? iArms.x : iArms.y;
        vec3 shoulder = vec3(side * uShoulderX, uJoints.z, 0.0);
        p = shoulder + Pitch(Roll(p - shoulder, side * iArms.z), swing);
        n = Pitch(Roll(n, side * iArms.z), swing);
    } else {
        bool left = part == 4 || part == 6;
        if (part >= 6) {
            float knee = left ? iLegs.z : iLegs.w;
            vec3 k = vec3(0.0, uJoints.y, 0.0);
            p = k + Pitch(p - k, knee);
            n = Pitch(n, knee);
        }
        float hip = left ? iLegs.x : iLegs.y;
        vec3 h = vec3(0.0, uJoints.x, 0.0);
        p = h + Pitch(p - h, hip);
        n = Pitch(n, hip);
    }
}
void main() {
    vec3 pos = aPos;
    vec3 normal = aNormal;
    if (aPart > 0.5) Bend(int(aPart + 0.5), pos, normal);
    vec4 world = iModel * vec4(pos, 1.0);
    vWorld = world.xyz;
    // For a rotation times a scale, dividing by the squared scale gives the normal matrix.
    vec3 s2 = vec3(dot(iModel[0].xyz, iModel[0].xyz), dot(iModel[1].xyz, iModel[1].xyz),
                   dot(iModel[2].xyz, iModel[2].xyz));
    vNormal = mat3(iModel) * (normal / max(s2, vec3(1e-8)));
    if (iParams.x > 0.0) {
        vec3 p = aPos * sqrt(s2);
        vec3 n = abs(aNormal);
        vec2 planar = n.x > max(n.y, n.z) ? p.zy : (n.y > n.z ? p.xz : p.xy);
        vUv = planar / iParams.x;
    } else {
        vUv = aUv;
    }
    vec3 tint = aPaint < 0.5 ? vec3(1.0) : (aPaint < 1.5 ? iColor.rgb : iAccent.rgb);
    vAlbedo = iParams.z > 0.5 ? iColor.rgb : aShade * tint;
    vAccent = iAccent.rgb;
    vColor = iColor;
    vParams = iParams.xyz;
    vFace = aNormal;
    gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vAlbedo;
in vec3 vAccent;
in vec4 vColor;
in vec3 vParams;
in vec3 vFace;
uniform sampler2D uTex;
// Cards: x is 1 for a card's face texture, y its opacity (ghosts are see-through), z the
// seconds that move the foil's shimmer. The face is on the front (+z), the shared back behind.
uniform vec3 uCard;
uniform sampler2D uCardBack;
uniform vec3 uEye;
uniform vec3 uSunDir;
uniform vec3 uSunLight;
uniform vec3 uAmbient;
uniform vec3 uGround;
uniform vec3 uLamp;
uniform vec3 uSky;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec4 tex = texture(uTex, vUv);
    vec3 albedo = mix(vAccent, vAlbedo, tex.a) * tex.rgb;
    float foil = 0.0;
    if (uCard.x > 0.5) {
        // A card is printed in its own colours, whatever the item's colour.
        if (vFace.z > 0.5) {
            albedo = tex.rgb;
            foil = tex.a;
        } else if (vFace.z < -0.5) {
            albedo = texture(uCardBack, vUv).rgb;
        } else {
            albedo = vec3(0.93, 0.91, 0.86);
        }
    }
    if (vParams.z > 0.5) albedo = vAlbedo;
    vec3 toEye = normalize(uEye - vWorld);
    vec3 color;
    if (vParams.y > 0.5) {
        color = albedo;
    } else {
        float sun = max(dot(n, -uSunDir), 0.0);
        vec3 ambient = mix(uGround, uAmbient, n.y * 0.5 + 0.5);
        // Ceiling lamps: most on what faces up, some on the walls, a little bounced onto the ceiling.
        // What faces down also gets the lamplight thrown back by the floor.
        vec3 lamp = uLamp * (0.36 + 0.16 * max(n.y, 0.0) + 0.04 * (1.0 - abs(n.y)) + 0.25 * max(-n.y, 0.0));
        // Darker where things meet the floor: cheap contact shading on the lower sides.
        float ao = 1.0 - (1.0 - smoothstep(0.0, 0.4, vWorld.y)) * (1.0 - max(n.y, 0.0)) * 0.45;
        vec3 h = normalize(-uSunDir + toEye);
        // The 40th power by squaring: a software renderer's pow() is a log and an exp per pixel.
        float s8 = max(dot(n, h), 0.0);
        s8 *= s8;
        s8 *= s8;
        s8 *= s8;
        float s32 = s8 * s8;
        s32 *= s32;
        float shine = s32 * s8 * 0.12 * length(uSunLight + uLamp * 0.5);
        color = albedo * (ambient + lamp + uSunLight * sun) * ao + vec3(shine);
        // A soft shoulder instead of a hard clip where light adds up, graded a touch warm.
        color = 1.33 * color * (1.0 + color * 0.25) / (1.0 + color) * vec3(1.03, 1.0, 0.95);
    }
    if (foil > 0.0) {
        // Foil: a rainbow sweeping across the face with time and with the angle it is seen at,
        // brightest along a moving diagonal band.
        float phase = dot(vUv, vec2(0.55, 0.85)) + 0.6 * dot(toEye, vec3(0.7, 0.4, 0.2)) - uCard.z * 0.18;
        vec3 rainbow = 0.5 + 0.5 * cos(6.2832 * (phase + vec3(0.0, 0.33, 0.67)));
        float wave = 0.5 + 0.5 * sin(phase * 9.0);
        wave *= wave;
        float band = 0.2 + 0.8 * wave * wave;
        color += foil * band * rainbow * 0.3;
    }
    float fog = smoothstep(uFog.x, uFog.y, distance(uEye, vWorld));
    color = mix(color, uSky, fog * 0.7);
    float alpha = uCard.x > 0.5 ? uCard.y : vColor.a;
    float facing = abs(dot(n, toEye));
    if (alpha < 0.999 && vParams.z < 0.5 && uCard.x < 0.5) {
        // Glass shows more of the sky the flatter it is seen.
        float edge = 1.0 - facing;
        float fresnel = edge * edge * edge;
        color = mix(color, uSky, fresnel * 0.5);
        alpha = mix(alpha, 0.7, fresnel);
    }
    if (vParams.z > 0.5) {
        float rim = 1.0 - facing;
        color += vColor.rgb * rim * 0.5;
        alpha = clamp(alpha + rim * 0.3, 0.0, 0.85);
    }
    fragColor = vec4(Vignette(color), alpha);
}
)";

// The ring around a highlighted object: its silhouette pushed outwards on screen from its
// middle by a few pixels; a stencil mask keeps the object itself clear.
inline constexpr const char* kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 5) in mat4 iModel;
layout(location = 9) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec2 uViewport;
uniform float uWidth;
uniform vec3 uCentre;
out vec4 vColor;
void main() {
    vec4 clip = uViewProj * (iModel * vec4(aPos, 1.0));
    vec4 centre = uViewProj * (iModel * vec4(uCentre, 1.0));
    if (centre.w > 0.01 && clip.w > 0.01) {
        vec2 away = (clip.xy / clip.w - centre.xy / centre.w) * uViewport;
        if (dot(away, away) > 1e-6) {
            clip.xy += normalize(away) / uViewport * 2.0 * uWidth * clip.w;
        }
    }
    vColor = iColor;
    gl_Position = clip;
}
)";

inline constexpr const char* kOutlineFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(Vignette(vColor.rgb), vColor.a); }
)";

// The sky behind everything: lighter and warmer towards the horizon, the sky colour above,
// and a dimmer ground colour below it for views under the horizon.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProj;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProj * vec4(corner, 1.0, 1.0);
    vec4 near = uInverseViewProj * vec4(corner, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uSky;
out vec4 fragColor;
void main() {
    float up = normalize(vDirection).y;
    vec3 horizon = mix(uSky, vec3(1.0, 0.95, 0.86), 0.55);
    vec3 color = up >= 0.0 ? mix(horizon, uSky, smoothstep(0.0, 0.45, up))
                           : mix(horizon, uSky * 0.55, smoothstep(0.0, 0.2, -up));
    fragColor = vec4(Vignette(color), 1.0);
}
)";

// World text and bubbles, from the font atlas (white glyphs with coverage in alpha).
inline constexpr const char* kTextVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

inline constexpr const char* kTextFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uAtlas, vUv);
    if (c.a < 0.02) discard;
    fragColor = vec4(Vignette(c.rgb), c.a);
}
)";

// The 3D view stretched over the window as one rectangle, read and written and nothing else: a
// software renderer fills that by its fast path, a plain copy with filtering.
inline constexpr const char* kPresentVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(1.0, 1.0),
                          vec2(0.0, 0.0), vec2(1.0, 1.0), vec2(0.0, 1.0))[gl_VertexID];
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kPresentFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)";

// Soft dark edges, so the eye settles in the middle and the picture reads less like a test view:
// each edge darkens a band of its own and where two meet they darken together, as overlaid
// gradients would. Every shader of the 3D view ends in it; a blend of two shaded colours is
// the shaded blend, so glass and text over the shaded world come out as if shaded after.
inline constexpr const char* kVignette = R"(
uniform vec2 uVignetteSize; // the view's pixels
uniform float uVignetteBand; // pixels
vec3 Vignette(vec3 color) {
    vec2 p = gl_FragCoord.xy;
    vec4 shade = 0.215 * clamp(1.0 - vec4(p, uVignetteSize - p) / uVignetteBand, 0.0, 1.0);
    vec4 keep = 1.0 - shade;
    return mix(vec3(0.078, 0.047, 0.024), color, keep.x * keep.y * keep.z * keep.w);
}
)";

// A fragment shader with Vignette() defined after its version line.
inline std::string WithVignette(const char* fragment) {
    std::string source(fragment);
    source.insert(source.find('\n') + 1, kVignette);
    return source;
}

// Its uniforms, for a view of this many pixels; the band is a share of the view's height.
inline void SetVignette(ShaderProgram& program, glm::ivec2 pixels) {
    program.Use();
    program.Set("uVignetteSize", glm::vec2(pixels));
    program.Set("uVignetteBand", std::max(1.0f, 0.22f * static_cast<float>(pixels.y)));
}

} // namespace qm::SceneShaders
