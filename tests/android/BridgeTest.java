import static java.nio.charset.StandardCharsets.UTF_8;

import com.tarnvale.quorvane.QuorvaneNative;
import com.tarnvale.quorvane.QuorvaneXBridge;
import java.io.File;
import java.lang.ref.WeakReference;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;

/** Runs the case that its argument names, and throws if that fails. */
public final class BridgeTest {
    private static final String BRIDGE = "com/tarnvale/quorvane/QuorvaneXBridge";
    private static final List<String> heard = new ArrayList<>();
    private static WeakReference<String> previous = new WeakReference<>(null);

    /** Makes the call that many times without returning to Java in between. */
    private static native void call(int times, String className, String method, byte[]... utf8Arguments);

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("bridge-probe");
        QuorvaneXBridge.setListener(new QuorvaneXBridge.Listener() {
            public void openUrl(String url) {
                heard.add(url);
            }

            public void logEvent(String event, String key, String value) {
                heard.add(event + "|" + key + "|" + value);
            }
        });
        BridgeTest.class.getDeclaredMethod(arguments[0]).invoke(null);
    }

    static void stringsArriveWhole() {
        String awkward = "caf\u00e9 \u661f \ud83d\ude80 \0 end";
        String lengthy = "https://tarnvale.example/" + "x".repeat(100_000);
        call(1, BRIDGE, "LogEvent", utf8("Event"), utf8(""), utf8(awkward));
        call(1, BRIDGE, "OpenURL", utf8(lengthy));
        call(1, BRIDGE, "OpenURL", new byte[] {'a', (byte) 0xff, 'b'});
        expectHeard("Event||" + awkward, lengthy, "a\ufffdb");
    }

    static void failuresStayInJava() {
        call(2, "com/tarnvale/quorvane/Missing", "OpenURL", utf8("no class"));
        call(2, BRIDGE, "Missing", utf8("no method"));
        call(2, BRIDGE, "OpenURL", utf8("wrong"), utf8("signature"));
        call(2, "BridgeTest", "refuse", utf8("throws"));
        expectHeard("throws", "throws");
    }

    static void refuse(String text) {
        heard.add(text);
        throw new IllegalStateException(text);
    }

    static void noReferencesLeak() {
        call(3, "BridgeTest", "checkPreviousIsFreed", utf8("text"));
        expectHeard("freed", "freed", "freed");
    }

    static void checkPreviousIsFreed(String text) {
        System.gc();
        heard.add(previous.get() == null ? "freed" : "leaked");
        previous = new WeakReference<>(text);
    }

    /** The first launch opens the comic; the second finds its save and opens the title screen, which reports. */
    static void gameRunsAndReports() throws Exception {
        File save = Files.createTempDirectory("quorvane").toFile();
        try {
            QuorvaneNative.enterBackground();
            for (int launch = 0; launch < 2; ++launch) {
                expectHeard();
                QuorvaneNative.start(640, 1136, System.getProperty("resources"), save.getPath());
                QuorvaneNative.press(0, 5, 600);
                QuorvaneNative.move(0, 5, 610);
                QuorvaneNative.release(0, 5, 610);
                QuorvaneNative.tilt(0.5f);
                QuorvaneNative.enterBackground();
                QuorvaneNative.enterForeground();
                for (int frame = 0; frame < 60; ++frame)
                    QuorvaneNative.advance(1.0 / 60);
                QuorvaneNative.stop();
            }
            expectHeard("GameStarted||");
        } finally {
            for (File file : save.listFiles())
                file.delete();
            save.delete();
        }
    }

    private static byte[] utf8(String text) {
        return text.getBytes(UTF_8);
    }

    private static void expectHeard(String... expected) {
        if (!heard.equals(List.of(expected)))
            throw new AssertionError("expected " + List.of(expected) + " but heard " + heard);
    }
}
