#pragma once
// A design of every kind of item, with its pictures on disk, for the tests
// of the recovery copies on disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "core/TextHelpers.h"
#include "toolkit/PngImage.h"
#include "unsaved/RecoveryStore.h"

class RecoveryStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString root() const { return dir.filePath(QStringLiteral("recovery")); }
    QString art(const QString& name) const { return dir.filePath(QStringLiteral("art/") + name); }

    void SetUp() override { QDir().mkpath(dir.filePath(QStringLiteral("art"))); }

    // A picture file and its entry in the document's library.
    void addPicture(TDesignDocument& doc, const QString& name, QColor colour) {
        QImage img(6, 4, QImage::Format_ARGB32);
        img.fill(colour);
        img.save(art(name), "PNG");
        auto png = std::make_shared<TPngImage>();
        png->LoadFromFile(art(name));
        appendPicture(doc.loadImages, doc.imgLoadCount, png, art(name));
    }

    static void addTile(TDesignDocument& doc, int picture, int x, int y) {
        const int k = ++doc.imgTileCount;
        TImgTileData& r = doc.imgTileData[k];
        r.tag = k - 1;
        r.x = x;
        r.y = y;
        r.imgIndex = int16_t(picture);
        r.isExist = 1;
        writeNameField(r.tileName, QStringLiteral("img_ui") + QString::number(k));
    }

    static void addBlock(TDesignDocument& doc, int x, int y) {
        const int k = ++doc.logicTileCount;
        TLogicTileData& r = doc.LogicTileData[k];
        r.tag = k - 1;
        r.x = x;
        r.y = y;
        r.width = 50;
        r.height = 20;
        r.isExist = 1;
    }

    // Two pictures, three tiles, a block, two layers and a larger background.
    std::unique_ptr<TDesignDocument> design() {
        auto doc = std::make_unique<TDesignDocument>();
        addPicture(*doc, QStringLiteral("Button.PNG"), Qt::red);
        addPicture(*doc, QStringLiteral("bg.png"), Qt::blue);
        addTile(*doc, 0, 10, 20);
        addTile(*doc, 1, 0, 0);
        addTile(*doc, 0, 300, 40);
        addBlock(*doc, 5, 6);
        doc->levelTexts = {QStringLiteral("0*按钮"), QStringLiteral("1*背景层")};
        doc->mapW = 1200;
        return doc;
    }
};
