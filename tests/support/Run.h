#pragma once
// Running another program from a test: its exit code and what it printed.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace run {

struct Result {
    int exitCode = -1;
    QByteArray out, err;
    bool ok() const { return exitCode == 0; }
    QString all() const { return QString::fromUtf8(out + err); }
};

inline Result program(const QString& path, const QStringList& args,
                      const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                      const QString& workingDir = {}) {
    QProcess p;
    p.setProcessEnvironment(env);
    if (!workingDir.isEmpty()) p.setWorkingDirectory(workingDir);
    p.start(path, args);
    Result r;
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
        r.err = path.toUtf8() + " did not finish";
        return r;
    }
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

// The environment with a UTF-8 locale, as a programmer's shell has it.
inline QProcessEnvironment utf8Locale() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("LANG", "C.UTF-8");
    return env;
}

}  // namespace run
