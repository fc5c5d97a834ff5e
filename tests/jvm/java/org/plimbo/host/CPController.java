package org.plimbo.host;

public final class CPController {
    public static void rateApp() { Calls.add("rateApp"); }

    public static void showPopWindow() { Calls.add("showPopWindow"); }
}
