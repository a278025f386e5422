#pragma once

#include <compat/testing.h>
#include <gtest/gtest.h>

// Every platform test runs on a fresh headless machine: virtual clock at 0, no keys, no windows.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        compat::setHostMode(compat::HostMode::Headless);
        compat::testing::resetAll();
    }
    void TearDown() override { compat::testing::resetAll(); }
};
