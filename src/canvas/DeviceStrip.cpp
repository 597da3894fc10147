/*
 * Paints a row of device thumbnails, each showing the design laid out on that device with problem
 * items outlined and counted below, inside a scrolling dock. The inner view keeps devices,
 * layouts, marks and rectangles in parallel vectors, and the index into them is also what a click
 * reports and what the previewed frame is matched on. A design change only sets a stale flag;
 * layouts and marks are recomputed together at the next paint or the next request for the marks.
 * The dock forwards its calls to that view.
 */
#include "canvas/DeviceStrip.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>
#include <cmath>

#include "canvas/CanvasScreen.h"
#include "canvas/LaidOutItems.h"

namespace {

constexpr int kGap = 12, kCaption = 34;
const QColor kPaper(255, 255, 255);
const QColor kCut(220, 0, 0);
const QColor kInMargins(255, 140, 0);
const QColor kNewOverlap(200, 0, 200);

QString countsText(int cut, int inMargins, int newOverlap) {
    return QStringLiteral("裁切 %1  边距 %2  新重叠 %3").arg(cut).arg(inMargins).arg(newOverlap);
}

}  // namespace

class TDeviceStripView : public QWidget {
public:
    TDeviceStripView(const TDesignModel& model, std::function<bool()> blocksShown, std::function<void(int)> chosen)
        : model_(model), blocksShown_(std::move(blocksShown)), chosen_(std::move(chosen)) {
        setObjectName(QStringLiteral("deviceStripView"));
        // Qt no longer erases the background, so paintEvent must fill the whole exposed rectangle
        // itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void setDevices(const std::vector<TDeviceProfile>& devices) {
        devices_ = devices;
        layouts_.assign(devices_.size(), {});
        marks_.assign(devices_.size(), {});
        rects_.clear();
        int x = kGap;
        for (const TDeviceProfile& d : devices_) {
            const double s = scaleOf(d);
            // A 1080 x 1920 device has scale 120 / 1920 = 0.0625, so its width is 67.5, rounded to
            // 68; the minimum of 1 keeps an extremely narrow one drawable.
            const int w = std::max(1, int(std::lround(d.width * s)));
            // The slot is sized before any counts are known, so four-digit counts are measured to
            // keep later ones from reaching the next device.
            rects_.push_back(QRect(x, kGap, w, TDeviceStrip::kThumbHeight));
            // Room under it for the name and the counts.
            x += std::max({w, fontMetrics().horizontalAdvance(d.name), fontMetrics().horizontalAdvance(countsText(9999, 9999, 9999))}) + kGap;
        }
        setFixedSize(x, kGap + TDeviceStrip::kThumbHeight + kCaption);
        changed();
    }
    // Does no layout work itself, so a burst of changes costs one recomputation, and a hidden
    // strip none until it is painted or asked for its marks.
    void changed() {
        stale_ = true;
        update();
    }
    void setPreviewed(int device) {
        previewed_ = device;
        update();
    }
    QRect thumbRect(int i) const { return i >= 0 && i < int(rects_.size()) ? rects_[size_t(i)] : QRect(); }
    const std::vector<TLayoutMarks>& marks() {
        refresh();
        return marks_;
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        refresh();
        QPainter p(this);
        p.fillRect(e->rect(), palette().color(QPalette::Window));
        for (size_t i = 0; i < devices_.size(); ++i) {
            const QRect r = rects_[i];
            // The previewed frame reaches two pixels outside the thumbnail, and the caption lies
            // below it.
            if (!r.adjusted(-2, -2, 2, kCaption).intersects(e->rect())) continue;
            paintThumb(p, devices_[i], layouts_[i], marks_[i], r, int(i) == previewed_);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        for (size_t i = 0; i < rects_.size(); ++i)
            if (rects_[i].adjusted(0, 0, 0, kCaption).contains(e->position().toPoint()) && chosen_) chosen_(int(i));
    }

private:
    static double scaleOf(const TDeviceProfile& d) {
        return d.height > 0 ? double(TDeviceStrip::kThumbHeight) / d.height : 1.0;
    }
    // The layouts and marks follow the design when the strip is next seen.
    void refresh() {
        if (!stale_) return;
        stale_ = false;
        for (size_t i = 0; i < devices_.size(); ++i) {
            layOutDesign(model_.document(), devices_[i], layouts_[i]);
            // Reads the layout filled in just above, so the order of the two calls matters.
            markLayout(model_.document(), devices_[i], layouts_[i], marks_[i]);
        }
    }
    void paintThumb(QPainter& p, const TDeviceProfile& d, const TDeviceLayout& layout, const TLayoutMarks& marks,
                    const QRect& r, bool previewed) {
        const double s = scaleOf(d);
        p.save();
        p.setClipRect(r);
        p.fillRect(r, kPaper);
        p.translate(r.topLeft());
        // Scaling comes after the translation, so the offset stays in widget pixels while items
        // are drawn in device pixels.
        p.scale(s, s);
        paintLaidOutItems(p, model_, layout, QRect(0, 0, d.width, d.height), blocksShown_ && blocksShown_());
        p.restore();
        // The margins, the screen, and the marked items, a screen pixel wide.
        const auto onThumb = [&](double l, double t, double w, double h) {
            // Each edge is rounded on its own, so boxes sharing an edge meet without gap or
            // overlap: at 0.0625, one ending at 100 and one starting there both use offset 6.
            auto at = [&](double v, int from) { return TCanvasScreen::pixel(from + v * s); };
            return QRect(QPoint(at(l, r.left()), at(t, r.top())), QPoint(at(l + w, r.left()) - 1, at(t + h, r.top()) - 1));
        };
        p.save();
        p.setClipRect(r);
        const TSafeInsets& m = d.safe;
        QRegion unsafe(r);
        unsafe -= onThumb(m.left, m.top, d.width - m.left - m.right, d.height - m.top - m.bottom);
        for (const QRect& u : unsafe) p.fillRect(u, kUnsafe);
        p.setBrush(Qt::NoBrush);
        auto outline = [&](const std::vector<TItemMarks>& all, const std::vector<TItemBox>& boxes) {
            for (size_t k = 0; k < all.size(); ++k) {
                const TItemMarks& mk = all[k];
                if (!mk.any()) continue;
                // One colour per item: a cut hides a new overlap, which hides a margin mark,
                // though the counts below still list each kind.
                p.setPen(QPen(mk.cut ? kCut : mk.newOverlap ? kNewOverlap : kInMargins, 1));
                const TItemBox& b = boxes[k];
                p.drawRect(onThumb(b.x, b.y, b.width, b.height).adjusted(0, 0, -1, -1));
            }
        };
        outline(marks.tiles, layout.tiles);
        outline(marks.blocks, layout.blocks);
        // Lifts the clip, as the frame and caption lie outside the thumbnail.
        p.restore();
        p.setPen(QPen(kScreenEdge, previewed ? 3 : 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(-1, -1, 0, 0));
        p.setPen(palette().color(QPalette::WindowText));
        const QRect caption(r.left(), r.bottom() + 3, std::max(r.width(), fontMetrics().horizontalAdvance(countsText(9999, 9999, 9999))), kCaption);
        p.drawText(caption, Qt::AlignLeft | Qt::AlignTop, d.name);
        const QString counts = countsText(marks.cut, marks.inMargins, marks.newOverlap);
        p.setPen(marks.cut || marks.inMargins || marks.newOverlap ? kCut : palette().color(QPalette::WindowText));
        p.drawText(caption.adjusted(0, fontMetrics().height(), 0, 0), Qt::AlignLeft | Qt::AlignTop, counts);
    }

    const TDesignModel& model_;
    std::function<bool()> blocksShown_;
    std::function<void(int)> chosen_;
    std::vector<TDeviceProfile> devices_;
    std::vector<TDeviceLayout> layouts_;
    std::vector<TLayoutMarks> marks_;
    std::vector<QRect> rects_;
    bool stale_ = true;
    int previewed_ = -1;
};

TDeviceStrip::TDeviceStrip(const TDesignModel& model, std::function<bool()> blocksShown, std::function<void(int)> chosen,
                           QWidget* parent)
    : QDockWidget(QStringLiteral("全部设备"), parent),
      view_(new TDeviceStripView(model, std::move(blocksShown), std::move(chosen))) {
    setObjectName(QStringLiteral("deviceStrip"));
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(view_);
    // The view keeps the fixed size set with its devices, and the area scrolls sideways over it.
    scroll->setWidgetResizable(false);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(scroll);
    // The view needs 12 + 120 + 34 = 166 pixels; the remaining 54 of 220 leave room for the title
    // and the horizontal scroll bar, as vertical scrolling is off.
    setMinimumHeight(kThumbHeight + 100);
    const auto follow = [this] { view_->changed(); };
    followLaidOutDesign(model, this, follow);
}

void TDeviceStrip::setDevices(const std::vector<TDeviceProfile>& devices) { view_->setDevices(devices); }
void TDeviceStrip::setPreviewed(int device) { view_->setPreviewed(device); }
QRect TDeviceStrip::thumbRect(int device) const { return view_->thumbRect(device); }
QWidget* TDeviceStrip::view() const { return view_; }
const std::vector<TLayoutMarks>& TDeviceStrip::marks() const { return view_->marks(); }
