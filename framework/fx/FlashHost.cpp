/*
 * Plays movies by the clock: the frame drawn follows from the time since Start, so a slow frame
 * skips ahead instead of slowing the movie. Start enters the host in a shared list of raw
 * pointers, and Stop and the destructor take it out, so the list holds no dead host. DrawPlaying
 * and IsAnyShowing work from that list, while Prefetch requests the pictures that Draw later
 * fetches.
 */
#include "framework/fx/FlashHost.h"

#include "framework/core/Clock.h"
#include "framework/fx/FlashFrame.h"
#include "framework/render/Renderer.h"

#include <algorithm>

namespace {
// Started hosts, oldest first.
std::vector<TFlashHost*>& startedHosts() {
    static std::vector<TFlashHost*> hosts;
    return hosts;
}

void forget(TFlashHost* host) {
    auto& hosts = startedHosts();
    hosts.erase(std::remove(hosts.begin(), hosts.end(), host), hosts.end());
}
}  // namespace

TFlashHost::TFlashHost(const str& file) : file_(file), movie_(FlashMovie::Load(FlashMovie::DescriptionFile(file))) {
    // One slot per picture, under the same index as in movie_->pictures; Draw and the destructor
    // rely on that match.
    if (movie_) pictures_.resize(movie_->pictures.size());
}

TFlashHost::~TFlashHost() {
    forget(this);
    // Prefetch sets the flag only when there is a movie, so movie_ may be dereferenced below.
    if (!prefetched_) return;
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        // A filled slot was already taken over by Draw; only the others still have a request to
        // cancel.
        if (!pictures_[i]) TTexture::CancelPrefetch(movie_->pictures[i].file);
    }
}

void TFlashHost::Prefetch() {
    if (prefetched_ || !movie_) return;
    prefetched_ = true;
    for (const FlashPicture& picture : movie_->pictures) TTexture::Prefetch(picture.file);
}

void TFlashHost::Start(bool loop, bool hideAtEnd, bool transparent) {
    Prefetch();
    loop_ = loop;
    hideAtEnd_ = hideAtEnd;
    transparent_ = transparent;
    startTime_ = SystemTime::NowMs();
    started_ = true;
    // Keeps a restarted host from being listed twice and moves it to the end, where it is drawn
    // over the others.
    forget(this);
    startedHosts().push_back(this);
}

void TFlashHost::Stop() {
    started_ = false;
    forget(this);
}

uint64_t TFlashHost::Elapsed() const { return started_ ? SystemTime::NowMs() - startTime_ : 0; }

bool TFlashHost::IsPlaying() const {
    if (!started_) return false;
    return loop_ || Elapsed() < GetDuration();
}

bool TFlashHost::IsShowing() const { return started_ && (!hideAtEnd_ || IsPlaying()); }

unsigned TFlashHost::GetTime() const {
    const uint64_t elapsed = Elapsed();
    const unsigned duration = GetDuration();
    // Guards the modulo below. With a duration of 1000 and 2300 ms elapsed, a looping movie is at
    // 300 and any other stays at 1000, its last frame.
    if (duration == 0) return 0;
    if (loop_) return static_cast<unsigned>(elapsed % duration);
    return static_cast<unsigned>(std::min<uint64_t>(elapsed, duration));
}

void TFlashHost::Draw() const {
    if (!movie_) return;
    TRenderer& renderer = *TRenderer::GetInstance();
    renderer.Begin2d();
    if (!transparent_ && movie_->background) renderer.FillRect(TRect(0, 0, 800, 600), *movie_->background);
    const int time = static_cast<int>(GetTime());
    // Each visible picture sets its own blend mode, so the caller's is put back after the loop.
    const int previousBlend = renderer.GetBlendMode();
    for (std::size_t i = 0; i < movie_->pictures.size(); ++i) {
        const FlashPictureFrame frame = FramePicture(movie_->pictures[i], time);
        if (frame.opacity <= 0) continue;
        renderer.SetBlendMode(movie_->pictures[i].additive ? TRenderer::kBlendAdditive : TRenderer::kBlendNormal);
        if (!pictures_[i]) pictures_[i] = TTexture::Get(movie_->pictures[i].file);
        pictures_[i]->DrawSprite(frame.centre.x, frame.centre.y, frame.opacity, frame.scale, 0, 0);
    }
    renderer.SetBlendMode(previousBlend);
    renderer.End2d();
}

void TFlashHost::DrawPlaying() {
    // A copy: nothing a draw does may disturb the walk.
    const std::vector<TFlashHost*> hosts = startedHosts();
    for (const TFlashHost* host : hosts) {
        if (host->IsShowing()) host->Draw();
    }
}

bool TFlashHost::IsAnyShowing() {
    const auto& hosts = startedHosts();
    return std::any_of(hosts.begin(), hosts.end(), [](const TFlashHost* host) { return host->IsShowing(); });
}
