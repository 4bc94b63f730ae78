#include "platform/runtime/LocalAds.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/gui/UiLayout.h"

namespace engine {

void LocalAds::Initialize(const std::string& /*appKey*/, int /*mask*/) {
    // The key identifies the application to an outside network; this provider has none, and the
    // key is not written anywhere.
    Log::Write(options_.enabled ? "ads: local provider" : "ads: off");
}

LocalAds::Kind LocalAds::Choose(int mask) {
    if (mask & AdType::SkippableVideo) return Kind::SkippableVideo;
    if (mask & AdType::RewardedVideo) return Kind::RewardedVideo;
    if (mask & AdType::Interstitial) return Kind::Interstitial;
    return Kind::None;
}

void LocalAds::Show(int mask) {
    ++requests_;
    const Kind kind = options_.enabled ? Choose(mask) : Kind::None;
    if (kind == Kind::None) {
        Post(Notice::FailedToLoad);
        return;
    }
    // One ad at a time: a request while one shows is dropped, as a network would have nothing
    // ready for it.
    if (covering()) return;
    kind_ = kind;
    elapsed_ = 0;
    ++shown_;
    if (kind_ == Kind::SkippableVideo) {
        Post(Notice::Loaded);
        Post(Notice::Shown);
    }
}

void LocalAds::Tick(float unscaledDelta) {
    if (kind_ == Kind::None) return;
    elapsed_ += std::max(0.0f, unscaledDelta);
    if (kind_ != Kind::Interstitial && elapsed_ >= kVideoSeconds) Finish(true);
}

void LocalAds::Finish(bool finished) {
    if (kind_ == Kind::SkippableVideo) {
        if (finished) Post(Notice::Finished);
        Post(Notice::Closed, finished);
    }
    kind_ = Kind::None;
    elapsed_ = 0;
}

Rect LocalAds::CloseButton() {
    const float w = static_cast<float>(Screen::width());
    const float unit = std::min(w, static_cast<float>(Screen::height()));
    const float bw = std::max(120.0f, unit * 0.3f), bh = std::max(40.0f, unit * 0.09f);
    return Rect(w - bw - unit * 0.04f, unit * 0.04f, bw, bh);
}

void LocalAds::OnGUI() {
    if (kind_ == Kind::None) return;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float unit = std::min(w, h);

    // The card hides the game's GUI, which gets no input while it shows.
    UiLayout::Cover();
    const GUI::Layer above(GUI::Layer::kCards);
    GUIStyle back;
    back.background = {0.05f, 0.09f, 0.16f, 1.0f};
    GUI::Box(Rect(0, 0, w, h), {}, back);

    // A little island drawn with boxes: sea, sand, grass and a tree.
    const float s = unit * 0.06f;
    const float cx = w * 0.5f, baseY = h * 0.42f;
    auto block = [&](float x, float y, float bw, float bh, glm::vec4 c) {
        GUIStyle st;
        st.background = c;
        GUI::Box(Rect(x, y, bw, bh), {}, st);
    };
    block(cx - s * 5, baseY, s * 10, s, {0.16f, 0.42f, 0.75f, 1});
    block(cx - s * 3, baseY - s, s * 6, s, {0.86f, 0.78f, 0.50f, 1});
    block(cx - s * 2, baseY - s * 2, s * 4, s, {0.30f, 0.66f, 0.25f, 1});
    block(cx + s * 0.5f, baseY - s * 4, s, s * 2, {0.50f, 0.33f, 0.18f, 1});
    block(cx - s * 0.5f, baseY - s * 6, s * 3, s * 2, {0.20f, 0.52f, 0.20f, 1});

    GUIStyle title = GUI::currentSkin().label;
    title.fontSize = std::max(28.0f, unit * 0.1f);
    title.alignment = TextAnchor::MiddleCenter;
    GUI::Label(Rect(0, baseY + s * 1.5f, w, title.fontSize * 1.4f), options_.title, title);
    GUIStyle line = title;
    line.fontSize = std::max(14.0f, unit * 0.04f);
    line.textColor = {0.85f, 0.9f, 1.0f, 1.0f};
    const float lineY = baseY + s * 1.5f + title.fontSize * 1.5f;
    if (!options_.line.empty())
        GUI::Label(Rect(0, lineY, w, line.fontSize * 1.6f), options_.line, line);

    GUIStyle note = line;
    note.fontSize = std::max(14.0f, unit * 0.035f);
    note.textColor = {0.7f, 0.75f, 0.85f, 1.0f};
    const float noteY = h - note.fontSize * 2.5f;
    const Rect closeRect = CloseButton();
    if (kind_ == Kind::Interstitial) {
        GUI::Label(Rect(0, noteY, w, note.fontSize * 1.6f), "Ad - tap to close", note);
        if (GUI::ClickedInside(Rect(0, 0, w, h))) Finish(false);
        return;
    }
    const int left = static_cast<int>(std::ceil(kVideoSeconds - elapsed_));
    GUI::Label(Rect(0, noteY, w, note.fontSize * 1.6f),
               "Ad - ends in " + std::to_string(left) + " s", note);
    if (kind_ != Kind::SkippableVideo) return;
    if (elapsed_ < kSkipAfterSeconds) {
        const int wait = static_cast<int>(std::ceil(kSkipAfterSeconds - elapsed_));
        GUIStyle waiting = note;
        waiting.alignment = TextAnchor::MiddleCenter;
        waiting.background = {0.15f, 0.2f, 0.3f, 1.0f};
        GUI::Box(closeRect, "Close in " + std::to_string(wait), waiting);
    } else if (GUI::Button(closeRect, "Close")) {
        Finish(false);
    }
}

}  // namespace engine
