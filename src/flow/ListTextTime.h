#pragma once
// How long commands run, in tenths of a second, as the prefixes of command
// rows show it: estimates for movements given by speed and distance, and the
// lengths of database animations and effects.
class cEdMove;

// Straight-style movements: distance in dots over (speed / 10), over 6;
// 0 when the speed is 0.
double StraightMoveTime(const cEdMove& move);

// Circular movement: (end angle - start angle) / speed * 10 / 6; 0 when the
// speed is 0.
double CircleMoveTime(const cEdMove& move);

// Sum of the frame times of an animation, at most 9999; 0 for a record that
// does not exist.
long long AnimeRunTime(int anime);

// Sum of the frame times of an effect; 0 for a record that does not exist.
long long EffectRunTime(int effect);

// The running time a character or screen effect record gives, doubled when
// it runs forth and back.
long long CharaEffectRunTime(int effect, int runType);
long long ScrEffectRunTime(int effect, int runType);
