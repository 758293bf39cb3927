/*
 * Plays the menu's flash rule against a made-up clock and checks when layers appear, how long they
 * stay and that each opening repeats the same pattern. Each Tick gets the current time and answers
 * with the layer just shown and the layer just hidden, negative where there is none. The run
 * helper pairs these answers into a list of flashes that the tests measure.
 */
#include "screens/MenuFlash.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {
// A hiddenAt of 0 marks a flash still showing; the clock starts at 3000, so 0 is never a real
// time.
struct Flash {
    unsigned shownAt;
    unsigned hiddenAt;
    int layer;
};

// Runs the flash rule for `duration` ms of the menu's clock (which starts at
// 3000) in ticks of `step` ms and collects the flashes.
std::vector<Flash> run(MenuFlash& flash, unsigned step, unsigned duration) {
    std::vector<Flash> flashes;
    for (unsigned now = 3000; now <= 3000 + duration; now += step) {
        const MenuFlash::Change change = flash.Tick(now);
        if (change.shown >= 0) flashes.push_back({now, 0, change.shown});
        if (change.hidden >= 0) {
            EXPECT_FALSE(flashes.empty());
            // Only one layer flashes at a time, so the one hidden must be the one shown last.
            EXPECT_EQ(change.hidden, flashes.back().layer);
            flashes.back().hiddenAt = now;
        }
    }
    return flashes;
}
}  // namespace

TEST(MenuFlash, FirstFlashComesOnTheFirstTickPastThreeSeconds) {
    // The coarse step shows the strict limit: with 1000 ms ticks, 3000 accumulated is not enough
    // and the flash comes at 4000, the last tick of this run.
    for (unsigned step : {16u, 10u, 33u, 1000u}) {
        MenuFlash flash;
        const std::vector<Flash> flashes = run(flash, step, 4000);
        ASSERT_FALSE(flashes.empty()) << "step " << step;
        // The first tick only sets the reference point; a flash needs more
        // than 3000 ms accumulated after it.
        const unsigned accumulated = flashes[0].shownAt - 3000;
        EXPECT_GT(accumulated, 3000u) << "step " << step;
        EXPECT_LE(accumulated, 3000u + step) << "step " << step;
    }
}

TEST(MenuFlash, FlashesLastAQuarterSecondAndPauseTwoToFourSeconds) {
    const unsigned step = 16;
    MenuFlash flash;
    const std::vector<Flash> flashes = run(flash, step, 10 * 60 * 1000);
    // A flash and its pause take under 4.3 seconds together, so ten minutes hold about 140 of
    // them.
    ASSERT_GT(flashes.size(), 100u);
    std::set<int> layers;
    for (std::size_t i = 0; i < flashes.size(); ++i) {
        const Flash& f = flashes[i];
        layers.insert(f.layer);
        if (f.hiddenAt == 0) continue;  // still showing at the end of the run
        EXPECT_GE(f.hiddenAt - f.shownAt, 250u);
        // Changes happen only on ticks, so a time can overrun by up to one step: 250 ms becomes
        // 256 with ticks of 16.
        EXPECT_LT(f.hiddenAt - f.shownAt, 250u + step);
        if (i + 1 < flashes.size()) {
            const unsigned pause = flashes[i + 1].shownAt - f.hiddenAt;
            EXPECT_GT(pause, 2000u);
            EXPECT_LE(pause, 3999u + step);
        }
    }
    EXPECT_EQ(layers, (std::set<int>{0, 1, 2, 3}));
}

TEST(MenuFlash, EveryOpeningFlashesAlike) {
    MenuFlash first;
    const std::vector<Flash> a = run(first, 16, 60000);
    // The next run starts its clock at 3000 again, earlier than the 63000 where this one ended, so
    // the restart must forget the old reference time.
    first.Restart();
    const std::vector<Flash> again = run(first, 16, 60000);
    MenuFlash second;
    const std::vector<Flash> b = run(second, 16, 60000);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_EQ(a.size(), again.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].layer, b[i].layer);
        EXPECT_EQ(a[i].shownAt, b[i].shownAt);
        EXPECT_EQ(a[i].shownAt, again[i].shownAt);
    }
}
