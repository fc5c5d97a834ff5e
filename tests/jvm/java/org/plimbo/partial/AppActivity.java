package org.plimbo.partial;

import org.plimbo.host.Calls;

/** A host whose level log takes other arguments: the game must not find it. */
public final class AppActivity {
    public static void sendLevelLog(String level) { Calls.add("partial sendLevelLog " + level); }
}
