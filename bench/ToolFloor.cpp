// The floor of the tool's whole-process benchmark: a bare program on Qt Core
// that reads the files uipos export reads (the project's five files, the
// folder's names, every listed picture looked up) and writes nothing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const QString tiles = QString::fromLocal8Bit(argv[1]);
    const QFileInfo info(tiles);
    const QString folder = info.absolutePath() + u'/';
    const QString base = folder + info.fileName().section(u'.', 0, 0);
    const QStringList names = QDir(folder).entryList(QDir::Files);
    qint64 bytes = names.size();
    QByteArray pictureList;
    for (const char* ext : {".Res_Korvalin_dat", ".level_Korvalin_dat", ".Ex_Korvalin_dat", ".UI_Korvalin_dat",
                            ".Custom_UI_Korvalin_dat"}) {
        QFile f(base + QString::fromLatin1(ext));
        if (!f.open(QIODevice::ReadOnly)) return 1;
        const QByteArray b = f.readAll();
        if (QByteArrayView(ext) == ".Res_Korvalin_dat") pictureList = b;
        bytes += b.size();
    }
    for (const QByteArray& line : pictureList.split('\n'))
        if (!line.trimmed().isEmpty()) bytes += QFileInfo::exists(folder + QString::fromLocal8Bit(line.trimmed())) ? 1 : 0;
    return bytes > 0 ? 0 : 1;
}
