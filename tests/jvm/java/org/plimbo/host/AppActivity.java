package org.plimbo.host;

public final class AppActivity {
    public static void sendLevelLog(int level, int kind) { Calls.add("sendLevelLog " + level + " " + kind); }
}
