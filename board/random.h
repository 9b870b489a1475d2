// The program's one pseudo-random sequence. A random fleet placement seeds it
// and the computer's shots draw from it, so a seed fixes the fleet and every
// shot that follows. It is the linear congruential generator of the classic
// Windows C runtime, which makes a seed give the same sequence on every build.
// Used on the user-interface thread only.
#pragma once

void SeedRandom(unsigned seed);

// A value in 0 .. n-1, for n from 1 to 32768.
int RandomBelow(int n);
