#pragma once
// When the next recovery copy is written: a few seconds after the changes
// stop, yet no later than a minute after the first change not in a copy, and
// never sooner than a minute after the copy before. Edits only restart a
// single-shot timer, so a drag or a run of nudges costs nothing more.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

struct TRecoveryIntervals {
    std::chrono::milliseconds quiet{3000};   // no change for this long
    std::chrono::milliseconds period{60000};  // between two copies, and the longest wait
};

// Times in milliseconds on one monotonic clock.
struct TRecoveryTimes {
    qint64 lastChange = 0;
    qint64 firstUnwritten = 0;         // the oldest change not yet in a copy
    std::optional<qint64> lastCopy;    // none before the first copy
};

// The time the next copy is due.
qint64 recoveryDue(const TRecoveryTimes& t, const TRecoveryIntervals& iv);

class TRecoverySchedule : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Written, Failed };
    // `write` writes the copy; a failed one is tried again a period later.
    TRecoverySchedule(std::function<Outcome()> write, TRecoveryIntervals intervals, QObject* parent = nullptr);

    void setIntervals(TRecoveryIntervals intervals) { intervals_ = intervals; }
    // The design changed and is not saved: a copy is due.
    void changed();
    // Nothing is left to write (saved, or back to the saved state).
    void cancel();
    bool pending() const { return pending_; }

private:
    void arm();
    void fire();

    std::function<Outcome()> write_;
    TRecoveryIntervals intervals_;
    QTimer timer_;
    QElapsedTimer clock_;
    TRecoveryTimes times_;
    bool pending_ = false;
};
