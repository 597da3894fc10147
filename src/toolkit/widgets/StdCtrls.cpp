#include "toolkit/widgets/StdCtrls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QHash>
#include <QPainter>
#include <unordered_map>
#include <QtMath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <memory>

namespace {

// Forwards the mouse events of a label's widget to its control and raises
// its click. The label keeps the press, which would otherwise go to the
// container below it.
class LabelMouse : public QObject {
public:
    LabelMouse(TControl* c, QObject* parent) : QObject(parent), control_(c) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* m = static_cast<QMouseEvent*>(e);
            m->accept();
            const QPoint pt = m->position().toPoint();
            // A double click raises its own event, and no second click.
            const bool dbl = e->type() == QEvent::MouseButtonDblClick;
            clicking_ = !dbl && m->button() == Qt::LeftButton;
            // A handler may destroy the label, and this filter with it.
            QPointer<TControl> c = control_;
            if (dbl) c->DblClick();
            if (c) c->MouseDown(toMouseButton(m->button()), m->modifiers(), pt.x(), pt.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            m->accept();
            const QPoint pt = m->position().toPoint();
            // Released outside the label: no click, as with a button.
            const bool click = clicking_ && m->button() == Qt::LeftButton && m->buttons() == Qt::NoButton &&
                               static_cast<QWidget*>(o)->rect().contains(pt);
            if (m->buttons() == Qt::NoButton) clicking_ = false;
            QPointer<TControl> c = control_;
            c->MouseUp(toMouseButton(m->button()), m->modifiers(), pt.x(), pt.y());
            if (click && c) c->Click();
            return true;
        }
        case QEvent::Enter: control_->MouseEnter(); break;
        case QEvent::Leave: control_->MouseLeave(); break;
        default: break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    TControl* control_;
    bool clicking_ = false;
};

}  // namespace

// ------------------------------------------------------------------ TButton

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) { bounds_ = QRect(0, 0, 75, 25); }

void TButton::parentChanged(TWinControl* old) {
    if (parent_ && !parent_->HostsLightButtons() && !button_) {
        button_ = new QPushButton(caption_);
        button_->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(button_, &QPushButton::clicked, this, [this] { Click(); });
        setWidget(button_);
    }
    TWinControl::parentChanged(old);
}

void TButton::captionChanged() {
    if (button_) button_->setText(caption_);
    else invalidateInParent(bounds_);
}

namespace {

// The faces of light buttons drawn so far: buttons of one size and caption
// look alike, so their face is drawn once at the scale the canvas shows it
// and copied afterwards.
using FaceKey = TButton::FaceKey;
struct FaceHash {
    size_t operator()(const FaceKey& k) const {
        return qHashMulti(0, k.size.width(), k.size.height(), k.scale, k.enabled, k.palette, k.caption);
    }
};

class FaceCache {
public:
    const QImage* find(const FaceKey& k) const {
        auto it = faces_.find(k);
        return it == faces_.end() ? nullptr : &it->second;
    }
    const QImage& insert(const FaceKey& k, QImage face) {
        // A few sizes and zooms are in use at a time: start afresh when full.
        constexpr qint64 kMaxBytes = qint64(32) << 20;
        const qint64 bytes = face.sizeInBytes();
        if (bytes_ + bytes > kMaxBytes) {
            faces_.clear();
            bytes_ = 0;
        }
        bytes_ += bytes;
        return faces_.insert_or_assign(k, std::move(face)).first->second;
    }

private:
    std::unordered_map<FaceKey, QImage, FaceHash> faces_;
    qint64 bytes_ = 0;
};

}  // namespace

namespace {

FaceCache& faceCache() {
    static FaceCache faces;
    return faces;
}

FaceKey withCaption(FaceKey key, const QString& mark) {
    key.caption = mark + key.caption;  // a mark no caption of a block starts with
    return key;
}
FaceKey bevelKeyOf(FaceKey key) {
    key.caption.clear();
    return withCaption(key, QStringLiteral("\x01"));
}
FaceKey wholeKeyOf(const FaceKey& key) { return withCaption(key, QStringLiteral("\x02")); }
// A whole face is marked by this offset; a caption's part has its place there.
constexpr QPoint kWhole(-1, -1);

QSize facePixels(const FaceKey& key) {
    return QSize(qCeil(key.size.width() * key.scale), qCeil(key.size.height() * key.scale));
}

QStyleOptionButton buttonOption(QWidget* host, bool enabled, const QSize& size) {
    QStyleOptionButton opt;
    opt.initFrom(host);
    opt.state = QStyle::State_Raised | (enabled ? QStyle::State_Enabled : QStyle::State_None);
    opt.rect = QRect(QPoint(0, 0), size);
    return opt;
}

// A painter on a face's image at its scale, `from` (pixels) at its corner.
std::unique_ptr<QPainter> facePainter(QImage& image, QWidget* host, const QSize& size, const QSize& pixels, QPoint from) {
    auto fp = std::make_unique<QPainter>(&image);
    fp->setFont(host->font());
    fp->translate(-from);
    fp->scale(qreal(pixels.width()) / size.width(), qreal(pixels.height()) / size.height());
    fp->setClipRect(QRect(QPoint(0, 0), size));
    return fp;
}

// The bevel every caption of a size shares (a copy: the cache may start
// afresh at the next insertion).
QImage bevelOf(const FaceKey& key, QWidget* host) {
    const FaceKey bevelKey = bevelKeyOf(key);
    if (const QImage* b = faceCache().find(bevelKey)) return *b;
    const QSize pixels = facePixels(key);
    QImage b(pixels, QImage::Format_ARGB32_Premultiplied);
    b.fill(Qt::transparent);
    const QStyleOptionButton opt = buttonOption(host, key.enabled, key.size);
    host->style()->drawControl(QStyle::CE_PushButtonBevel, &opt, facePainter(b, host, key.size, pixels, {}).get(), host);
    return faceCache().insert(bevelKey, std::move(b));
}

// The part of the face the caption's lines take, with room for the edges of
// its letters; its place in the face is its offset.
QImage captionOf(const FaceKey& key, QWidget* host) {
    const QSize pixels = facePixels(key);
    QStyleOptionButton opt = buttonOption(host, key.enabled, key.size);
    opt.text = key.caption;
    opt.rect = host->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, host);
    const QRect lines = host->fontMetrics().boundingRect(opt.rect, Qt::AlignCenter | Qt::TextShowMnemonic, key.caption);
    const qreal sx = qreal(pixels.width()) / key.size.width(), sy = qreal(pixels.height()) / key.size.height();
    constexpr int kRoom = 3;
    const int left = std::clamp(qFloor(lines.left() * sx) - kRoom, 0, pixels.width());
    const int right = std::clamp(qCeil((lines.right() + 1) * sx) + kRoom, left, pixels.width());
    const int top = std::clamp(qFloor(lines.top() * sy) - kRoom, 0, pixels.height());
    const int bottom = std::clamp(qCeil((lines.bottom() + 1) * sy) + kRoom, top, pixels.height());
    QImage label(QSize(std::max(1, right - left), std::max(1, bottom - top)), QImage::Format_ARGB32_Premultiplied);
    label.fill(Qt::transparent);
    if (!key.caption.isEmpty())
        host->style()->drawControl(QStyle::CE_PushButtonLabel, &opt,
                                   facePainter(label, host, key.size, pixels, {left, top}).get(), host);
    label.setOffset(QPoint(left, top));
    return label;
}

}  // namespace

void TButton::Paint(QPainter& p) {
    QWidget* host = parent_ ? parent_->clientWidget() : nullptr;
    if (!host || bounds_.isEmpty()) return;
    const FaceKey key{bounds_.size(), p.transform().m11(), enabled_, host->palette().cacheKey(), caption_};
    const QSize pixels = facePixels(key);
    // A face larger than this is drawn each time, and only where it shows.
    constexpr qint64 kLargestShared = qint64(1) << 20;
    if (pixels.isEmpty() || qint64(pixels.width()) * pixels.height() > kLargestShared) {
        face_ = QImage();
        paintShownPart(p, host);
        return;
    }
    if (!(key == faceKey_ && !face_.isNull())) {
        faceKey_ = key;
        if (const QImage* whole = faceCache().find(wholeKeyOf(key))) {
            face_ = *whole;
        } else {
            // Thousands of blocks, each named apart, are drawn for the first
            // time when a project opens: each gets only its caption's part
            // on the bevel its size shares, and its whole face once the
            // program is idle, so that the first paint does not wait for
            // the memory of thousands of faces.
            const QImage* caption = faceCache().find(key);
            face_ = caption ? *caption : faceCache().insert(key, captionOf(key, host));
            static std::vector<QPointer<TButton>> halves;
            halves.emplace_back(this);
            if (halves.size() == 1)
                QTimer::singleShot(0, qApp, [] {
                    const std::vector<QPointer<TButton>> list = std::move(halves);
                    halves.clear();
                    for (TButton* b : list) {
                        QWidget* h = b && b->parent_ ? b->parent_->clientWidget() : nullptr;
                        if (!h || b->face_.isNull() || b->face_.offset() == kWhole) continue;
                        const FaceKey wholeKey = wholeKeyOf(b->faceKey_);
                        if (const QImage* whole = faceCache().find(wholeKey)) {
                            b->face_ = *whole;
                            continue;
                        }
                        QImage whole = bevelOf(b->faceKey_, h).copy();
                        QPainter(&whole).drawImage(b->face_.offset(), b->face_);
                        whole.setOffset(kWhole);
                        b->face_ = faceCache().insert(wholeKey, std::move(whole));
                    }
                });
        }
    }
    if (face_.offset() == kWhole) {
        p.drawImage(QRectF(bounds_), face_, QRectF(face_.rect()));
        return;
    }
    const QImage bevel = bevelOf(key, host);
    p.drawImage(QRectF(bounds_), bevel, QRectF(bevel.rect()));
    const qreal sx = qreal(pixels.width()) / bounds_.width(), sy = qreal(pixels.height()) / bounds_.height();
    const QRectF part(bounds_.x() + face_.offset().x() / sx, bounds_.y() + face_.offset().y() / sy, face_.width() / sx,
                      face_.height() / sy);
    p.drawImage(part, face_, QRectF(face_.rect()));
}

void TButton::paintShownPart(QPainter& p, QWidget* host) {
    // The face is drawn for the part of the button on its host and a few
    // pixels around it, never more: a block can be far larger than the
    // canvas, and the style may keep a picture of the whole face it drew.
    // The caption stays at the middle of the whole button.
    constexpr int kBeyond = 4;
    const QRect shown = parent_->fromClient(host->rect()).adjusted(-kBeyond, -kBeyond, kBeyond, kBeyond);
    const QRect face = bounds_.intersected(shown);
    if (face.isEmpty()) return;
    QStyle* style = host->style();
    QStyleOptionButton opt;
    opt.initFrom(host);
    opt.state = QStyle::State_Raised | (enabled_ ? QStyle::State_Enabled : QStyle::State_None);
    opt.text = caption_;
    p.save();
    p.setClipRect(face);
    opt.rect = face;
    style->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, host);
    opt.rect = bounds_;
    opt.rect = style->subElementRect(QStyle::SE_PushButtonContents, &opt, host);
    style->drawControl(QStyle::CE_PushButtonLabel, &opt, &p, host);
    p.restore();
}

// -------------------------------------------------------------------- TEdit

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner), edit_(new QLineEdit) {
    bounds_ = QRect(0, 0, 121, 21);
    setWidget(edit_);
}
QString TEdit::Text() const { return edit_->text(); }
void TEdit::SetText(const QString& t) {
    edit_->setText(t);
    edit_->setCursorPosition(0);
}
void TEdit::SetReadOnly(bool r) { edit_->setReadOnly(r); }
void TEdit::SetBorderless(bool b) { edit_->setFrame(!b); }

// ------------------------------------------------------------------- TLabel

TLabel::TLabel(TComponent* AOwner) : TWinControl(AOwner), label_(new QLabel) {
    label_->setTextFormat(Qt::PlainText);
    label_->installEventFilter(new LabelMouse(this, label_));
    setWidget(label_);
}

void TLabel::captionChanged() {
    label_->setText(caption_);
    fitToCaption();
}

void TLabel::parentChanged(TWinControl* old) {
    TWinControl::parentChanged(old);
    fitToCaption();
}

void TLabel::fitToCaption() {
    // Labels size themselves to their caption, in the font of the window
    // they are in: measured once they have a parent.
    if (!parent_ || !autoSize_) return;
    const QSize s = label_->sizeHint();
    SetBounds(Left(), Top(), s.width(), s.height());
}

void TLabel::SetAutoSize(bool on) {
    if (on == autoSize_) return;
    autoSize_ = on;
    if (on) fitToCaption();
    else if (parent_) SetHeight(label_->fontMetrics().height());
}

void TLabel::SetFontColor(const QColor& c) {
    fontColor_ = c;
    applyFont();
}
void TLabel::SetFontUnderline(bool u) {
    underline_ = u;
    applyFont();
}
void TLabel::SetCursor(Qt::CursorShape c) {
    cursor_ = c;
    if (c == Qt::ArrowCursor) label_->unsetCursor();
    else label_->setCursor(c);
}
void TLabel::applyFont() {
    QFont f = label_->font();
    f.setUnderline(underline_);
    label_->setFont(f);
    QPalette pal = label_->palette();
    pal.setColor(QPalette::WindowText, fontColor_.isValid() ? fontColor_ : QApplication::palette().color(QPalette::WindowText));
    label_->setPalette(pal);
}

// -------------------------------------------------------------------- TMemo

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner), memo_(new QPlainTextEdit) {
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);  // memos wrap words by default
    setWidget(memo_);
}
QStringList TMemo::Lines() const {
    const QString t = memo_->toPlainText();
    if (t.isEmpty()) return {};
    return t.split(u'\n');
}
void TMemo::SetLines(const QStringList& lines) { memo_->setPlainText(lines.join(u'\n')); }
void TMemo::AddLine(const QString& l) { memo_->appendPlainText(l); }
void TMemo::SetReadOnly(bool r) { memo_->setReadOnly(r); }

// ------------------------------------------------------------- TRadioButton

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner), radio_(new QRadioButton) {
    setWidget(radio_);
    QObject::connect(radio_, &QRadioButton::clicked, this, [this] { Click(); });
}
bool TRadioButton::Checked() const { return radio_->isChecked(); }
void TRadioButton::SetChecked(bool c) { radio_->setChecked(c); }
void TRadioButton::captionChanged() { radio_->setText(caption_); }

// ---------------------------------------------------------------- TCheckBox

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner), check_(new QCheckBox) {
    setWidget(check_);
    QObject::connect(check_, &QCheckBox::toggled, this, [this] { Click(); });
}
bool TCheckBox::Checked() const { return check_->isChecked(); }
void TCheckBox::SetChecked(bool c) { check_->setChecked(c); }
void TCheckBox::captionChanged() { check_->setText(caption_); }

// ---------------------------------------------------------------- TComboBox

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner), combo_(new QComboBox) {
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    setWidget(combo_);
}
QStringList TComboBox::Items() const {
    QStringList l;
    for (int i = 0; i < combo_->count(); ++i) l << combo_->itemText(i);
    return l;
}
void TComboBox::SetItems(const QStringList& items) {
    const QString t = Text();
    combo_->clear();
    combo_->addItems(items);
    combo_->setCurrentIndex(-1);
    combo_->setEditText(t);
}
QString TComboBox::Text() const { return combo_->currentText(); }
void TComboBox::SetText(const QString& t) { combo_->setEditText(t); }
int TComboBox::ItemIndex() const { return combo_->currentIndex(); }
void TComboBox::SetItemIndex(int i) { combo_->setCurrentIndex(i); }

// ------------------------------------------------------------------- TPanel

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
    auto* host = new WidgetHost(this);
    host->paintFrame = [host](QPainter& p) {
        const QPalette& pal = host->palette();
        p.fillRect(host->rect(), pal.color(QPalette::Window));
        const QRect r = host->rect().adjusted(0, 0, -1, -1);
        p.setPen(pal.color(QPalette::Light));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(pal.color(QPalette::Dark));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    };
    setWidget(host);
}
QRect TPanel::AlignRect() const { return QRect(1, 1, Width() - 2, Height() - 2); }

// ---------------------------------------------------------------- TGroupBox

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
    auto* host = new WidgetHost(this);
    host->paintFrame = [this, host](QPainter& p) {
        const QPalette& pal = host->palette();
        const QFontMetrics fm(host->font());
        const int top = caption_.isEmpty() ? 0 : fm.height() / 2;
        const QRect r = host->rect().adjusted(0, top, -1, -1);
        // Each frame as four one-pixel bars: filled, they cost a fraction of
        // a stroked rectangle on a canvas repainted on every move.
        auto frame = [&](const QRect& border, const QColor& colour) {
            p.fillRect(QRect(border.left(), border.top(), border.width(), 1), colour);
            p.fillRect(QRect(border.left(), border.bottom(), border.width(), 1), colour);
            p.fillRect(QRect(border.left(), border.top(), 1, border.height()), colour);
            p.fillRect(QRect(border.right(), border.top(), 1, border.height()), colour);
        };
        frame(r, pal.color(QPalette::Dark));
        frame(r.adjusted(1, 1, 1, 1), pal.color(QPalette::Light));
        if (!caption_.isEmpty()) {
            const QRect text(8, 0, fm.horizontalAdvance(caption_) + 4, fm.height());
            p.fillRect(text, pal.color(QPalette::Window));
            p.setPen(pal.color(QPalette::WindowText));
            p.drawText(text, Qt::AlignCenter, caption_);
        }
    };
    setWidget(host);
}

QRect TGroupBox::AlignRect() const {
    const int top = caption_.isEmpty() ? 2 : QFontMetrics(widget()->font()).height();
    return QRect(2, top, Width() - 4, Height() - top - 2);
}

void TGroupBox::captionChanged() {
    widget()->update();
    Realign();
}
