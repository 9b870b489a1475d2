// The run's source of seeds. The system's entropy is read once, at the first
// call, and every later seed is the next draw of a stream started from it, so
// no two games of a run, nor two runs, meet the same fleet by the clock.
// Used on the user-interface thread only.
#pragma once

unsigned NextRunSeed();
