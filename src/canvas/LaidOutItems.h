#pragma once
// The items of a design as a device gets them, painted in the device's
// pixels: the pictures scaled to the sizes their rules give them, the
// blocks as boxes with their captions, each stack from the back. The
// preview of a device and the strip of every device draw them alike.
#include <QHash>
#include <QImage>
#include <QRect>
#include <unordered_map>

#include "layout/DesignLayout.h"
#include "model/DesignModel.h"

class QPainter;

// Calls `changed` on every change of the model that moves, sizes or shows an
// item as a device lays it out, for as long as `receiver` lives.
template <class F>
void followLaidOutDesign(const TDesignModel& model, QObject* receiver, F changed) {
    QObject::connect(&model, &TDesignModel::itemsAdded, receiver, changed);
    QObject::connect(&model, &TDesignModel::itemsRemoved, receiver, changed);
    QObject::connect(&model, &TDesignModel::itemsChanged, receiver, changed);
    QObject::connect(&model, &TDesignModel::itemsPlaced, receiver, changed);
    QObject::connect(&model, &TDesignModel::stackChanged, receiver, changed);
    QObject::connect(&model, &TDesignModel::stepApplied, receiver, changed);
    QObject::connect(&model, &TDesignModel::layoutRulesChanged, receiver, changed);
    QObject::connect(&model, &TDesignModel::layoutSettingsChanged, receiver, changed);
    QObject::connect(&model, &TDesignModel::sizesChanged, receiver, changed);
    QObject::connect(&model, &TDesignModel::libraryChanged, receiver, changed);
}

// Keeps each picture at each size it was drawn at, and each block's face,
// so that switching between devices copies them rather than scaling and
// writing them again. Bounded: past its budget it starts afresh.
class TLaidOutCache {
public:
    const QImage* picture(const QImage& source, QSize size);
    const QImage* face(QSize size, const QString& caption, const QFont& font);
    void clear();

private:
    struct Key {
        qint64 image;
        int w, h;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return qHashMulti(0, k.image, k.w, k.h); }
    };
    bool roomFor(QSize size);
    std::unordered_map<Key, QImage, KeyHash> pictures_;
    QHash<QString, QImage> faces_;
    qint64 bytes_ = 0;
};

// `area` is the part to paint, in device pixels, and the caller clips to it:
// items outside it, and those that blocks hide within it, are passed over. The painter's transform maps device pixels onto the view. Without
// a cache every picture is scaled as it is drawn.
void paintLaidOutItems(QPainter& p, const TDesignModel& model, const TDeviceLayout& layout, const QRect& area,
                       bool blocksShown, TLaidOutCache* cache = nullptr);
