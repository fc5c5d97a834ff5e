package org.plimbo.host;

/** The test's hands on the game (natives of the test library). */
public final class GameDriver {
    public static native void open(String resDir, String hostPackage, int topLevel);

    public static native void close();

    public static native boolean playLevel(String folder, boolean winnable);

    public static native boolean offerVideo();

    public static native void closeOffer();

    public static native int rewards();

    public static native void step(int frames);

    public static native void interstitial(float delay, int kind);

    public static native void rate();

    public static native void popUp();
}
