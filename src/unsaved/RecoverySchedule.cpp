#include "unsaved/RecoverySchedule.h"

#include <algorithm>

qint64 recoveryDue(const TRecoveryTimes& t, const TRecoveryIntervals& iv) {
    // Changes that keep coming still get written a period after the first.
    qint64 due = std::min(t.lastChange + iv.quiet.count(), t.firstUnwritten + iv.period.count());
    if (t.lastCopy) due = std::max(due, *t.lastCopy + iv.period.count());
    return due;
}

TRecoverySchedule::TRecoverySchedule(std::function<Outcome()> write, TRecoveryIntervals intervals, QObject* parent)
    : QObject(parent), write_(std::move(write)), intervals_(intervals) {
    timer_.setSingleShot(true);
    // A coarse timer may fire early, and a copy must not come sooner than
    // the period allows.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
    clock_.start();
}

void TRecoverySchedule::changed() {
    const qint64 now = clock_.elapsed();
    if (!pending_) times_.firstUnwritten = now;
    times_.lastChange = now;
    pending_ = true;
    arm();
}

void TRecoverySchedule::cancel() {
    pending_ = false;
    timer_.stop();
}

void TRecoverySchedule::arm() {
    const qint64 wait = std::max<qint64>(0, recoveryDue(times_, intervals_) - clock_.elapsed());
    timer_.start(int(std::min<qint64>(wait, INT32_MAX)));
}

void TRecoverySchedule::fire() {
    if (!pending_) return;
    const qint64 changeWritten = times_.lastChange;
    const Outcome outcome = write_();
    times_.lastCopy = clock_.elapsed();
    if (outcome == Outcome::Written) {
        pending_ = times_.lastChange != changeWritten;  // changed while the copy was written
        if (!pending_) return;
        times_.firstUnwritten = times_.lastChange;
    }
    // The changes are still not in a copy: the next try waits a period.
    arm();
}
