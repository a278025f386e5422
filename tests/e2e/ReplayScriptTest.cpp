/*
 * Hands script texts to parseScript and checks what comes back: a Script with its settings and
 * events, or a ParseError with a line number and a message. The two share one variant, so a test
 * takes a pointer with get_if and asserts it before reading through it. Good scripts are compared
 * field by field, wrong ones by the line the error names. The generator of random play is held to
 * the same parser, and the key names and the help are checked directly. No game runs here, and the
 * tests share no state.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "RandomPlay.h"
#include "ReplayScript.h"

namespace {

using replay::parseScript;

TEST(ReplayScript, ReadsEveryKindOfLine) {
    const auto parsed = parseScript(
        "# a comment line\n"
        "clock 12345\n"
        "modes 800x600@22 1024x768@23   # two modes\n"
        "\n"
        "1 key A down\n"
        "2 key 65 up\n"
        "3 button right down\n"
        "4 pointer -5 900\n"
        "5 answer yes\n"
        "6 device notreset\n"
        "7 shot frame.bmp\n"
        "7 dump state.json\n"
        "8 close\n"
        "9 stop\n"
        "9 device refuse-resets\n"
        "9 device create-ok\n");
    const auto* script = std::get_if<replay::Script>(&parsed);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->calendarSeconds, 12345);
    // The '#' after the second mode starts a comment, so its words are not read as further modes.
    ASSERT_EQ(script->displayModes.size(), 2u);
    EXPECT_EQ(script->displayModes[0].width, 800u);
    EXPECT_EQ(script->displayModes[1].format, 23);
    ASSERT_EQ(script->events.size(), 12u);
    EXPECT_EQ(std::get<replay::KeyEvent>(script->events[0].action).virtualKey, 'A');
    EXPECT_FALSE(std::get<replay::KeyEvent>(script->events[1].action).down);
    // Mouse buttons arrive as key events with the button's virtual key; there is no event type of
    // their own to look for.
    EXPECT_EQ(std::get<replay::KeyEvent>(script->events[2].action).virtualKey, VK_RBUTTON);
    EXPECT_EQ(std::get<replay::PointerEvent>(script->events[3].action).x, -5);
    EXPECT_EQ(std::get<replay::AnswerEvent>(script->events[4].action).answer, IDYES);
    EXPECT_EQ(std::get<replay::DeviceEvent>(script->events[5].action).state,
              compat::testing::DeviceState::NotReset);
    EXPECT_EQ(std::get<replay::ShotEvent>(script->events[6].action).file, "frame.bmp");
    EXPECT_EQ(std::get<replay::DumpEvent>(script->events[7].action).file, "state.json");
    EXPECT_TRUE(std::holds_alternative<replay::CloseEvent>(script->events[8].action));
    EXPECT_EQ(script->events[9].pass, 9u);
    EXPECT_EQ(script->events[9].line, 14);
    const auto refusal = std::get<replay::DeviceHookEvent>(script->events[10].action);
    EXPECT_EQ(refusal.hook, replay::DeviceHookEvent::RefuseResets);
    EXPECT_TRUE(refusal.on);
    // "create-ok" has no hook of its own: it is the FailCreation hook switched off.
    const auto creation = std::get<replay::DeviceHookEvent>(script->events[11].action);
    EXPECT_EQ(creation.hook, replay::DeviceHookEvent::FailCreation);
    EXPECT_FALSE(creation.on);
}

// The literal is split after the mark because a hex escape takes in every hex digit that follows:
// \xBF and the 1 of the pass number would become one escape.
TEST(ReplayScript, ReadsFilesAsEditorsWriteThem) {
    // A byte-order mark, Windows line ends, tabs, and a '#' inside a file name, which is no comment.
    const auto parsed = parseScript(
        "\xEF\xBB\xBF"
        "1 shot frame#2.bmp\r\n2\tdump a.json\t# the state\r\n3 stop #\r\n");
    const auto* script = std::get_if<replay::Script>(&parsed);
    // The message is only evaluated when the assertion fails. On a good parse the variant holds no
    // ParseError, and std::get would throw.
    ASSERT_TRUE(script) << std::get<replay::ParseError>(parsed).message;
    ASSERT_EQ(script->events.size(), 3u);
    // A '#' inside a word belongs to the word; in the next two lines it follows white space and
    // starts a comment, even an empty one before the \r.
    EXPECT_EQ(std::get<replay::ShotEvent>(script->events[0].action).file, "frame#2.bmp");
    EXPECT_EQ(std::get<replay::DumpEvent>(script->events[1].action).file, "a.json");
    EXPECT_EQ(script->events[2].pass, 3u);
}

// The order matters within a pass: down then up is a tap, while up then down would leave the key
// held.
TEST(ReplayScript, EventsOfOnePassKeepTheirOrder) {
    const auto parsed = parseScript("4 key A down\n4 key A up\n4 stop\n");
    const auto* script = std::get_if<replay::Script>(&parsed);
    ASSERT_TRUE(script);
    ASSERT_EQ(script->events.size(), 3u);
    EXPECT_TRUE(std::get<replay::KeyEvent>(script->events[0].action).down);
    EXPECT_FALSE(std::get<replay::KeyEvent>(script->events[1].action).down);
}

TEST(ReplayScript, MessagesShowTheScriptsBytesEscaped) {
    // An escape character, a control character encoded in two UTF-8 bytes, a bell, and a carriage
    // return that ends no line. The second text is split so that its 6 is not taken into the hex
    // escape.
    for (const std::string& text : {std::string("1 shot a\x1b[2Jb.bmp\n"),
                                    std::string("1 \xc2\x9b"
                                                "6n\n"),
                                    std::string("1 key A down\x07\n"), std::string("1 stop\rjump\n")}) {
        const auto parsed = parseScript(text);
        const auto* error = std::get_if<replay::ParseError>(&parsed);
        ASSERT_TRUE(error) << text;
        EXPECT_EQ(error->line, 1);
        for (const char c : error->message) {
            // Only printable ASCII passes, 0x20 to 0x7E. Bytes from 0x80 fail whether char is
            // signed (negative, below 0x20) or not (above 0x7F). The cast prints such a byte as
            // 155, say, and not as -101.
            EXPECT_TRUE(c >= 0x20 && c < 0x7F)
                << "byte " << int(static_cast<unsigned char>(c)) << " in " << error->message;
        }
    }
    // The byte must appear as four visible characters, a backslash and "x1b", with the rest of the
    // name unchanged.
    const auto parsed = parseScript("1 shot a\x1b[2J.bmp\n");
    EXPECT_NE(std::get<replay::ParseError>(parsed).message.find("a\\x1b[2J.bmp"), std::string::npos);
}

TEST(ReplayScript, UnansweredBoxesAndMemoryLines) {
    const auto parsed = parseScript("unanswered random\n7 memory\n");
    const auto* script = std::get_if<replay::Script>(&parsed);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->unanswered, replay::Unanswered::Random);
    // "unanswered" is a setting of the whole script and adds no event, so the memory line is the
    // only one.
    ASSERT_EQ(script->events.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<replay::MemoryEvent>(script->events[0].action));
    EXPECT_EQ(std::get<replay::Script>(parseScript("1 stop\n")).unanswered, replay::Unanswered::Problem);
}

TEST(ReplayScript, RandomPlayIsAValidScriptThatASeedRepeats) {
    const std::string first = replay::randomPlayScript(7, 3000);
    EXPECT_EQ(first, replay::randomPlayScript(7, 3000));
    EXPECT_NE(first, replay::randomPlayScript(8, 3000));
    const auto parsed = parseScript(first);
    const auto* script = std::get_if<replay::Script>(&parsed);
    ASSERT_TRUE(script) << std::get<replay::ParseError>(parsed).message;
    EXPECT_TRUE(std::holds_alternative<replay::StopEvent>(script->events.back().action));
    EXPECT_EQ(script->events.back().pass, 3000u);
    int losses = 0, plugs = 0, padPresses = 0;
    for (const replay::Event& event : script->events) {
        // Only the Lost state counts; other device states add nothing.
        if (const auto* device = std::get_if<replay::DeviceEvent>(&event.action))
            losses += device->state == compat::testing::DeviceState::Lost;
        plugs += std::holds_alternative<replay::PadPlugEvent>(event.action);
        padPresses += std::holds_alternative<replay::PadButtonEvent>(event.action);
    }
    // At the widest gap of 500, losses at 500, 1000 and so on to 2500 make five before the stop at
    // pass 3000.
    EXPECT_GE(losses, 5);  // one every 200 to 500 passes
    EXPECT_GE(plugs, 5);   // the soak plays the pad coming and going too
    EXPECT_GE(padPresses, 20);
}

TEST(ReplayScript, HelpListsEveryEvent) {
    // The line end after each form keeps a search from matching across two neighbouring forms.
    std::string forms;
    for (const replay::LineHelp& line : replay::scriptLineHelp()) forms += line.form + "\n";
    for (const char* form :
         {"N key NAME", "N button", "N pointer", "N answer", "N device lost", "N device refuse-resets",
          "N device fail-create", "N close", "N stop", "N shot", "N dump", "N memory", "unanswered",
          "clock SECONDS", "modes WxH@FORMAT", "# TEXT"})
        EXPECT_NE(forms.find(form), std::string::npos) << form;
}

TEST(ReplayScript, DefaultsToOneModeAndAFixedCalendar) {
    const auto parsed = parseScript("1 stop\n");
    const auto* script = std::get_if<replay::Script>(&parsed);
    ASSERT_TRUE(script);
    ASSERT_EQ(script->displayModes.size(), 1u);
    EXPECT_EQ(script->displayModes[0].width, 1024u);
    EXPECT_EQ(script->displayModes[0].height, 768u);
    EXPECT_EQ(script->displayModes[0].format, 22);
    EXPECT_GT(script->calendarSeconds, 0);
}

TEST(ReplayScript, KeyNames) {
    const std::pair<const char*, int> names[] = {
        {"A", 'A'},          {"D", 'D'},          {"W", 'W'},
        {"C", 'C'},          {"LEFT", VK_LEFT},   {"RIGHT", VK_RIGHT},
        {"UP", VK_UP},       {"SPACE", VK_SPACE}, {"ESCAPE", VK_ESCAPE},
        {"SHIFT", VK_SHIFT}, {"HOME", VK_HOME},   {"END", VK_END},
        {"DOWN", VK_DOWN},   {"TAB", VK_TAB},     {"RETURN", VK_RETURN},
        {"J", 'J'},          {"Z", 'Z'},          {"0", 0},
        {"255", 255}};
    for (const auto& [name, code] : names) EXPECT_EQ(replay::virtualKeyNamed(name), code) << name;
    // Refused: lower case, two letters, numbers outside 0 to 255, a name not in use (the key is
    // RETURN), and hexadecimal, though decimal 65 is read as A.
    for (const char* wrong : {"a", "j", "JK", "256", "-1", "ENTER", "0x41"})
        EXPECT_FALSE(replay::virtualKeyNamed(wrong)) << wrong;
}

// A script with a mistake, and the line, counted from 1, that the error must name.
struct BadLine {
    const char* script;
    int line;
};

class ReplayScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ReplayScriptErrors, NameTheFirstWrongLine) {
    const auto parsed = parseScript(GetParam().script);
    const auto* error = std::get_if<replay::ParseError>(&parsed);
    ASSERT_TRUE(error) << GetParam().script;
    EXPECT_EQ(error->line, GetParam().line) << error->message;
    EXPECT_FALSE(error->message.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReplayScriptErrors,
    ::testing::Values(BadLine{"1 jump\n", 1}, BadLine{"# fine\n\nwalk 3\n", 3}, BadLine{"0 stop\n", 1},
                      BadLine{"1 key ENTER down\n", 1}, BadLine{"1 key A pressed\n", 1},
                      BadLine{"1 key A\n", 1}, BadLine{"1 button middle down\n", 1},
                      BadLine{"1 pointer 3\n", 1}, BadLine{"1 pointer x 3\n", 1},
                      BadLine{"1 answer maybe\n", 1}, BadLine{"1 device broken\n", 1}, BadLine{"1 shot\n", 1},
                      BadLine{"1 close now\n", 1}, BadLine{"1 stop\nclock 5\n", 2},
                      BadLine{"1 stop\nmodes 1024x768@22\n", 2}, BadLine{"modes 1024x768\n", 1},
                      BadLine{"modes 0x768@22\n", 1}, BadLine{"clock soon\n", 1}, BadLine{"1\n", 1},
                      BadLine{"1 stop\n2 stop\n3 dump\n", 3},
                      // Pass numbers: from 1, at most ten million.
                      BadLine{"-3 stop\n", 1}, BadLine{"+3 stop\n", 1}, BadLine{"10000001 stop\n", 1},
                      BadLine{"4294967295 stop\n", 1}, BadLine{"99999999999 stop\n", 1},
                      // Display modes: a known format, sides the adapter could have.
                      BadLine{"modes 1024x768@-5\n", 1}, BadLine{"modes 1024x768@0\n", 1},
                      BadLine{"modes 1024x768@999\n", 1}, BadLine{"modes 1024x768@22 1024x99999@22\n", 1},
                      // Control characters anywhere, a byte-order mark after the start.
                      BadLine{"1 stop\n2 shot a\x01.bmp\n", 2}, BadLine{"1 stop\x7f\n", 1},
                      BadLine{"1 stop\n\xEF\xBB\xBF"
                              "2 stop\n",
                              2},
                      BadLine{"1 device fail-create now\n", 1}, BadLine{"1 shot a.bmp b.bmp\n", 1}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return "Script" + std::to_string(info.index); });

}  // namespace
