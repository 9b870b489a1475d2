// The "IMAGE" pictures the first frame shows, decoded on a worker while the
// user-interface thread builds the window, which otherwise waited for each
// in turn. A decoded picture is handed to DecodeImageResource, which waits
// for it if it is still decoding; one asked again is decoded anew. The
// object waits for its worker when it goes, and the pictures nobody took go
// with it.
#pragma once

#include <QImage>

#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

class FirstFramePrefetch {
public:
    // The pictures of the ids, at the natural size and at scale when it is
    // larger.
    FirstFramePrefetch(std::vector<int> imageIds, int scale);
    ~FirstFramePrefetch();
    FirstFramePrefetch(const FirstFramePrefetch&) = delete;
    FirstFramePrefetch& operator=(const FirstFramePrefetch&) = delete;

private:
    std::thread m_worker;
};

// The picture of IMAGE resource id at scale that a prefetch decoded and no
// one has taken yet, waiting for it to be done; nothing when no prefetch
// holds that picture.
std::optional<std::optional<QImage>> TakePrefetchedImage(int id, int scale);

} // namespace platform
