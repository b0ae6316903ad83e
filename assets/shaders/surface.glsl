// A floor or a wall, with a pattern that is multiplied in as far as the blend texture is opaque.
#pragma texture _Tex1
#pragma texture _Tex2

#ifdef FRAGMENT
vec4 Shade() { return SpriteColor() * mix(vec4(1.0), _Tex1(local), _Tex2(local).a); }
#endif
