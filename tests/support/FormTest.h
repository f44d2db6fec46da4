// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Forms.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>
#include <memory>

// A case with one empty form of 400 x 300, created as the program creates its
// forms, for the controls a case puts on it.
class FormTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetTestApplication();
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 300);
        form->FinishCreation();
    }
    void TearDown() override { form.reset(); }

    std::unique_ptr<TForm> form;
};
