// Shows a view through the shape of a window's panes. The view keeps its proportions and covers the drawing.
#pragma texture _View
#pragma property vec2 _ViewSize 1 1

#ifdef FRAGMENT
vec4 Shade() {
    vec2 part = spriteSize / _ViewSize;
    part /= max(part.x, part.y);
    return _View(0.5 + (local - 0.5) * part) * SpriteColor().a;
}
#endif
