#include "platform/core/Ads.h"

namespace engine {

void Ads::Post(Notice n, bool finished) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.emplace_back(n, finished);
}

void Ads::DeliverPending() {
    std::deque<std::pair<Notice, bool>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(queue_);
    }
    for (auto [n, finished] : batch) {
        if (!receiver_) continue;
        switch (n) {
            case Notice::Loaded:
                receiver_->onSkippableVideoLoaded();
                break;
            case Notice::FailedToLoad:
                receiver_->onSkippableVideoFailedToLoad();
                break;
            case Notice::Shown:
                receiver_->onSkippableVideoShown();
                break;
            case Notice::Finished:
                receiver_->onSkippableVideoFinished();
                break;
            case Notice::Closed:
                receiver_->onSkippableVideoClosed(finished);
                break;
        }
    }
}

std::vector<int> RecordingAds::shownMasks() const {
    std::vector<int> out;
    for (const auto& c : calls)
        if (c.op == "show") out.push_back(c.mask);
    return out;
}

}  // namespace engine
