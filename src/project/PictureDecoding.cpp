#include "project/PictureDecoding.h"

#include <algorithm>
#include <atomic>
#include <thread>

std::vector<std::shared_ptr<TPngImage>> decodePngFiles(const QStringList& paths, int threads) {
    const int n = int(paths.size());
    std::vector<std::shared_ptr<TPngImage>> result(static_cast<size_t>(n));
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < n; i = next++) {
            if (paths[i].isEmpty()) continue;
            auto picture = std::make_shared<TPngImage>();
            try {
                picture->LoadFromFile(paths[i]);
                result[size_t(i)] = std::move(picture);
            } catch (const std::exception&) {
                // stays null: the caller reports it in file order
            }
        }
    };
    if (threads <= 0) threads = int(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min(threads, n);
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    return result;
}
