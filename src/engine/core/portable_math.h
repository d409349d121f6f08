#pragma once

// The angles and powers that the rules compute with. The C library's versions round differently from one library,
// build and processor to the next, so these are made of whole numbers and + - * / and sqrt alone, whose results
// IEEE 754 fixes. Each works in double and rounds once, which gives the float nearest the true value for all but the
// rarest arguments.
// Drawing may use <cmath>; scripts/check-layers keeps it out of the rules.

namespace Engine {

float Sin(float radians);
float Cos(float radians);
/// The angle of (x, y) from -pi to pi, with the C library's answers for zeros and infinities.
float Atan2(float y, float x);
float Exp2(float power);
double PowerOfTen(int power);

} // namespace Engine
