/*
 * Turns test steps into Qt Test events sent to the Qt widgets behind the form's controls. Tree and
 * tab steps ask the widget for the item's rectangle and click its centre, while drags take points
 * in the coordinates of GroupBox2's widget. Nothing is kept between steps but the form pointer,
 * which the caller must keep valid.
 */
#pragma once
// A designer at work on a main window: every action is a real mouse click,
// drag or key.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "shell/MainFrm.h"

class Designer {
public:
    explicit Designer(TForm1* f) : form(f) {}
    TForm1* form;

    void click(TWinControl* c) {
        QWidget* w = c->widget();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // Replaces the old text: selecting all and pressing Delete empties the field first, so an
    // empty text just clears it.
    void type(TEdit* e, const QString& text) {
        QLineEdit* le = e->lineEdit();
        le->setFocus();
        le->selectAll();
        QTest::keyClick(le, Qt::Key_Delete);
        bool ascii = true;
        for (QChar c : text) ascii = ascii && c.unicode() < 128;
        if (ascii) {
            QTest::keyClicks(le, text);
        } else {
            // Chinese arrives through the input method, as a committed string.
            QInputMethodEvent ime;
            ime.setCommitString(text);
            QCoreApplication::sendEvent(le, &ime);
        }
    }
    // The parent is expanded first because an item inside a collapsed node has no visible
    // rectangle; the point is in viewport coordinates.
    QPoint nodePoint(TTreeView* tree, TTreeNode* node) {
        if (node->Parent()) node->Parent()->Expand();
        return tree->treeWidget()->visualItemRect(node->item()).center();
    }
    void clickNode(TTreeView* tree, TTreeNode* node) {
        QTest::mouseClick(tree->treeWidget()->viewport(), Qt::LeftButton, {}, nodePoint(tree, node));
    }
    void doubleClickNode(TTreeView* tree, TTreeNode* node) {
        const QPoint p = nodePoint(tree, node);
        QWidget* vp = tree->treeWidget()->viewport();
        QTest::mouseClick(vp, Qt::LeftButton, {}, p);
        QTest::mouseDClick(vp, Qt::LeftButton, {}, p);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, p);  // a real double-click ends with a release
    }
    void chooseTab(TPageControl* pc, int index) {
        QTabBar* bar = pc->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    QWidget* canvas() { return form->GroupBox2->widget(); }
    // The stop halfway gives move handlers two steps: from (10, 10) to (50, 30) passes (30, 20).
    void drag(QPoint from, QPoint to, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mousePress(canvas(), b, {}, from);
        QTest::mouseMove(canvas(), (from + to) / 2);
        QTest::mouseMove(canvas(), to);
        QTest::mouseRelease(canvas(), b, {}, to);
    }
    void rightPress(QPoint at) {
        QTest::mousePress(canvas(), Qt::RightButton, {}, at);
        QTest::mouseRelease(canvas(), Qt::RightButton, {}, at);
    }
    void keys(const QString& letters) {
        for (QChar c : letters) {
            // Looked up again for each letter, since a key may move the focus.
            QWidget* target = QApplication::focusWidget();
            if (!target) target = form->window();
            // Qt's letter keys have the capital's code: 'a' becomes 65, Qt::Key_A.
            QTest::keyClick(target, Qt::Key(c.toUpper().unicode()));
        }
    }
};

