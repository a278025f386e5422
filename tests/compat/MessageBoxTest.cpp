/*
 * Answers MessageBoxW from a script, with no window shown: each call takes the next queued answer,
 * and the box is recorded with its caption, text, style and answer. A box that finds the queue
 * empty goes to the handler a test has set, and without one it ends the process. Queue, record and
 * handler outlive a single test, so the fixture resets them before and after each one.
 */
#include <compat/testing.h>
#include <gtest/gtest.h>
#include <windows.h>

namespace {
struct HeadlessMessageBox : ::testing::Test {
    void SetUp() override {
        compat::setHostMode(compat::HostMode::Headless);
        compat::testing::resetAll();
    }
    void TearDown() override { compat::testing::resetAll(); }
};
}  // namespace

TEST_F(HeadlessMessageBox, AnswersInScriptOrderAndRecordsEveryBox) {
    compat::testing::scriptMessageBoxAnswer(IDNO);
    compat::testing::scriptMessageBoxAnswer(IDYES);
    compat::testing::scriptMessageBoxAnswer(IDOK);

    EXPECT_EQ(MessageBoxW(nullptr, L"Are you sure you want to exit?", L"Are you sure?", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBoxW(nullptr, L"Second", L"Two", MB_YESNO), IDYES);
    EXPECT_EQ(MessageBoxW(nullptr, L"The level cannot be built", L"Kivarro", MB_OK | MB_ICONERROR), IDOK);

    const auto& boxes = compat::testing::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].caption, L"Are you sure?");
    EXPECT_EQ(boxes[0].text, L"Are you sure you want to exit?");
    EXPECT_EQ(boxes[0].style, static_cast<unsigned>(MB_YESNO));
    EXPECT_EQ(boxes[0].answer, IDNO);
    EXPECT_EQ(boxes[2].style, static_cast<unsigned>(MB_OK | MB_ICONERROR));
    // Three answers went in and three boxes were shown, so zero left means each box used up
    // exactly one.
    EXPECT_EQ(compat::testing::pendingMessageBoxAnswers(), 0u);
}

TEST_F(HeadlessMessageBox, ABoxWithoutAScriptedAnswerFailsLoudly) {
    // The call runs in a child process, so its death does not end the test run. The pattern is
    // matched against what the child wrote to stderr.
    EXPECT_DEATH(MessageBoxW(nullptr, L"Are you sure you want to exit?", L"Are you sure?", MB_YESNO),
                 "no answer scripted.*Are you sure\\?");
}

TEST_F(HeadlessMessageBox, ATestMayAnswerUnscriptedBoxesItself) {
    int asked = 0;
    compat::testing::setUnscriptedMessageBoxHandler([&](const compat::testing::ShownMessageBox& box) {
        ++asked;
        EXPECT_EQ(box.caption, L"New Game?");
        return IDYES;
    });
    EXPECT_EQ(MessageBoxW(nullptr, L"Are you sure you want to start a new game?", L"New Game?", MB_YESNO),
              IDYES);
    EXPECT_EQ(asked, 1);
}

TEST_F(HeadlessMessageBox, ResetForgetsAnswersAndBoxes) {
    compat::testing::scriptMessageBoxAnswer(IDYES);
    compat::testing::scriptMessageBoxAnswer(IDYES);
    // Uses one of the two answers, so that one pending answer and one recorded box are there for
    // the reset to clear.
    MessageBoxW(nullptr, L"x", L"y", MB_YESNO);
    compat::testing::resetAll();
    EXPECT_EQ(compat::testing::pendingMessageBoxAnswers(), 0u);
    EXPECT_TRUE(compat::testing::shownMessageBoxes().empty());
}
