#include "project/PictureDecoding.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <utility>

#include "project/ProjectFiles.h"

namespace {

// Runs work(i) for every i below n, on `threads` threads.
template <class Work>
void forEachIndex(int n, int threads, Work&& work) {
    std::atomic<int> next{0};
    auto run = [&] {
        for (int i = next++; i < n; i = next++) work(i);
    };
    threads = std::min(threads, n);
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(run);
    run();
    for (auto& t : pool) t.join();
}

}  // namespace

std::vector<std::shared_ptr<TPngImage>> decodePngFiles(const QStringList& paths, int threads, qint64 budgetBytes) {
    const int n = int(paths.size());
    if (threads <= 0) threads = int(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min(threads, ProjectLimits::kMaxDecodingThreads);

    // The headers first, then the budget in the paths' order, then the
    // pixels of the pictures that fit. A small file is read whole for its
    // header and kept for its pixels, up to a bound for all of them; any
    // other is read again when decoded.
    struct THeader {
        std::optional<QSize> size;
        QByteArray bytes;  // kept for decoding; empty: read again
    };
    std::vector<THeader> headers(static_cast<size_t>(n));
    std::atomic<qint64> kept{0};
    forEachIndex(n, threads, [&](int i) {
        if (paths[i].isEmpty()) return;
        THeader& h = headers[size_t(i)];
        if (kept.load() < ProjectLimits::kKeptPictureFilesBytes)
            h.bytes = TPngImage::readFile(paths[i], ProjectLimits::kKeptPictureFileBytes);
        if (h.bytes.isEmpty()) {
            h.size = TPngImage::sizeOfFile(paths[i]);
        } else {
            kept += h.bytes.size();
            h.size = TPngImage::sizeOfBytes(h.bytes);
        }
    });
    std::vector<qint64> allowance(static_cast<size_t>(n), 0);
    qint64 left = budgetBytes;
    for (size_t i = 0; i < size_t(n); ++i) {
        if (!headers[i].size) continue;
        const qint64 cost = TPngImage::decodedBytes(*headers[i].size);
        if (cost > left) continue;
        allowance[i] = cost;
        left -= cost;
    }

    std::vector<std::shared_ptr<TPngImage>> result(static_cast<size_t>(n));
    forEachIndex(n, threads, [&](int i) {
        THeader& h = headers[size_t(i)];
        const QByteArray bytes = std::exchange(h.bytes, {});
        if (allowance[size_t(i)] == 0) return;
        auto picture = std::make_shared<TPngImage>();
        try {
            // A file read again cannot take more than its header was
            // allowed, whatever it holds now.
            if (bytes.isEmpty()) picture->LoadFromFile(paths[i], allowance[size_t(i)]);
            else picture->LoadFromBytes(bytes, allowance[size_t(i)]);
            result[size_t(i)] = std::move(picture);
        } catch (const std::exception&) {
            // stays null: the caller reports it in file order
        }
    });
    return result;
}

std::vector<TListedPicture> readListedPictures(const QString& folder, const QStringList& lines, qint64 budgetBytes) {
    TFolderLookup lookup(folder, TFolderLookup::Names::Many);
    std::vector<TListedPicture> listed(size_t(lines.size()));
    QStringList readable;
    readable.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const auto found = isPlainFileName(line) ? lookup.find(line) : std::nullopt;
        listed[size_t(i)].path = found.value_or(folder + line);
        readable.append(found.value_or(QString()));
    }
    auto pictures = decodePngFiles(readable, 0, budgetBytes);
    for (size_t i = 0; i < listed.size(); ++i) listed[i].picture = std::move(pictures[i]);
    return listed;
}
