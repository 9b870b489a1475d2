// Work for the first frame that runs beside the user-interface thread while
// it builds the window, which otherwise waits for it: one worker sets up the
// game's font (the font database and its files, shared by every thread), and
// another decodes the "IMAGE" pictures the first frame shows. A decoded
// picture is handed to DecodeImageResource, which waits for it if it is
// still decoding; one asked again is decoded anew. The object waits for its
// workers when it goes, and the pictures nobody took go with it.
#pragma once

#include <QFont>
#include <QImage>

#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

class FirstFramePrefetch {
public:
    // The pictures of the ids, at the natural size and at scale when it is
    // larger, and font for text of the script of sample.
    FirstFramePrefetch(std::vector<int> imageIds, int scale, QFont font, QString sample);
    ~FirstFramePrefetch();
    FirstFramePrefetch(const FirstFramePrefetch&) = delete;
    FirstFramePrefetch& operator=(const FirstFramePrefetch&) = delete;

private:
    std::thread m_fontWorker;
    std::thread m_pictureWorker;
};

// The picture of IMAGE resource id at scale that a prefetch decoded and no
// one has taken yet, waiting for it to be done; nothing when no prefetch
// holds that picture.
std::optional<std::optional<QImage>> TakePrefetchedImage(int id, int scale);

} // namespace platform
