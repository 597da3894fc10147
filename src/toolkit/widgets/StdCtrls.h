#pragma once
// Buttons, edits, labels, memos, check and radio buttons, combo boxes,
// panels and group boxes.
#include <QImage>
#include <QSize>
#include <QStringList>

#include "toolkit/widgets/Controls.h"

class QPushButton;
class QLineEdit;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QCheckBox;
class QComboBox;

// A button. Placed on a container that hosts light buttons (the design
// canvas), it has no widget of its own: the container paints it with the
// style's button face above every non-windowed child.
class TButton : public TWinControl {
    Q_OBJECT
public:
    explicit TButton(TComponent* AOwner);
    void Paint(QPainter& p) override;

    // What a light button's face looks like: it is drawn once for these
    // and shared by the buttons that look alike.
    struct FaceKey {
        QSize size;
        qreal scale = 0;
        bool enabled = false;
        qint64 palette = 0;
        QString caption;
        bool operator==(const FaceKey&) const = default;
    };

protected:
    void parentChanged(TWinControl* old) override;
    void captionChanged() override;

private:
    void paintShownPart(QPainter& p, QWidget* host);
    QPushButton* button_ = nullptr;
    FaceKey faceKey_;
    QImage face_;
};

class TEdit : public TWinControl {
    Q_OBJECT
public:
    explicit TEdit(TComponent* AOwner);
    QString Text() const;
    void SetText(const QString& t);
    void SetReadOnly(bool r);
    void SetBorderless(bool b);
    QLineEdit* lineEdit() const { return edit_; }

private:
    QLineEdit* edit_;
};

class TLabel : public TWinControl {
    Q_OBJECT
public:
    explicit TLabel(TComponent* AOwner);
    QColor FontColor() const { return fontColor_; }
    void SetFontColor(const QColor& c);
    bool FontUnderline() const { return underline_; }
    void SetFontUnderline(bool u);
    Qt::CursorShape Cursor() const { return cursor_; }
    void SetCursor(Qt::CursorShape c);
    QLabel* label() const { return label_; }
    // On by default: the label takes its caption's size. Off, it keeps the
    // width it is given (a status line whose text changes on every move)
    // and only its height follows the font.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

protected:
    void captionChanged() override;
    void parentChanged(TWinControl* old) override;

private:
    void fitToCaption();
    void applyFont();
    QLabel* label_;
    QColor fontColor_;
    bool underline_ = false;
    bool autoSize_ = true;
    Qt::CursorShape cursor_ = Qt::ArrowCursor;
};

class TMemo : public TWinControl {
    Q_OBJECT
public:
    explicit TMemo(TComponent* AOwner);
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    void Clear() { SetLines({}); }
    void AddLine(const QString& l);
    void SetReadOnly(bool r);

private:
    QPlainTextEdit* memo_;
};

class TRadioButton : public TWinControl {
    Q_OBJECT
public:
    explicit TRadioButton(TComponent* AOwner);
    bool Checked() const;
    void SetChecked(bool c);

protected:
    void captionChanged() override;

private:
    QRadioButton* radio_;
};

class TCheckBox : public TWinControl {
    Q_OBJECT
public:
    explicit TCheckBox(TComponent* AOwner);
    bool Checked() const;
    // Changing the state runs OnClick, also when the program changes it.
    void SetChecked(bool c);
    QCheckBox* checkBox() const { return check_; }

protected:
    void captionChanged() override;

private:
    QCheckBox* check_;
};

class TComboBox : public TWinControl {
    Q_OBJECT
public:
    explicit TComboBox(TComponent* AOwner);
    QStringList Items() const;
    void SetItems(const QStringList& items);
    QString Text() const;
    // Sets the edit text only; the selected item stays as it was.
    void SetText(const QString& t);
    int ItemIndex() const;
    void SetItemIndex(int i);
    QComboBox* comboBox() const { return combo_; }

private:
    QComboBox* combo_;
};

// A container with a raised one-pixel bevel.
class TPanel : public TWinControl {
    Q_OBJECT
public:
    explicit TPanel(TComponent* AOwner);
    QRect AlignRect() const override;
};

// A container with a frame and an optional caption.
class TGroupBox : public TWinControl {
    Q_OBJECT
public:
    explicit TGroupBox(TComponent* AOwner);
    QRect AlignRect() const override;

protected:
    void captionChanged() override;
};
