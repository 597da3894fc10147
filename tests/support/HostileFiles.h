#pragma once
// Files a project may name that are not what they seem: named pipes, links
// to endless devices, PNG files whose header states any size. And the two
// guards of the tests that read them: a watchdog that turns a hang in open()
// into a failure, and the growth of the process's peak memory.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hostile {

inline QString makeFifo(const QString& path) {
    ::mkfifo(QFile::encodeName(path).constData(), 0600);
    return path;
}

inline QString linkTo(const QString& path, const char* target) {
    QFile::link(QString::fromLatin1(target), path);
    return path;
}

// The CRC of a PNG chunk, over its type and data.
inline uint32_t pngCrc(const QByteArray& bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        c ^= uint8_t(ch);
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

inline QByteArray pngChunk(const char* type, const QByteArray& data) {
    QByteArray body = QByteArray(type, 4) + data;
    QByteArray out(4, '\0');
    qToBigEndian<uint32_t>(uint32_t(data.size()), out.data());
    out += body;
    QByteArray crc(4, '\0');
    qToBigEndian<uint32_t>(pngCrc(body), crc.data());
    return out + crc;
}

// A PNG file of a few bytes whose header states w × h RGBA pixels; its
// pixel data is cut short, so it cannot be decoded whole.
inline QByteArray pngClaiming(uint32_t w, uint32_t h) {
    QByteArray ihdr(13, '\0');
    qToBigEndian<uint32_t>(w, ihdr.data());
    qToBigEndian<uint32_t>(h, ihdr.data() + 4);
    ihdr[8] = 8;  // bits a channel
    ihdr[9] = 6;  // RGBA
    const QByteArray emptyStream("\x78\x9c\x03\x00\x00\x00\x00\x01", 8);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", emptyStream) +
           pngChunk("IEND", {});
}

// Runs beside a test step that could hang in opening named pipes: when the
// step has not ended in time, opens each pipe for writing, which frees a
// reader waiting in open(), and counts as a failure.
class PipeWatchdog {
public:
    PipeWatchdog(QStringList pipes, std::chrono::seconds limit = std::chrono::seconds(30))
        : pipes_(std::move(pipes)), thread_([this, limit] { watch(limit); }) {}
    ~PipeWatchdog() { stop(); }
    // Ends the watch; true when it had to free a reader.
    bool stop() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
        return fired_;
    }

private:
    void watch(std::chrono::seconds limit) {
        std::unique_lock lock(mutex_);
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done_) {
            if (wake_.wait_until(lock, end) == std::cv_status::timeout && !done_) {
                fired_ = true;
                // Again and again: a reader may reach the next pipe later.
                for (const QString& p : pipes_) {
                    const int fd = ::open(QFile::encodeName(p).constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) ::close(fd);
                }
                wake_.wait_for(lock, std::chrono::milliseconds(100));
            }
        }
    }
    QStringList pipes_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> fired_{false};
    std::thread thread_;
};

// The growth of this process's peak resident memory from the moment it is
// made (Linux: the peak is reset through /proc/self/clear_refs).
class PeakMemory {
public:
    PeakMemory() {
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        available_ = reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
        reset.close();
        start_ = field("VmRSS:");
    }
    bool available() const { return available_ && start_ > 0; }
    qint64 growthBytes() const { return (field("VmHWM:") - start_) * 1024; }

private:
    static qint64 field(const char* name) {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly)) return 0;
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (line.startsWith(name))  // "VmRSS:   1234 kB"
                return line.mid(qsizetype(qstrlen(name))).trimmed().split(' ').value(0).toLongLong();
        }
        return 0;
    }
    bool available_ = false;
    qint64 start_ = 0;
};

}  // namespace hostile
