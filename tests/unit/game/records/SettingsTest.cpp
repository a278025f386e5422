// The settings file and the keys of one's own: what is read, what is refused and said, what is written.
#include <gtest/gtest.h>

#include "game/records/Settings.h"

namespace {

using Keys = std::vector<std::uint8_t>;

TEST(Settings, DefaultsAreTheGamesKeysWithJToStrike) {
    const Settings settings;
    EXPECT_EQ(settings.keys.keysOf(KeyAction::RunLeft), (Keys{'A', 0x25}));
    EXPECT_EQ(settings.keys.keysOf(KeyAction::RunRight), (Keys{'D', 0x27}));
    EXPECT_EQ(settings.keys.keysOf(KeyAction::Jump), (Keys{0x20, 'W', 0x26}));
    EXPECT_EQ(settings.keys.keysOf(KeyAction::Strike), (Keys{'J'}));
    EXPECT_EQ(settings.keys.keysOf(KeyAction::Pause), (Keys{0x1B}));
    EXPECT_FALSE(settings.fullScreen);
}

TEST(Settings, WrittenFileReadsBackTheSame) {
    Settings settings;
    settings.soundVolume = 30;
    settings.musicVolume = 0;
    settings.fullScreen = true;
    ASSERT_TRUE(settings.keys.bind(KeyAction::Jump, 'K'));
    std::vector<std::wstring> problems;
    EXPECT_EQ(parseSettings(formatSettings(settings), problems), settings);
    EXPECT_TRUE(problems.empty());
}

// The ends of the volumes' range are values like any other, and a file of the defaults reads as they are.
TEST(Settings, TheVolumesEndsAndTheDefaultsReadWithoutAProblem) {
    for (const int volume : {0, 100}) {
        SCOPED_TRACE(volume);
        std::vector<std::wstring> problems;
        const Settings settings = parseSettings(
            "sound_volume = " + std::to_string(volume) + "\nmusic_volume = " + std::to_string(volume) + "\n",
            problems);
        EXPECT_TRUE(problems.empty()) << problems.front();
        EXPECT_EQ(settings.soundVolume, volume);
        EXPECT_EQ(settings.musicVolume, volume);
    }
    std::vector<std::wstring> problems;
    EXPECT_EQ(parseSettings(formatSettings(Settings{}), problems), Settings{});
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(Settings, TwoActionsMaySwapKeysInTheFile) {
    std::vector<std::wstring> problems;
    const Settings settings = parseSettings("run_left = D, Right\nrun_right = A, Left\n", problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(settings.keys.keysOf(KeyAction::RunLeft), (Keys{'D', 0x27}));
    EXPECT_EQ(settings.keys.keysOf(KeyAction::RunRight), (Keys{'A', 0x25}));
}

// Every line that is not understood is said and leaves its setting at the default; the rest still holds.
TEST(Settings, LinesNotUnderstoodAreSaidAndLeaveTheDefault) {
    const struct {
        const char* line;
        const wchar_t* said;
    } cases[] = {
        {"volume = 50", L"unknown key \"volume\""},
        {"sound_volume = 101", L"\"101\" is not a value for sound_volume"},
        {"sound_volume = -1", L"\"-1\" is not a value for sound_volume"},
        {"sound_volume = 5x", L"\"5x\" is not a value for sound_volume"},
        {"full_screen = maybe", L"\"maybe\" is not a value for full_screen"},
        {"jump = Nothing", L"\"Nothing\" is not a value for jump"},
        {"jump = Home", L"\"Home\" is not a value for jump"},  // the frame rate's
        {"jump =", L"\"\" is not a value for jump"},
        {"jump = A", L"holds a key of another action"},
        {"just words", L"is not \"key = value\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<std::wstring> problems;
        const Settings settings = parseSettings(std::string("music_volume = 40\n") + c.line + "\n", problems);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(L"line 2"), std::wstring::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.said), std::wstring::npos) << problems[0];
        Settings expected;
        expected.musicVolume = 40;
        EXPECT_EQ(settings, expected);
    }
}

// A damaged file never leaves an action without a key, nor binds a mouse button: a name that is empty or
// unknown is said and left out, and an action whose keys were all refused keeps its defaults.
TEST(Settings, ADamagedFileNeverLeavesAnActionWithoutAKey) {
    const struct {
        const char* text;
        KeyAction action;
        Keys expected;
        const wchar_t* said;
    } cases[] = {
        {"run_left = Escape\npause = D\n", KeyAction::Pause, {0x1B}, L"\"D\" holds a key of another action"},
        {"run_left = Escape\npause = D\n", KeyAction::RunLeft, {'A', 0x25}, L"\"Escape\" holds a key"},
        {"pause = ,\n", KeyAction::Pause, {0x1B}, L"\",\" is not a value for pause"},
        {"jump = Space,,W\n", KeyAction::Jump, {0x20, 'W'}, L"\"\" is no key for jump; left out"},
        {"strike = J, Nothing\n", KeyAction::Strike, {'J'}, L"\"Nothing\" is no key for strike"},
        {"pause = P, Enter\n", KeyAction::Pause, {0x1B, 'P'}, L"\"Enter\" is no key for pause"},
        // Jump's defaults were taken by the first line and its own key is run right's: jump gets its
        // defaults back, and run left, left with nothing, its own.
        {"run_left = Space, W, Up\njump = D\n", KeyAction::Jump, {0x20, 'W', 0x26}, L"jump was left without"},
        {"run_left = Space, W, Up\njump = D\n",
         KeyAction::RunLeft,
         {'A', 0x25},
         L"run_left was left without"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::wstring> problems;
        const Settings settings = parseSettings(c.text, problems);
        EXPECT_EQ(settings.keys.keysOf(c.action), c.expected);
        std::wstring said;
        for (const std::wstring& problem : problems) said += problem + L"\n";
        EXPECT_NE(said.find(c.said), std::wstring::npos) << said;
        for (std::size_t i = 0; i < keyActionCount; ++i) {
            const Keys& keys = settings.keys.keysOf(static_cast<KeyAction>(i));
            EXPECT_FALSE(keys.empty()) << actionSettingName(static_cast<KeyAction>(i));
            for (std::uint8_t key : keys) EXPECT_GE(key, 0x07) << "a mouse button bound";
        }
    }
}

TEST(KeyBindings, ABoundKeyReplacesTheActionsKeys) {
    KeyBindings keys;
    ASSERT_TRUE(keys.bind(KeyAction::Strike, 'K'));
    EXPECT_EQ(keys.keysOf(KeyAction::Strike), (Keys{'K'}));
    EXPECT_FALSE(keys.holderOf('J'));
    ASSERT_TRUE(keys.bind(KeyAction::RunLeft, 'A')) << "its own key again";
    EXPECT_EQ(keys.keysOf(KeyAction::RunLeft), (Keys{'A'}));
    EXPECT_FALSE(keys.holderOf(0x25)) << "Left is free now";
}

TEST(KeyBindings, TakenReservedAndUnnamedKeysAreRefused) {
    KeyBindings keys;
    const KeyBindings before = keys;
    EXPECT_FALSE(keys.bind(KeyAction::Jump, 'D'));   // run right's
    EXPECT_FALSE(keys.bind(KeyAction::Jump, 0x1B));  // pause's
    EXPECT_FALSE(keys.bind(KeyAction::Jump, 0x24));  // Home: the frame rate
    EXPECT_FALSE(keys.bind(KeyAction::Jump, 0x10));  // Shift: the cursor switch
    EXPECT_FALSE(keys.bind(KeyAction::Jump, 'M'));   // the sound switch
    EXPECT_FALSE(keys.bind(KeyAction::Jump, 0x01));  // the mouse button has no key name
    EXPECT_EQ(keys, before);
    EXPECT_EQ(keys.holderOf('D'), KeyAction::RunRight);
}

// Escape stays with Pause: the player's key goes beside it, and Pause never takes a key the menus read.
TEST(KeyBindings, APauseKeyGoesBesideEscapeAndNeverOnAMenuKey) {
    KeyBindings keys;
    ASSERT_TRUE(keys.bind(KeyAction::Pause, 'P'));
    EXPECT_EQ(keys.keysOf(KeyAction::Pause), (Keys{0x1B, 'P'}));
    ASSERT_TRUE(keys.bind(KeyAction::Pause, 'Q'));
    EXPECT_EQ(keys.keysOf(KeyAction::Pause), (Keys{0x1B, 'Q'}));
    ASSERT_TRUE(keys.bind(KeyAction::Pause, 0x1B));
    EXPECT_EQ(keys.keysOf(KeyAction::Pause), (Keys{0x1B}));
    keys.setKeys(KeyAction::Pause, {});
    EXPECT_EQ(keys.keysOf(KeyAction::Pause), (Keys{0x1B}));

    KeyBindings fresh;
    ASSERT_TRUE(fresh.bind(KeyAction::Jump, 'K'));  // Space and Up are free now, but not for Pause
    for (const std::uint8_t menuKey : {0x0D, 0x20, 0x26, 0x28, 0x09}) {
        SCOPED_TRACE(menuKey);
        EXPECT_EQ(fresh.refusalOf(KeyAction::Pause, menuKey), KeyRefusal::UsedByTheMenus);
        EXPECT_FALSE(fresh.bind(KeyAction::Pause, menuKey));
    }
    EXPECT_EQ(fresh.keysOf(KeyAction::Pause), (Keys{0x1B}));
    EXPECT_EQ(fresh.refusalOf(KeyAction::Jump, 0x1B), KeyRefusal::TakenByAnother);
    EXPECT_EQ(fresh.refusalOf(KeyAction::Jump, 'M'), KeyRefusal::KeptForTheGame);
    EXPECT_TRUE(fresh.bind(KeyAction::Jump, 0x20)) << "a menu key is fine for the other actions";
}

TEST(KeyBindings, NamesRoundTrip) {
    for (int code = 1; code < 256; ++code) {
        const auto key = static_cast<std::uint8_t>(code);
        const std::string_view name = keyName(key);
        if (!name.empty()) {
            EXPECT_EQ(keyNamed(name), key) << name;
        }
    }
    EXPECT_EQ(keyNamed("Space"), 0x20);
    EXPECT_EQ(keyNamed("J"), 'J');
    EXPECT_FALSE(keyNamed("j"));
    EXPECT_FALSE(keyNamed("")) << "no name is no key, not the mouse button";
}

// A runaway line (a sparse file, a binary one) is quoted by its first bytes and its length, and never puts
// a NUL or a control byte into the log.
TEST(Settings, ALongOrBinaryLineIsQuotedShort) {
    std::vector<std::wstring> problems;
    parseSettings(std::string(100000, 'x') + "\nsound_volume = " + std::string(5000, '\0') + "\n", problems);
    ASSERT_EQ(problems.size(), 2u);
    for (const std::wstring& problem : problems) {
        EXPECT_LT(problem.size(), 160u) << "a line of " << problem.size();
        EXPECT_EQ(problem.find(L'\0'), std::wstring::npos);
    }
    EXPECT_NE(problems[0].find(L"\"" + std::wstring(40, L'x') + L"...\" (100000 bytes) is not"),
              std::wstring::npos);
    EXPECT_NE(problems[1].find(L"\"" + std::wstring(40, L'?') + L"...\" (5000 bytes) is not a value"),
              std::wstring::npos);
}

TEST(Settings, AByteOrderMarkIsNoPartOfTheFirstLine) {
    std::vector<std::wstring> problems;
    const Settings settings =
        parseSettings("\xEF\xBB\xBFsound_volume = 30\r\nmusic_volume = 20\r\n", problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(settings.soundVolume, 30);
    EXPECT_EQ(settings.musicVolume, 20);
}

// A save writes the settings changed and nothing else: comments, keys of another version, lines not
// understood and the file's own line ends and byte-order mark stay as they were.
TEST(Settings, ARewriteChangesOnlyTheChangedLines) {
    const std::string file =
        "\xEF\xBB\xBF# my keys\r\nsound_volume = 30\r\n; later\r\ncolour = blue\r\njust words\r\n"
        "strike=K\r\n";
    std::vector<std::wstring> problems;
    const Settings before = parseSettings(file, problems);
    EXPECT_EQ(rewriteSettings(file, before, before), file) << "nothing changed";

    Settings now = before;
    now.soundVolume = 70;
    now.fullScreen = true;
    EXPECT_EQ(rewriteSettings(file, before, now),
              "\xEF\xBB\xBF# my keys\r\nsound_volume = 70\r\n; later\r\ncolour = blue\r\njust words\r\n"
              "strike=K\r\nfull_screen = yes\r\n");
    // A file without a last line end gets one before the added line.
    EXPECT_EQ(rewriteSettings("# mine", before, now), "# mine\nsound_volume = 70\nfull_screen = yes\n");
    // What another game changed meanwhile stays: only this game's change is written over it.
    EXPECT_EQ(rewriteSettings("sound_volume = 30\nmusic_volume = 5\n", before, now),
              "sound_volume = 70\nmusic_volume = 5\nfull_screen = yes\n");
}

}  // namespace
