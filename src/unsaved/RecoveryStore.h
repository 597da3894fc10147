#pragma once
// The recovery copies on disk. While an editor has unsaved work it keeps a
// copy of the project in a folder of its own under the root, locked while
// the editor runs:
//
//   root/<session>/session.lock
//   root/<session>/a/, root/<session>/b/   two copies, written in turn
//
// A copy is the five project files "recovery.*" in their usual format (and
// the view file of locks and hidden layers when there are any), the
// pictures under the names the picture list gives them (so that the usual
// load finds them), and recovery.json, written last: where each picture came
// from, when the copy was made, its number and which project the design is. A copy cut short has no
// recovery.json, and the other one is still whole. A session folder whose
// lock nobody holds was left by an editor that ended without a clean close.
//
// Everything under the root is reached without following a link, and every
// folder is private to the user (see TSafeFolder). A root that is a link or
// not the user's own is not used at all. A session holding anything but its
// own folders and regular files (a link, a pipe, a device, a folder others
// may write to) is damaged: it is skipped and left as it is, never offered
// and never removed.
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "document/DesignDocument.h"
#include "toolkit/SafeFolder.h"

struct TRecoveryCopy {
    QString tileFile;           // the copy's tile record file, the one to load
    QStringList picturePaths;   // where each picture of the library was read from
    QDateTime written;
    qint64 number = 0;          // copies of one session count up
    // The project the design is, as the copy was made: the base path of its
    // files and the name the window showed; empty for a design of no
    // project, and in copies made before they were kept.
    QString projectPath, mapName;
};

// A session folder held open and locked.
struct TRecoverySession {
    TSafeFolder root;
    QString name;
    TSafeFolder folder;
    std::optional<TFolderLock> lock;
    QString path() const { return folder.path(); }
};

// A copy left by an editor that is gone; its folder stays locked while this
// is held, so that no other editor offers it meanwhile.
class TLeftover {
public:
    TLeftover(TRecoverySession session, int slot, TRecoveryCopy copy);
    TLeftover(TLeftover&&) noexcept;
    TLeftover& operator=(TLeftover&&) noexcept;
    ~TLeftover();

    const TRecoveryCopy& copy() const { return copy_; }
    // Removes the whole session folder; false when something stays.
    bool discard();

private:
    friend class TRecoveryStore;
    TRecoverySession session_;
    int slot_ = 0;
    TRecoveryCopy copy_;
};

class TRecoveryStore {
public:
    static inline const QString kBaseName = QStringLiteral("recovery");
    static inline const QString kManifest = QStringLiteral("recovery.json");
    static inline const QString kLockFile = QStringLiteral("session.lock");
    // No manifest of a real copy comes near this: 2001 picture paths.
    static constexpr qint64 kMaxManifestBytes = qint64(16) << 20;

    explicit TRecoveryStore(QString root);
    ~TRecoveryStore();
    const QString& root() const { return root_; }
    // This editor's session folder; empty until its first copy.
    QString session() const { return session_.path(); }

    // The newest copy left by an editor that no longer runs. Session folders
    // without a whole copy are removed on the way; damaged ones are skipped.
    std::optional<TLeftover> findLeftover();
    // What the last findLeftover skipped as damaged: names in the root.
    const QStringList& damaged() const { return damaged_; }
    // True when the root is there but not usable: a link, not a folder, not
    // the user's, or others may write to it. No copy is then written.
    bool refused() const { return refused_; }
    // Goes on in the leftover's folder: the next copy goes into its other
    // slot, and the leftover stays whole until then.
    void adopt(TLeftover&& leftover);

    // Writes a copy of the design; throws EFileError when a file, a folder
    // or the lock cannot be made, or the root is refused.
    void write(const TDesignDocument& doc);
    // Removes this editor's copies and its session folder; false when
    // something stays.
    bool clear();

private:
    // The root held open; nothing when missing and not `create`.
    std::optional<TSafeFolder> openRoot(bool create);
    void openSession();
    TSafeFolder slotForWriting(int slot);

    QString root_;
    TRecoverySession session_;
    QStringList damaged_;
    bool refused_ = false;
    int lastSlot_ = 1;  // the next copy goes into the other one
    qint64 lastNumber_ = 0;
    // What each slot holds of the pictures: copy name -> the path it came from.
    std::array<QHash<QString, QString>, 2> pictures_;
};

// The root under the user's application data folder.
QString defaultRecoveryRoot();
