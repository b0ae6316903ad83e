// Sways a plant about its foot. FoliageWaver sets the properties.

#pragma property vec4 _FoliageShake                   // under water, skew, bending, speed
#pragma property vec4 _FoliageZoneApplicationAndTime  // where the sway begins and is full, seconds / 20
#pragma property vec4 _FoliageRotation                // the foot in the world, the lean in radians
#pragma property vec4 _FoliageTransformRotation       // the object's own turn, in radians
#pragma grid 1 6

#ifdef VERTEX
const float kSwayPerSkew = 0.04;
// In world units. The shadow is part of the drawing and lies within this height, where nothing may move.
const float kRooted = 0.15;

vec2 Displace() {
    vec2 foot = _FoliageRotation.xy;
    vec2 up = vec2(-sin(_FoliageTransformRotation.z), cos(_FoliageTransformRotation.z));
    float height = max(dot(world - foot, up) - kRooted, 0.0);
    vec2 zone = _FoliageZoneApplicationAndTime.xy;
    float give = pow(clamp((local.y - zone.x) / (zone.y - zone.x), 0.001, 1.0), _FoliageShake.z);

    // The phase follows the place, so that gusts travel across the map.
    float pace = _FoliageShake.w * mix(0.5, 0.2, _FoliageShake.x);
    float phase = _FoliageZoneApplicationAndTime.z * 20.0 * pace - foot.x * 0.6;
    float gust = 0.75 * sin(phase) + 0.25 * sin(2.3 * phase - height * 1.5);

    float lean = _FoliageRotation.z + _FoliageShake.y * kSwayPerSkew * gust;
    return world + vec2(up.y, -up.x) * lean * height * give;
}
#endif
