package org.plimbo.host;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

/**
 * The game's native library in a real virtual machine: what the game asks of
 * the host classes, and what it does with the host's calls, including
 * rewarded-video reports from host threads at bad moments.
 * Arguments: the library file, the game's res folder. Exit 0 when all passed.
 */
public final class BridgeTest {
    private static int failures = 0;

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) failures++;
    }

    private static void expect(List<String> seen, List<String> wanted, String what) {
        check(seen.equals(wanted), what + ": saw " + seen);
    }

    // A report from a thread of the host's own, as the ad SDK would send it.
    private static void reportFromHostThread(int kind) throws InterruptedException {
        Thread t = new Thread(() -> AdsController.rewardedVideoOnRedward(kind), "ads-sdk");
        t.start();
        t.join();
    }

    public static void main(String[] args) throws Exception {
        System.load(Path.of(args[0]).toAbsolutePath().toString());
        String res = args[1];
        Path work = Files.createTempDirectory("plimbo-jvm");

        GameDriver.open(res, "org/plimbo/host/", 37);
        Calls.take();

        // Level start, clear and fail reach the host's level log.
        check(GameDriver.playLevel(work.toString(), true), "the small level is won");
        expect(Calls.take(), List.of("sendLevelLog 0 0", "sendLevelLog 0 1"), "start and clear are logged");
        check(!GameDriver.playLevel(work.toString(), false), "the one-move level is lost");
        expect(Calls.take(), List.of("sendLevelLog 0 0", "sendLevelLog 0 2"), "start and fail are logged");

        // The host reads the top level from its own thread.
        int[] top = new int[1];
        Thread reader = new Thread(() -> top[0] = AdsController.getTopLevel());
        reader.start();
        reader.join();
        check(top[0] == 37, "getTopLevel from a host thread answers the profile's top level (" + top[0] + ")");

        // No video ready: the offer is not shown.
        AdsController.videoReady = false;
        check(!GameDriver.offerVideo(), "no video ready, no video shown");
        expect(Calls.take(), List.of("hasRewardVideoAds"), "only the readiness is asked");
        reportFromHostThread(2);
        GameDriver.step(2);
        check(GameDriver.rewards() == 0, "a report for an offer never shown pays nothing");

        // A video watched: paid once, on the game thread, at its next frame.
        AdsController.videoReady = true;
        check(GameDriver.offerVideo(), "a ready video is shown");
        expect(Calls.take(), List.of("hasRewardVideoAds", "showRewardVideoAds 2"), "the extra-moves video is asked for");
        reportFromHostThread(2);
        check(GameDriver.rewards() == 0, "the report waits for the game thread");
        GameDriver.step(1);
        check(GameDriver.rewards() == 1, "the watched video pays once it reaches the game thread");
        reportFromHostThread(2);
        GameDriver.step(2);
        check(GameDriver.rewards() == 1, "a doubled report pays nothing more");

        // Wrong kind, then a late report after the dialog went.
        check(GameDriver.offerVideo(), "a second offer is shown");
        Calls.take();
        reportFromHostThread(5);
        GameDriver.step(2);
        check(GameDriver.rewards() == 1, "a report of another kind pays nothing");
        GameDriver.closeOffer();
        reportFromHostThread(2);
        GameDriver.step(2);
        check(GameDriver.rewards() == 1, "a report after the dialog closed pays nothing");

        // Interstitial, rate, pop-up.
        GameDriver.interstitial(0.75f, 1);
        GameDriver.rate();
        GameDriver.popUp();
        expect(Calls.take(), List.of("delayShowInterstitial 0.75 1", "rateApp", "showPopWindow"),
               "interstitial, rating page and pop-up reach the host");

        // After tear-down the host's calls find no game and do nothing.
        GameDriver.offerVideo();
        GameDriver.close();
        Calls.take();
        reportFromHostThread(2);
        Thread late = new Thread(() -> top[0] = AdsController.getTopLevel());
        late.start();
        late.join();
        check(top[0] == 1, "getTopLevel after tear-down answers the first level");

        // A host lacking classes and methods: those features are inert.
        GameDriver.open(res, "org/plimbo/partial/", 5);
        Calls.take();
        check(GameDriver.playLevel(work.toString(), true), "a level plays without the level log");
        AdsController.videoReady = true;
        check(!GameDriver.offerVideo(), "no video without the ads class");
        GameDriver.rate();
        GameDriver.popUp();
        GameDriver.interstitial(0.5f, 0);
        expect(Calls.take(), List.of("partial rateApp"), "only what the partial host has is called");
        GameDriver.close();

        System.out.println(failures == 0 ? "all passed" : failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
