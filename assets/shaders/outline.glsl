// A rim of even width around a sprite's silhouette.

#pragma property vec4 _Color 1 1 1 1
// How many times as long the sprite's shorter side is with the rim. The rim is no wider than the margin.
#pragma property float _Size 1.08
// SpriteOutliner sets these two, for a rim that is made by enlarging the sprite. This one is drawn into the
// margin, and can do without.
#pragma property vec4 _SpriteUVs 0 0 1 1
#pragma property vec4 _PivotCorrection
#pragma margin 16

#ifdef FRAGMENT
const float kMargin = 16.0;
const int kSamples = 20;

vec4 Shade() {
    float width = clamp((_Size - 1.0) * min(spriteSize.x, spriteSize.y) / 2.0, 0.0, kMargin - 1.0);
    float near = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        float angle = radians(360.0) * float(i) / float(kSamples);
        near = max(near, SpriteAt(local + vec2(cos(angle), sin(angle)) * width / spriteSize).a);
    }
    // A soft shadow is no part of the silhouette.
    float rim = smoothstep(0.4, 0.9, near) * _Color.a;
    vec4 sprite = SpriteAt(local);
    return sprite + vec4(_Color.rgb, 1.0) * rim * (1.0 - sprite.a);
}
#endif
