/*
 * Compares live controls with a table of expected bounds and texts; the checks are non-fatal, so
 * one run lists each mismatch under its control's name.
 */
#pragma once
// Checks a control's place and text against the window's design.
#include <gtest/gtest.h>

#include "toolkit/widgets/StdCtrls.h"

struct ControlPlace {
    TControl* control;
    int left, top, width, height;  // width and height -1: sized by its caption
    QString text;
};

// Edits and combo boxes keep their text apart from Caption, so they are asked first.
inline QString shownText(TControl* c) {
    if (auto* e = dynamic_cast<TEdit*>(c)) return e->Text();
    if (auto* cb = dynamic_cast<TComboBox*>(c)) return cb->Text();
    return c->Caption();
}

inline void expectPlaces(const std::vector<ControlPlace>& places) {
    for (const ControlPlace& p : places) {
        SCOPED_TRACE(p.control->Name().toStdString());
        EXPECT_EQ(p.control->Left(), p.left);
        EXPECT_EQ(p.control->Top(), p.top);
        // A negative size skips the check, since a caption's extent depends on the font.
        if (p.width >= 0) {
            EXPECT_EQ(p.control->Width(), p.width);
        }
        if (p.height >= 0) {
            EXPECT_EQ(p.control->Height(), p.height);
        }
        EXPECT_EQ(shownText(p.control), p.text);
    }
}
