package org.plimbo.partial;

import org.plimbo.host.Calls;

/** A host with the rating page only, and one that throws. */
public final class CPController {
    public static void rateApp() { Calls.add("partial rateApp"); }

    public static void showPopWindow() { throw new IllegalStateException("no pop-up here"); }
}
