// The tutorial's dim: the whole screen but for two holes. A hole is a square with round corners, or a circle
// when it is small, with a soft rim of light around it. A hole of no size opens nothing.
#pragma texture _MaskTex
// zw: the size of the first hole. Its middle is the negative of the texture's offset.
#pragma property vec4 _MaskOffset 0 0 100 100
// xy: the second hole's middle from the first's; zw: its size.
#pragma property vec4 _MaskOffset2 0 0 0 0
#pragma property vec4 _Color 0.16 0.09 0.17 0.66

#ifdef FRAGMENT
const vec2 kScreenMiddle = vec2(960.0, 540.0);
const float kLargestCorner = 150.0;
const float kSoftEdge = 5.0;
const float kRimWidth = 14.0;

// How far outside the hole a point lies; below 0 inside.
float Distance(vec2 p, vec2 middle, vec2 size) {
    if (size.x <= 0.0 || size.y <= 0.0) return 1.0e6;
    float corner = min(min(size.x, size.y) / 2.0, kLargestCorner);
    vec2 q = abs(p - middle) - size / 2.0 + corner;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - corner;
}

vec4 Shade() {
    vec2 p = world - kScreenMiddle;
    vec2 first = -_MaskTexOffset;
    float d = min(Distance(p, first, _MaskOffset.zw), Distance(p, first + _MaskOffset2.xy, _MaskOffset2.zw));
    float dim = smoothstep(-kSoftEdge, kSoftEdge, d);
    float rim = (1.0 - smoothstep(0.0, kRimWidth, d)) * dim;
    vec4 dark = vec4(_Color.rgb * _Color.a, _Color.a) * dim;
    return mix(dark, vec4(1.0, 0.93, 0.62, 1.0) * 0.85, rim * 0.8);
}
#endif
