#pragma once
// The main window's recovery copies: offered at start-up when an editor
// left one behind, written while the design has unsaved changes, removed
// when it is saved or the editor closes cleanly.
#include <QObject>
#include <memory>

#include "unsaved/RecoverySchedule.h"
#include "unsaved/RecoveryStore.h"

class TForm1;

class TRecovery : public QObject {
    Q_OBJECT
public:
    explicit TRecovery(TForm1& form);
    ~TRecovery() override;

    // Offers the newest copy left under root, then keeps this editor's
    // copies there. Until then the editor keeps none, nor at all when the
    // root is not the user's private folder (said once). Damaged sessions
    // in the root are said once and left alone.
    void start(const QString& root);
    bool started() const { return store_ != nullptr; }
    TRecoveryStore* store() const { return store_.get(); }
    void setIntervals(TRecoveryIntervals intervals) { schedule_.setIntervals(intervals); }

    // The design changed: with unsaved changes a copy is due, without any
    // the copy goes.
    void designChanged(bool modified);
    // The editor closes cleanly: its copies go, and no more are written.
    void stop();

private:
    TRecoverySchedule::Outcome writeCopy();
    // Loads the copy as a project and takes back where its pictures came from.
    bool restore(const TRecoveryCopy& copy);

    TForm1& form_;
    std::unique_ptr<TRecoveryStore> store_;
    TRecoverySchedule schedule_;
    bool failureShown_ = false;
};
