#include "screens/FrameSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class Pages : public FrameSequence {
public:
    explicit Pages(int count) {
        // The pictures do not exist: each keeps its place as an empty texture.
        testing::internal::CaptureStderr();
        Load("Story/none/", count);
        testing::internal::GetCapturedStderr();
    }
    void Draw() override {}
};

// One call on the sequence and what it must leave behind.
struct Step {
    const char* call;  // "next", "previous", or "update" with `ms`
    int ms;
    bool returns;
    int current, from, to, elapsed;
    bool idle, last, hasPrevious;
};

void run(int pages, const std::vector<Step>& steps) {
    Pages sequence(pages);
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + s.call);
        const std::string call = s.call;
        const bool returned = call == "next"       ? sequence.Next()
                              : call == "previous" ? sequence.Previous()
                                                   : sequence.Update(s.ms);
        EXPECT_EQ(returned, s.returns);
        EXPECT_EQ(sequence.GetCurrent(), s.current);
        EXPECT_EQ(sequence.GetFrom(), s.from);
        EXPECT_EQ(sequence.GetTo(), s.to);
        EXPECT_EQ(sequence.GetElapsed(), s.elapsed);
        EXPECT_EQ(sequence.IsIdle(), s.idle);
        EXPECT_EQ(sequence.IsLast(), s.last);
        EXPECT_EQ(sequence.HasPrevious(), s.hasPrevious);
    }
}
}  // namespace

TEST(FrameSequence, LoadsOnePicturePerPage) {
    EXPECT_EQ(Pages(3).GetCount(), 3);
    EXPECT_EQ(Pages(0).GetCount(), 0);
    EXPECT_EQ(Pages(-2).GetCount(), 0);
}

TEST(FrameSequence, PagesForwardToTheLastPage) {
    run(3, {
               // call       ms   ret    cur from to  el   idle   last   prev
               {"next", 0, false, 0, 0, 1, 0, false, false, true},
               {"update", 300, false, 0, 0, 1, 300, false, false, true},
               {"update", 200, false, 0, 0, 1, 500, false, false, true},  // 500 ms is not yet more than 500
               {"next", 0, false, 0, 0, 1, 500, false, false, true},      // no skipping ahead meanwhile
               {"update", 16, true, 1, 1, 2, 0, true, false, true},
               {"next", 0, false, 1, 1, 2, 0, false, true, true},  // the last page shows while it is wiped in
               {"update", 501, true, 2, 2, 3, 0, true, true, true},
               {"next", 0, true, 2, 2, 3, 0, false, true, true},  // next on the last page: the story ends
           });
}

TEST(FrameSequence, PagesBackAndReversesRunningTransitions) {
    run(3, {
               {"previous", 0, false, 0, 0, 1, 0, true, false, false},  // nothing before the first page
               {"next", 0, false, 0, 0, 1, 0, false, false, true},
               {"update", 501, true, 1, 1, 2, 0, true, false, true},
               // Back during the wipe from page 1 to 2: page 1 is wiped off over page 0
               // and the elapsed time is kept.
               {"next", 0, false, 1, 1, 2, 0, false, true, true},
               {"update", 200, false, 1, 1, 2, 200, false, true, true},
               {"previous", 0, false, 0, 1, 0, 200, false, false, true},
               {"update", 301, true, 0, 0, 1, 0, true, false, false},
               // Forward again during a backward wipe: it turns round.
               {"next", 0, false, 0, 0, 1, 0, false, false, true},
               {"update", 501, true, 1, 1, 2, 0, true, false, true},
               {"previous", 0, false, 0, 1, 0, 0, false, false, true},
               {"update", 100, false, 0, 1, 0, 100, false, false, true},
               {"next", 0, false, 0, 0, 1, 100, false, false, true},
               {"update", 401, true, 1, 1, 2, 0, true, false, true},
           });
}

TEST(FrameSequence, BackDuringTheFirstTurnTurnsItRound) {
    run(3, {
               {"next", 0, false, 0, 0, 1, 0, false, false, true},
               {"update", 200, false, 0, 0, 1, 200, false, false, true},
               // The second page is wiped off over the first again; it stays the first.
               {"previous", 0, false, 0, 1, 0, 200, false, false, true},
               {"update", 301, true, 0, 0, 1, 0, true, false, false},
               {"previous", 0, false, 0, 0, 1, 0, true, false, false},
           });
}

TEST(FrameSequence, ShortStories) {
    SCOPED_TRACE("one page: last at once, next ends it");
    run(1, {{"next", 0, true, 0, 0, 1, 0, false, true, true}});
    SCOPED_TRACE("two pages: the last-page state while the wipe runs, and back to the first");
    run(2, {
               {"next", 0, false, 0, 0, 1, 0, false, true, true},
               {"update", 501, true, 1, 1, 2, 0, true, true, true},
               {"previous", 0, false, 0, 1, 0, 0, false, true, true},
           });
    SCOPED_TRACE("no pages: never a last page");
    run(0, {
               {"next", 0, false, 0, 0, 1, 0, false, false, true},
               {"update", 501, true, 1, 1, 2, 0, true, false, true},
               {"next", 0, false, 1, 1, 2, 0, false, false, true},
           });
}
