// Pictures taken into the model's library: the entry they get, what the
// model says, and what the decoded ones leave of their budget.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "model/DesignModel.h"
#include "toolkit/PngImage.h"

namespace {

std::shared_ptr<TPngImage> picture(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return std::make_shared<TPngImage>(image);
}

// The library as a load leaves it: "/p/a.png" read, "/p/gone.png" listed but
// not read (its entry waits for its picture), "/p/c.png" read.
void loadThree(TDesignModel& model) {
    TDesignDocument& d = model.editableDocument();
    appendPicture(d.loadImages, d.imgLoadCount, picture(4, 4), QStringLiteral("/p/a.png"));
    appendPicture(d.loadImages, d.imgLoadCount, nullptr, QStringLiteral("/p/gone.png"));
    d.loadImages[1].listedLine = QStringLiteral("gone.png");
    appendPicture(d.loadImages, d.imgLoadCount, picture(2, 3), QStringLiteral("/p/c.png"));
}

TEST(ModelPictures, APictureIsAppendedOrFillsTheEntryThatWaitsForItAndTheModelSaysSoOnce) {
    struct Case {
        const char* what;
        QString path;
        bool full;    // every other entry of the library taken
        int entry;    // what the operation returns
        int count;    // the library's pictures after it
    } cases[] = {
        {"a new path is appended", QStringLiteral("/p/new.png"), false, 3, 4},
        {"the waiting entry keeps its number", QStringLiteral("/p/gone.png"), false, 1, 3},
        {"a full library refuses a new path", QStringLiteral("/p/new.png"), true, -1, TImgDataTable::kSize},
        {"a full library still fills the waiting entry", QStringLiteral("/p/gone.png"), true, 1, TImgDataTable::kSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TDesignModel model;
        loadThree(model);
        TDesignDocument& d = model.editableDocument();
        if (c.full)
            while (d.imgLoadCount < TImgDataTable::kSize)
                appendPicture(d.loadImages, d.imgLoadCount, nullptr, QStringLiteral("/lib/") + QString::number(d.imgLoadCount));
        std::vector<int> said;
        int wholeLibrary = 0;
        QObject::connect(&model, &TDesignModel::pictureAdded, [&](int n) { said.push_back(n); });
        QObject::connect(&model, &TDesignModel::libraryChanged, [&] { ++wholeLibrary; });

        const auto taken = picture(7, 5);
        EXPECT_EQ(model.takeInPicture(taken, c.path), c.entry);
        EXPECT_EQ(model.document().imgLoadCount, c.count);
        EXPECT_EQ(wholeLibrary, 0);
        if (c.entry < 0) {
            EXPECT_TRUE(said.empty());
            continue;
        }
        EXPECT_EQ(said, std::vector<int>{c.entry});
        const TImgData& e = model.document().loadImages[c.entry];
        EXPECT_EQ(e.imgByteData, taken);
        EXPECT_EQ(e.idex, c.entry);
        EXPECT_EQ(e.imgPath, c.path);
        EXPECT_EQ(e.frameWidth, 7);
        EXPECT_EQ(e.frameHeight, 5);
        EXPECT_TRUE(e.isFileFound);
        // A filled entry no longer writes back the line the load kept.
        EXPECT_FALSE(e.listedLine.has_value());
        // The others stay as they were.
        EXPECT_EQ(model.document().loadImages[0].imgPath, QStringLiteral("/p/a.png"));
        EXPECT_EQ(model.document().loadImages[2].imgPath, QStringLiteral("/p/c.png"));
    }
}

TEST(ModelPictures, TheDecodedPicturesTakeFromTheBudgetAndNothingIsLeftBelowZero) {
    TDesignModel model;
    EXPECT_EQ(model.decodedBytesLeft(100), 100);
    loadThree(model);  // 4 × 4 and 2 × 3 pictures decoded, one not read
    const qint64 used = (4 * 4 + 2 * 3) * 4;
    EXPECT_EQ(model.decodedBytesLeft(used + 9), 9);
    EXPECT_EQ(model.decodedBytesLeft(used), 0);
    EXPECT_EQ(model.decodedBytesLeft(used - 1), 0);
}

TEST(ModelPictures, OneFileUnderAnySpellingIsTheSameEntryOnceItsPictureIsRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("a.png"));
    const QString gone = dir.filePath(QStringLiteral("gone.png"));
    for (const QString& f : {a, gone}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TDesignModel model;
    TDesignDocument& d = model.editableDocument();
    appendPicture(d.loadImages, d.imgLoadCount, picture(1, 1), a);
    appendPicture(d.loadImages, d.imgLoadCount, nullptr, gone);
    appendPicture(d.loadImages, d.imgLoadCount, picture(1, 1), QStringLiteral("/nowhere/x.png"));

    EXPECT_EQ(model.entryOfSameFile(a), 0);
    EXPECT_EQ(model.entryOfSameFile(dir.path() + QStringLiteral("/./sub/../a.png")), -1);  // no folder "sub"
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    EXPECT_EQ(model.entryOfSameFile(dir.path() + QStringLiteral("/./sub/../a.png")), 0);
    EXPECT_EQ(model.entryOfSameFile(QStringLiteral("/nowhere/x.png")), 2);  // no file: the path itself
    EXPECT_EQ(model.entryOfSameFile(dir.path() + QStringLiteral("/./gone.png")), -1);  // no picture read yet
    EXPECT_EQ(model.entryOfSameFile(dir.filePath(QStringLiteral("A.png"))), -1);
}

}  // namespace
