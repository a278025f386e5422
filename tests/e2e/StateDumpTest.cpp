// The replay's state dump: every field a reader relies on, null where there is no player or level.
#include <gtest/gtest.h>

#include <string>

#include "ReplayHarness.h"

namespace {

// Plays short replay scripts and looks for exact pieces of JSON in the state dump they write. The
// number before each script command is its frame, and the dump comes before the stop so that the
// file exists when it is read back. A failed run is reported without ending the test, so the dump
// text is still checked and shown.
std::string dumpAfter(const OutputFolder& out, const std::string& script, const std::string& name) {
    replay::Replay run(scriptOf(script));
    EXPECT_EQ(run.run(), 0);
    return readFile(out / name);
}

TEST(StateDump, OnTheMainMenuThereIsNoPlayerAndNoLevel) {
    OutputFolder out;
    // The / binds tighter than the +, so the file's path is complete before it is joined into the
    // script.
    const std::string dump =
        dumpAfter(out, "1 pointer 500 350\n2 dump " + out / "menu.json" + "\n3 stop\n", "menu.json");
    // Fields are sought as plain substrings, so a closing comma matters: "frame":2, does not match
    // frame 20.
    for (const char* field : {"\"frame\":2,", "\"state\":0,", "\"levelLoaded\":false", "\"inGame\":false",
                              "\"score\":null", "\"player\":null", "\"viewport\":null", "\"world\":null",
                              "\"snowballs\":[]", "\"cursor\":{\"x\":500,\"y\":350,", "\"targetFps\":33",
                              "\"targetFrameMillis\":30", "\"guiItemsDrawn\":8", "\"worldItemsDrawn\":0",
                              "\"scoreText\":\"Score: 0\"", "\"messageBoxes\":[]"}) {
        EXPECT_NE(dump.find(field), std::string::npos) << field << " in " << dump;
    }
    // "Start" is the second button of screen 0 and lies under the pointer.
    EXPECT_NE(
        dump.find("\"screens\":[{\"overlays\":1,\"buttons\":6,\"mouseOver\":[false,true,false,false,false,false]}"),
        std::string::npos)
        << dump;
}

TEST(StateDump, InALevelEveryPartIsThere) {
    OutputFolder out;
    // The button goes down in frame 2 and up in frame 3 over the Start button; the dump waits
    // until frame 10, when the level is in play.
    const std::string dump = dumpAfter(out,
                                       "1 pointer 500 350\n2 button left down\n3 button left up\n10 dump " +
                                           out / "level.json" + "\n11 stop\n",
                                       "level.json");
    // Values that depend on the play so far are left open: those entries stop at the colon and
    // prove only that the key is there.
    for (const char* field :
         {"\"state\":1,", "\"levelLoaded\":true", "\"inGame\":true", "\"score\":0,",
          "\"player\":{\"x\":", "\"velocityX\":", "\"velocityY\":", "\"frameIndex\":", "\"textureId\":",
          "\"airborne\":", "\"facingRight\":", "\"box\":{\"x\":", "\"viewport\":{\"x\":0,\"y\":0,\"width\":",
          "\"world\":{\"width\":", "\"layers\":2", "\"sprites\":51", "\"snowballs\":[{\"x\":"}) {
        EXPECT_NE(dump.find(field), std::string::npos) << field << " in " << dump;
    }
    EXPECT_EQ(dump.back(), '\n');
}

TEST(StateDump, MessageBoxesAreListedWithTheirAnswers) {
    OutputFolder out;
    // The answer is scripted ahead of the click in frame 2, so it is waiting when the box opens.
    const std::string dump =
        dumpAfter(out,
                  "1 pointer 500 750\n2 answer no\n2 button left down\n3 button left up\n4 dump " +
                      out / "box.json" + "\n5 stop\n",
                  "box.json");
    // The closing bracket is part of the text, so a second box in the list would fail the test.
    EXPECT_NE(
        dump.find("\"messageBoxes\":[{\"caption\":\"Are you sure?\",\"text\":\"Are you sure you want to "
                  "exit?\",\"answer\":\"no\"}]"),
        std::string::npos)
        << dump;
}

}  // namespace
