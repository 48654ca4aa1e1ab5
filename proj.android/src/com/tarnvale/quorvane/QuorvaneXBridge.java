package com.tarnvale.quorvane;

/** Where the game's calls arrive, on the game's thread. Until the shell sets a listener they go nowhere. */
public final class QuorvaneXBridge {
    public interface Listener {
        void openUrl(String url);

        /** An event without a parameter has an empty key and value. */
        void logEvent(String event, String key, String value);
    }

    private static volatile Listener listener;

    private QuorvaneXBridge() {}

    public static void setListener(Listener newListener) {
        listener = newListener;
    }

    // Native code finds these two by name.

    public static void OpenURL(String url) {
        Listener current = listener;
        if (current != null)
            current.openUrl(url);
    }

    public static void LogEvent(String event, String key, String value) {
        Listener current = listener;
        if (current != null)
            current.logEvent(event, key, value);
    }
}
