package com.tarnvale.quorvane;

/**
 * The shell's way into the game: its life, its clock and its input. Call it from one thread only.
 * It has no drawing surface or sound device yet; those come with an Android package.
 */
public final class QuorvaneNative {
    static {
        System.loadLibrary("quorvane");
    }

    private QuorvaneNative() {}

    /** Launches the game for a screen of that many pixels, in place of one that is running. */
    public static native void start(int width, int height, String resources, String saveDirectory);
    /** Saves and ends the game. */
    public static native void stop();
    /** Call once a frame, with the time since the last. */
    public static native void advance(double seconds);

    public static native void enterBackground();
    public static native void enterForeground();

    /** Places are pixels from the screen's top-left corner. */
    public static native void press(int finger, float x, float y);
    public static native void move(int finger, float x, float y);
    public static native void release(int finger, float x, float y);
    /** From -1, fully left, to 1. */
    public static native void tilt(float x);
}
