#include "project/PictureDecoding.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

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

    // Each file is read once, for its header and its pixels. The budget goes
    // to the pictures in the paths' order: a thread that has read a header
    // waits until the pictures before it have taken their share. Indices are
    // handed out in order, so the picture it waits for is always under way.
    std::vector<std::shared_ptr<TPngImage>> result(static_cast<size_t>(n));
    std::mutex budgetMutex;
    std::condition_variable turnTaken;
    int turn = 0;
    qint64 left = budgetBytes;
    forEachIndex(n, threads, [&](int i) {
        bool tookTurn = false;
        auto allowanceFor = [&](std::optional<QSize> size) {
            qint64 allowance = 0;
            {
                std::unique_lock lock(budgetMutex);
                turnTaken.wait(lock, [&] { return turn == i; });
                const qint64 cost = size ? TPngImage::decodedBytes(*size) : 0;
                if (cost > 0 && cost <= left) {
                    allowance = cost;
                    left -= cost;
                }
                ++turn;
            }
            tookTurn = true;
            turnTaken.notify_all();
            return allowance;
        };
        try {
            const QByteArray bytes = paths[i].isEmpty() ? QByteArray() : TPngImage::readFile(paths[i]);
            if (!bytes.isEmpty()) {
                auto picture = std::make_shared<TPngImage>();
                picture->LoadFromBytes(bytes, allowanceFor);
                result[size_t(i)] = std::move(picture);
            }
        } catch (const std::exception&) {
            // stays null: the caller reports it in file order
        }
        if (!tookTurn) allowanceFor(std::nullopt);
    });
    return result;
}

std::vector<TListedPicture> readListedPictures(const QString& folder, const QStringList& lines, qint64 budgetBytes) {
    TFolderLookup lookup(folder);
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
