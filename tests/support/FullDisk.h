#pragma once
// Writes on a full disk, for real: the current test runs again in a child
// process with the full-disk library (fulldisk/FullDisk.c) preloaded, so the
// child's writes to files in one folder fail with ENOSPC once `room` more
// bytes went there, in the middle of a write if need be. The child takes the
// test's fulldisk::inChild() branch and reports lines back to the parent.
// Tests that include this link fulldisk_child.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <vector>

namespace fulldisk {

inline constexpr char kChild[] = "UI_FULL_DISK_CHILD";
inline constexpr char kFolder[] = "UI_FULL_DISK_FOLDER";
inline constexpr char kReportMark[] = "full disk report: ";

inline bool inChild() { return qEnvironmentVariableIsSet(kChild); }
// In the child: what the parent passed, and the folder whose disk is full.
inline QString argument() { return qEnvironmentVariable(kChild); }
inline QString folder() { return qEnvironmentVariable(kFolder); }

// In the child: one line back to the parent.
inline void report(const QString& line) {
    std::printf("%s%s\n", kReportMark, line.toUtf8().constData());
    std::fflush(stdout);
}

// Runs the current test again with `room` bytes left on the disk of `dir`
// and `arg` (not empty) for the child; the lines the child reported.
inline QStringList runChild(const QString& dir, qint64 room, const QString& arg) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString preloaded = env.value("LD_PRELOAD");
    env.insert("LD_PRELOAD", QStringLiteral(UI_FULL_DISK_LIBRARY) + (preloaded.isEmpty() ? "" : ":" + preloaded));
    // The library is loaded before the sanitizer's runtime and only passes the
    // write calls on to it, so the runtime need not come first.
    const QString asan = env.value("ASAN_OPTIONS");
    env.insert("ASAN_OPTIONS", (asan.isEmpty() ? "" : asan + ":") + "verify_asan_link_order=0");
    // The child runs just this test, whatever shard or report file the parent has.
    for (const char* name : {"GTEST_OUTPUT", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        env.remove(name);
    env.insert(kFolder, QFileInfo(dir).canonicalFilePath());
    env.insert("UI_FULL_DISK_ROOM", QString::number(room));
    env.insert(kChild, arg);

    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QFile::symLinkTarget("/proc/self/exe"),
                {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    QStringList reports;
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        ADD_FAILURE() << "the child did not finish";
        return reports;
    }
    const QByteArray output = child.readAll();
    EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0) << output.toStdString();
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith(kReportMark)) reports << QString::fromUtf8(line.mid(qsizetype(sizeof kReportMark) - 1));
    return reports;
}

// A file of a save, with the bytes a save with room writes into it.
struct File {
    QString name;
    QByteArray saved;
};

inline QByteArray olderVersion(const QString& name) { return "older " + name.toUtf8() + "\r\n"; }

// Room for the files before files[failing] and `offset` bytes of that one.
inline qint64 roomUpTo(const std::vector<File>& files, size_t failing, qint64 offset) {
    qint64 room = offset;
    for (size_t i = 0; i < failing && i < files.size(); ++i) room += files[i].saved.size();
    return room;
}

inline void putOlderVersions(const QString& dir, const std::vector<File>& files) {
    QDir().mkpath(dir);
    for (const File& f : files) {
        QFile out(QDir(dir).filePath(f.name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(olderVersion(f.name)), olderVersion(f.name).size());
    }
}

// The files before files[failing] hold what was saved, the others their older
// version byte for byte; nothing else (no temporary file) is left in dir.
inline void expectSavedUpTo(const QString& dir, const std::vector<File>& files, size_t failing) {
    QStringList names;
    for (size_t i = 0; i < files.size(); ++i) {
        const bool saved = i < failing;
        const QByteArray expected = saved ? files[i].saved : olderVersion(files[i].name);
        QFile in(QDir(dir).filePath(files[i].name));
        const QByteArray found = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
        EXPECT_TRUE(found == expected) << files[i].name.toStdString() << " holds " << found.size() << " bytes, not the "
                                       << expected.size() << (saved ? " saved" : " of its older version");
        names << files[i].name;
    }
    names.sort();
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
}

}  // namespace fulldisk
