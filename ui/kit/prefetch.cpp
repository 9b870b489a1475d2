/*
 * Decodes pictures on a worker and hands each result over once, through a registry of futures
 * shared under one mutex. The constructor registers every future before it starts the worker, so a
 * picture can be asked for as soon as it returns. A taker removes its entry and waits for the
 * result; the destructor drops the entries left.
 */
#include "prefetch.h"

#include "resources.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace platform {

namespace {

// A picture a prefetch decodes or has decoded, until someone takes it.
struct Prefetched {
    const FirstFramePrefetch* owner;
    int id;
    int scale;
    std::future<std::optional<QImage>> picture;
};

std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<Prefetched>& Registry() {
    static std::vector<Prefetched> registry;
    return registry;
}

} // namespace

FirstFramePrefetch::FirstFramePrefetch(std::vector<int> imageIds, int scale) {
    // In the order the window draws them: each picture, then its larger copy.
    std::vector<std::pair<int, int>> pictures;
    for (const int id : imageIds) {
        pictures.emplace_back(id, 1);
        if (scale > 1) {
            pictures.emplace_back(id, scale);
        }
    }
    std::vector<std::promise<std::optional<QImage>>> promises(pictures.size());
    {
        const std::lock_guard lock(RegistryMutex());
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            Registry().push_back(
                {this, pictures[i].first, pictures[i].second, promises[i].get_future()});
        }
    }
    m_worker = std::thread([pictures, promises = std::move(promises)]() mutable {
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            // DecodeImageResource would search the registry first and could wait here for a
            // promise that only this thread fulfils.
            promises[i].set_value(DecodeImageResourceNow(pictures[i].first, pictures[i].second));
        }
    });
}

FirstFramePrefetch::~FirstFramePrefetch() {
    m_worker.join();
    const std::lock_guard lock(RegistryMutex());
    std::erase_if(Registry(), [this](const Prefetched& entry) { return entry.owner == this; });
}

std::optional<std::optional<QImage>> TakePrefetchedImage(int id, int scale) {
    std::future<std::optional<QImage>> picture;
    {
        const std::lock_guard lock(RegistryMutex());
        std::vector<Prefetched>& registry = Registry();
        const auto found = std::find_if(registry.begin(), registry.end(), [&](const Prefetched& e) {
            return e.id == id && e.scale == scale;
        });
        if (found == registry.end()) {
            return std::nullopt;
        }
        // The future leaves the registry under the lock, but get() waits after its release, so a
        // slow decode holds up no other taker.
        picture = std::move(found->picture);
        registry.erase(found);
    }
    // An empty inner optional means the decode found no resource.
    return picture.get();
}

} // namespace platform
