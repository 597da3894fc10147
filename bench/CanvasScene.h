#pragma once
// The canvas scene the canvas benchmarks share: 2001 picture tiles of 2001
// distinct pictures of real content (buttons, icons and bars of 32 to 200
// pixels, partly transparent) and 2001 blocks spread over a 2000 × 1500
// background, and the floor: one plain widget that paints the same visible
// pictures and button faces at the same places and scale.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QtMath>
#include <memory>
#include <random>

#include "RealPictures.h"
#include "canvas/CanvasViewport.h"
#include "shell/MainFrm.h"
#include "support/Design.h"
#include "support/ScriptedDialogs.h"
#include "model/EditHistory.h"

namespace canvasscene {

constexpr int kTiles = kTableEntries;
constexpr double kQuarter = 0.25;

// Counts the paint events a widget receives and the pixels they paint.
class PaintCounter : public QObject {
public:
    int paints = 0;
    double pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) pixels += double(r.width()) * r.height();
        }
        return false;
    }
};

// The design the canvas benchmarks share: the 2001 distinct pictures, a
// 2000 × 1500 background, and `items` tiles of the first pictures and as
// many blocks spread over it at the same random places every run; the
// tiles take the first `layers` layers in turn.
inline void buildDesign(TForm1& f, int items, int layers = 1) {
    for (int i = 0; i < kTableEntries; ++i)
        appendPicture(f.model->editableDocument().loadImages, f.model->editableDocument().imgLoadCount, std::make_shared<TPngImage>(realpictures::make(i)),
                      QStringLiteral("/art/pic_%1.png").arg(i));
    f.txt_mapW->SetText(QStringLiteral("2000"));
    f.txt_mapH->SetText(QStringLiteral("1500"));
    f.btn_createMapSizeClick(nullptr);
    std::mt19937 random(2001);
    auto spread = [&](int limit) { return int(random() % unsigned(limit)); };
    for (int i = 0; i < items; ++i) {
        const QSize s = realpictures::sizeOf(i);
        design::placeTile(f, f.doc().loadImages[i].imgByteData.get(), i, spread(2000 - s.width()), spread(1500 - s.height()),
                          i % layers);
    }
    for (int i = 0; i < items; ++i) design::placeBlock(f, spread(2000 - 100), spread(1500 - 100));
}

struct Scene {
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
    PaintCounter counter;

    Scene() {
        form = std::make_unique<TForm1>(nullptr);
        // Large enough that at 25 % the canvas shows the whole background.
        form->SetClientSize(1100, 720);
        form->Show();
        buildDesign(*form, kTiles);
        scrollTo(700, 500);
        form->history->clear();
        canvas()->installEventFilter(&counter);
        settle();
    }

    QWidget* canvas() const { return form->GroupBox2->widget(); }
    void scrollTo(int h, int v) {
        form->SBar_HMapView->SetPosition(h);
        form->SBar_VMapView->SetPosition(v);
    }
    // 100 % at the scroll position of the 100 % figures, or 25 % with all
    // of the background in view.
    void view(double zoom) {
        form->canvasViewport->zoomTo(zoom, QPointF(0, 0));
        if (zoom == 1.0) scrollTo(700, 500);
        else scrollTo(0, 0);
        settle();
    }

    // Runs the paints that the last events asked for, as the event loop
    // does next.
    static void paintPending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }
    static void settle() {
        QCoreApplication::processEvents();
        paintPending();
        // What the event loop runs once it is idle after a paint (blocks
        // painted for the first time get their whole faces then).
        QCoreApplication::processEvents();
    }
};

// Made on first use, gone before the application object.
inline std::unique_ptr<Scene> theScene;
inline Scene& scene(double zoom = 1.0) {
    if (!theScene) theScene = std::make_unique<Scene>();
    if (theScene->form->canvasViewport->view().zoom != zoom) theScene->view(zoom);
    return *theScene;
}

// The floor: what any canvas must paint at least, at the canvas's zoom:
// the visible pictures, and the button faces, each drawn beforehand once
// for its size and caption at the zoom, so that painting only copies them.
class FloorWidget : public QWidget {
public:
    explicit FloorWidget(const TGroupBox* canvas) : zoom_(canvas->Zoom()) {
        QWidget* w = canvas->widget();
        setFont(w->font());
        setPalette(w->palette());
        setAutoFillBackground(true);
        resize(w->size());
        const QRect area = canvas->fromClient(w->rect());
        for (TControl* c : canvas->graphicChildren())
            if (c->Visible() && c->BoundsRect().intersects(area))
                pictures_.push_back({c->BoundsRect().topLeft(), static_cast<TImage*>(c)->Picture()});
        QHash<QString, QImage> faces;
        for (TControl* c : canvas->windowedChildren()) {
            if (!c->Visible() || !c->BoundsRect().intersects(area)) continue;
            const QString key = QStringLiteral("%1x%2 ").arg(c->Width()).arg(c->Height()) + c->Caption();
            if (!faces.contains(key)) faces.insert(key, face(c->BoundsRect().size(), c->Caption()));
            buttons_.push_back({c->BoundsRect(), faces.value(key)});
        }
    }
    size_t visibleItems() const { return pictures_.size() + buttons_.size(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (zoom_ != 1.0) {
            p.scale(zoom_, zoom_);
            p.setRenderHint(QPainter::SmoothPixmapTransform, zoom_ < 1.0);
        }
        for (const auto& [at, picture] : pictures_) p.drawImage(at, picture);
        for (const auto& [rect, face] : buttons_) p.drawImage(QRectF(rect), face, QRectF(face.rect()));
    }

private:
    QImage face(QSize size, const QString& caption) {
        QImage img(QSize(qCeil(size.width() * zoom_), qCeil(size.height() * zoom_)), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setFont(font());
        p.scale(qreal(img.width()) / size.width(), qreal(img.height()) / size.height());
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.state = QStyle::State_Raised | QStyle::State_Enabled;
        opt.rect = QRect(QPoint(0, 0), size);
        opt.text = caption;
        style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
        return img;
    }

    double zoom_;
    std::vector<std::pair<QPoint, QImage>> pictures_;
    std::vector<std::pair<QRect, QImage>> buttons_;
};

// The floor shown over this canvas and repainted by the event loop, as
// the canvas is.
inline void repaintFloor(benchmark::State& state, const TGroupBox* canvas) {
    FloorWidget floor(canvas);
    floor.show();
    Scene::settle();
    for (auto _ : state) {
        floor.update();
        Scene::paintPending();
    }
}

}  // namespace canvasscene
