/*
 * Simulates one layer in short steps, each of which emits first and then moves, ages and removes
 * particles. Start draws the cycle's timing once, while most other settings are drawn anew per
 * step, burst or particle. Emission runs on emitter time, which is negative until the delay has
 * passed. A cycle ends by itself once emission is over and the last particle is gone, and then
 * Advance does nothing until the next Start.
 */
#include "framework/fx/ParticleLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Steps are short so that motion and emission stay smooth on slow frames;
// a stall longer than the longest particle life is not replayed in full.
constexpr float kStep = 1.0f / 30;
// Keeps one Advance to about 150 steps.
constexpr float kLongestReplay = 5;

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
}  // namespace

ParticleLayer::ParticleLayer(EffectLayerSettings settings, unsigned seed)
    : settings_(std::move(settings)), random_(seed) {}

// The random generator is not seeded again, so a restarted layer carries on with new draws instead
// of repeating its last cycle.
void ParticleLayer::Start() {
    particles_.clear();
    running_ = true;
    finished_ = false;
    time_ = 0;
    pending_ = 0;
    nextBurst_ = 0;
    burstDone_ = false;
    delay_ = std::max(0.0f, settings_.delay.value.Draw(random_));
    // Zero or less means that the cycle has no time limit.
    duration_ = settings_.duration.value.Draw(random_);
    interval_ = settings_.interval.value.Draw(random_);
    travel_ = std::max(0.0f, settings_.travel.value.Draw(random_));
}

void ParticleLayer::Stop() {
    particles_.clear();
    running_ = false;
}

// Also true while the delay is still running, since a negative emitter time lies below any
// positive duration. A waiting layer therefore does not count as done.
bool ParticleLayer::IsEmitting() const {
    if (!running_ || finished_) return false;
    // A layer that only bursts once is through with emitting after its burst.
    const bool onlyOneBurst = interval_ <= 0 && settings_.rate.value.hi <= 0;
    if (onlyOneBurst && burstDone_) return false;
    return duration_ <= 0 || EmitterTime() < duration_;
}

void ParticleLayer::Advance(float seconds) {
    // Written as a negation so that a NaN is turned away as well.
    if (!running_ || !(seconds > 0)) return;
    if (seconds > kLongestReplay) {
        // A stall of 12 seconds skips 7 and plays the last 5 in steps.
        Skip(seconds - kLongestReplay);
        seconds = kLongestReplay;
    }
    while (seconds > 0) {
        const float step = std::min(seconds, kStep);
        Step(step);
        seconds -= step;
    }
}

// Lets time pass without emitting or moving anything: particles only age, and those past their
// life go.
void ParticleLayer::Skip(float seconds) {
    time_ += seconds;
    pending_ = 0;
    // A single burst that fell within the skipped time counts as done, so it does not come late.
    burstDone_ = burstDone_ || EmitterTime() > 0;
    // Passes over missed bursts but keeps their beat: with interval 2 and emitter time 7, the next
    // one is due at 8.
    if (interval_ > 0) {
        while (nextBurst_ < EmitterTime()) nextBurst_ += interval_;
    }
    for (Particle& p : particles_) p.age += seconds;
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleLayer::Step(float seconds) {
    // Emitting before moving gives new particles their first motion in the same step.
    if (EmitterTime() >= 0) Emit(seconds);
    time_ += seconds;

    // Gravity and drag are drawn once per step and shared by all the layer's particles.
    const TVec2 gravity = settings_.gravity.value.Draw(random_);
    const float drag = std::max(0.0f, settings_.drag.value.Draw(random_));
    // Held at zero so that strong drag stops a particle instead of reversing it: drag 40 over 1/30
    // s would give -0.33.
    const float keep = std::max(0.0f, 1 - drag * seconds);
    for (Particle& p : particles_) {
        p.velocity = (p.velocity + gravity * seconds) * keep;
        p.position = p.position + p.velocity * seconds;
        p.rotation += p.spin * seconds;
        p.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!IsEmitting() && EmitterTime() >= 0 && particles_.empty()) running_ = false;
}

void ParticleLayer::Emit(float seconds) {
    if (!IsEmitting()) return;
    const float now = EmitterTime();
    if (interval_ > 0) {
        // Each burst gathers around one point drawn from `position`.
        while (nextBurst_ <= now) {
            const TVec2 centre = EmitterPosition() + settings_.position.value.Draw(random_);
            const int count = static_cast<int>(std::lround(settings_.burst.value.Draw(random_)));
            // The burst's centre already includes the drawn position, so the particles add only
            // their ring offset.
            for (int i = 0; i < count; ++i) Spawn(centre, false);
            nextBurst_ += interval_;
        }
    } else if (!burstDone_) {
        // Without an interval there is one burst, in the first emitting step; the steady flow
        // below still runs.
        burstDone_ = true;
        const int count = static_cast<int>(std::lround(settings_.burst.value.Draw(random_)));
        for (int i = 0; i < count; ++i) Spawn(EmitterPosition(), true);
    }
    // Carries the fraction over between steps. A rate of 20 adds 0.67 per step of 1/30 s: the
    // first step emits nothing, the second reaches 1.33, emits one and keeps 0.33.
    pending_ += std::max(0.0f, settings_.rate.value.Draw(random_)) * seconds;
    while (pending_ >= 1) {
        pending_ -= 1;
        Spawn(EmitterPosition(), true);
    }
}

TVec2 ParticleLayer::EmitterPosition() const {
    // The emitter halts once its travel time is over: velocity (10, 0) with travel 3 leaves it at
    // (30, 0). Start keeps the travel time from being negative, which the clamp needs.
    const float moving = std::clamp(EmitterTime(), 0.0f, travel_);
    // The emitter moves at one steady velocity; its spread is not redrawn.
    return settings_.velocity.value.lo * moving;
}

void ParticleLayer::Spawn(const TVec2& centre, bool ownOffset) {
    const float cap = settings_.max.value.lo;
    // At the cap the new particle is dropped, not put off until there is room.
    if (static_cast<float>(particles_.size()) >= cap) return;

    Particle p;
    const float ringAngle = DrawUnit(random_) * 2 * std::numbers::pi_v<float>;
    const float ringRadius = settings_.radius.value.Draw(random_);
    TVec2 offset(std::cos(ringAngle) * ringRadius, std::sin(ringAngle) * ringRadius);
    if (ownOffset) offset = offset + settings_.position.value.Draw(random_);
    p.position = centre + offset;

    // The outward direction from the centre (the ring's when there is no offset).
    const bool hasOffset = offset.x != 0 || offset.y != 0;
    const float outward = hasOffset ? std::atan2(offset.y, offset.x) : ringAngle;
    float direction = radians(settings_.angle.value.Draw(random_));
    // For a radial layer the angle counts from the outward direction, so 0 flies away from the
    // centre and 180 towards it.
    if (settings_.radial) direction += outward;
    const float speed = settings_.speed.value.Draw(random_);
    const float swirl = settings_.swirl.value.Draw(random_);
    // Swirl acts at right angles to the outward direction, whatever the angle setting is.
    p.velocity = TVec2(std::cos(direction), std::sin(direction)) * speed +
                 TVec2(-std::sin(outward), std::cos(outward)) * swirl;

    // The floor keeps the drawer's division of age by life from dividing by zero.
    p.life = std::max(0.01f, settings_.life.value.Draw(random_));
    p.startSize = std::max(0.0f, settings_.size.value.Draw(random_));
    p.endSize = p.startSize * std::max(0.0f, settings_.growth.value.Draw(random_));
    p.rotation = DrawUnit(random_) * 360;
    p.spin = settings_.spin.value.Draw(random_);
    p.twinkle = settings_.twinkle.value.Draw(random_);
    p.phase = DrawUnit(random_) * 2 * std::numbers::pi_v<float>;
    particles_.push_back(p);
}
