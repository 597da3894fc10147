#include "shell/Recovery.h"

#include <algorithm>
#include <iterator>

#include "shell/MainFrm.h"
#include "model/EditHistory.h"
#include "shell/UnsavedTexts.h"

TRecovery::TRecovery(TForm1& form)
    : QObject(&form), form_(form), schedule_([this] { return writeCopy(); }, TRecoveryIntervals{}) {}

TRecovery::~TRecovery() = default;

void TRecovery::start(const QString& root) {
    if (started() || root.isEmpty()) return;
    store_ = std::make_unique<TRecoveryStore>(root);
    std::optional<TLeftover> leftover = store_->findLeftover();
    if (store_->refused()) {
        // Said once; this editor then keeps no copies rather than write
        // where the root leads.
        ShowMessage(UnsavedTexts::kRootRefused.arg(root));
        store_.reset();
        return;
    }
    if (!store_->damaged().isEmpty()) ShowMessage(UnsavedTexts::kDamagedSkipped.arg(root));
    if (leftover) {
        const QString when = leftover->copy().written.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        if (!AskYesNo(UnsavedTexts::kRestoreQuestion.arg(when)))
            leftover->discard();
        else if (restore(leftover->copy()))
            store_->adopt(std::move(*leftover));
        // A copy that does not load stays for a later start.
    }
    designChanged(form_.isModified());
}

void TRecovery::stop() {
    schedule_.cancel();
    if (store_) store_->clear();
    store_.reset();
}

void TRecovery::designChanged(bool modified) {
    if (!store_) return;
    if (modified) {
        schedule_.changed();
        return;
    }
    schedule_.cancel();
    store_->clear();
}

TRecoverySchedule::Outcome TRecovery::writeCopy() {
    if (!store_ || !form_.isModified()) return TRecoverySchedule::Outcome::Written;
    try {
        store_->write(form_.doc());
        failureShown_ = false;
        return TRecoverySchedule::Outcome::Written;
    } catch (const std::exception&) {
        // Once, not every minute: the user can do no more than save.
        if (!failureShown_) {
            failureShown_ = true;
            ShowMessage(UnsavedTexts::kCopyFailed);
        }
        return TRecoverySchedule::Outcome::Failed;
    }
}

bool TRecovery::restore(const TRecoveryCopy& copy) {
    if (!form_.loadProjectFrom(copy.tileFile, TForm1::TLoadWay::Recovery)) return false;
    // The pictures were read from the copy's folder; they belong where they
    // came from, so that importing one of them again is refused as before
    // and the export names them as before.
    const int n = int(std::min<qsizetype>(form_.doc().imgLoadCount, copy.picturePaths.size()));
    for (int i = 0; i < n; ++i) form_.model->setPictureFile(i, copy.picturePaths[i]);
    // It is the project it was copied from (none for a copy that does not
    // say): a save goes there, after asking, as the files may differ now.
    form_.model->setProject(copy.projectPath, copy.mapName);
    form_.savedPictureCount = form_.doc().imgLoadCount;
    form_.history->resetClean();
    return true;
}
