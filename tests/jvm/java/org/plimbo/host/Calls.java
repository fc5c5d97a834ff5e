package org.plimbo.host;

import java.util.ArrayList;
import java.util.List;

/** What the game asked of the host, in order, as text. */
public final class Calls {
    private static final List<String> log = new ArrayList<>();

    public static synchronized void add(String call) { log.add(call); }

    public static synchronized List<String> take() {
        List<String> out = new ArrayList<>(log);
        log.clear();
        return out;
    }
}
