#pragma once
// Small editor-side utilities: plane geometry of points and wild-card
// matching of names.
#include "acad/resbuf.h"

extern "C" {
// The angle of the line from p1 to p2 in the x-y plane, in [0, 2 pi); 0 for
// coincident points.
ads_real acutAngle(const ads_real* p1, const ads_real* p2);
// The distance of two 3D points.
ads_real acutDistance(const ads_real* p1, const ads_real* p2);
// The point at `distance` from `point` in the direction `angle` in the x-y
// plane (z is kept).
void acutPolar(const ads_real* point, ads_real angle, ads_real distance, ads_real* result);

// RTNORM when `text` matches `pattern`, else RTERROR (also for null
// arguments). Case-sensitive. A pattern is a list of alternatives separated
// by ','; an alternative that starts with '~' matches what the rest does
// not. Wild cards: '*' any run of characters, '?' any character, '#' a
// digit, '@' a letter, '.' a character that is neither letter nor digit,
// '[abc]' and '[a-z]' one of a set, '[~abc]' one outside it, '`' takes the
// next character literally.
int acutWcMatch(const ACHAR* text, const ACHAR* pattern);
}

// Frees a host-allocated text and sets the pointer to null.
inline void acutDelString(ACHAR*& text) { acutDelBuffer(text); }
