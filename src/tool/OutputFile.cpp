#include "tool/OutputFile.h"

#include <QCoreApplication>
#include <QFile>
#include <filesystem>

#include "toolkit/StringList.h"

void writeOutputFile(const QString& path, const QByteArray& bytes) {
    const QString temporary = path + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
    auto fail = [&](const char* what) {
        QFile::remove(temporary);
        throw EFileError(what + (": " + path.toStdString()));
    };
    {
        QFile f(temporary);
        // Unbuffered, so that a short write on a full disk is seen here.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            throw EFileError("cannot create " + temporary.toStdString());
        qint64 done = 0;
        while (done < bytes.size()) {
            const qint64 w = f.write(bytes.constData() + done, bytes.size() - done);
            if (w <= 0) fail("cannot write");
            done += w;
        }
        f.close();
        if (f.error() != QFileDevice::NoError) fail("cannot write");
    }
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(), QFile::encodeName(path).toStdString(), ec);
    if (ec) fail("cannot replace");
}
