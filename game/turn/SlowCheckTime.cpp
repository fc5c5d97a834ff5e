/*
 * Tests the current frame number: 40 gives true, 41 false.
 */
#include "game/turn/SlowCheckTime.h"

#include "game/board/Ext.h"

bool SlowCheckTime::ShouldPass() { return ShouldPass(Ext_getCurrentFrame()); }
