#pragma once
// A fresh main window for each test, with the scripted dialogs installed.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "shell/MainFrm.h"
#include "support/ScriptedDialogs.h"

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        EXPECT_EQ(dialogs.unexpectedDialogs, 0) << "a file dialog or question was shown that the test did not answer";
        form.reset();
    }
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
};
