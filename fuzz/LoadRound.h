#pragma once
// A whole load of one generated project folder on a fresh main window, then
// a save of what it took, and the check that the save holds every record the
// load took byte for byte. Shared by the load fuzzer and the regression
// tests of the inputs it found.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <memory>

#include "LoadInputs.h"
#include "shell/MainFrm.h"
#include "support/ScriptedDialogs.h"

namespace loadinput {

struct Round {
    int pictures = 0, tiles = 0, blocks = 0;  // what the load took
    bool saved = false;
    QString failure;                          // empty when the save holds what the load took
};

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The load reads the project in p.folder; the save goes to `saveBase`, whose
// folder must exist and hold no project.
inline Round loadAndSave(const Project& p, const QString& saveBase, ScriptedDialogs& dialogs) {
    Round round;
    auto form = std::make_unique<TForm1>(nullptr);
    form->Show();
    dialogs.answers.clear();
    dialogs.answerFile(p.chosen);
    form->btn_loadMapClick(form->btn_loadMap);
    QCoreApplication::processEvents();  // lays out and paints the canvas that was built
    round.pictures = form->doc().imgLoadCount;
    round.tiles = form->doc().imgTileCount;
    round.blocks = form->doc().logicTileCount;
    auto fail = [&](const QString& what) {
        if (round.failure.isEmpty()) round.failure = what;
    };
    if (round.pictures < 0 || round.pictures > kTableEntries || round.tiles < 0 || round.tiles > kTableEntries ||
        round.blocks < 0 || round.blocks > kTableEntries)
        fail(QStringLiteral("counts out of the tables: %1 pictures, %2 tiles, %3 blocks")
                 .arg(round.pictures)
                 .arg(round.tiles)
                 .arg(round.blocks));
    if (round.tiles >= 1 && round.failure.isEmpty()) {
        dialogs.answers.clear();
        dialogs.answerFile(saveBase);
        form->btn_saveMapClick(form->btn_saveMap);
        round.saved = true;
        // The records a load took are the first ones of each file.
        auto check = [&](const QString& what, const QByteArray& read, qsizetype taken, const QString& savedPath) {
            if (taken > read.size()) {
                fail(QStringLiteral("%1: took %2 bytes of a file of %3").arg(what).arg(taken).arg(read.size()));
                return;
            }
            const QByteArray saved = fileBytes(savedPath);
            if (saved != read.left(taken)) {
                qsizetype at = 0;
                while (at < saved.size() && at < taken && saved[at] == read[at]) ++at;
                fail(QStringLiteral("%1: saved %2 bytes, %3 taken, first difference at byte %4")
                         .arg(what)
                         .arg(saved.size())
                         .arg(taken)
                         .arg(at));
            }
        };
        // Tiles name their pictures by place in the list, so the saved list
        // keeps one line for each picture entry.
        const QStringList lines = decodeLines(fileBytes(saveBase + ".Res_Korvalin_dat")).lines;
        if (lines.size() != round.pictures)
            fail(QStringLiteral("picture list: %1 lines saved for %2 pictures").arg(lines.size()).arg(round.pictures));
        // A picture the load could not read keeps the line it was listed
        // under, as far as the save's encoding can hold it: the lines that
        // the save should have written go through the same encoding.
        QStringList kept = lines;
        for (int i = 0; i < round.pictures && i < kept.size() && i < p.pictureLines.size(); ++i)
            if (!form->doc().loadImages[i].imgByteData) kept[i] = p.pictureLines[i];
        kept = decodeLines(encodeLines(kept, form->doc().projectTextEncoding)).lines;
        for (int i = 0; i < round.pictures && i < kept.size() && i < lines.size(); ++i)
            if (!form->doc().loadImages[i].imgByteData && lines[i] != kept[i])
                fail(QStringLiteral("picture list line %1: \"%2\" saved for \"%3\"").arg(i).arg(lines[i], kept[i]));
        check(QStringLiteral("tile records"), p.tiles, qsizetype(round.tiles) * 288, saveBase + ".UI_Korvalin_dat");
        if (round.blocks >= 1)
            check(QStringLiteral("block records"), p.blocks, qsizetype(round.blocks) * 284,
                  saveBase + ".Custom_UI_Korvalin_dat");
        else if (QFile::exists(saveBase + ".Custom_UI_Korvalin_dat"))
            fail(QStringLiteral("block records saved with no block taken"));
    }
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return round;
}

}  // namespace loadinput
