/*
 * Answers a test driver's questions about the running scene by reading it through one shared
 * pointer, set when a scene registers and cleared when that scene unregisters. The list query
 * searches each unfound object's picture for a pixel where a click would reach it, the miss query
 * searches the screen for a pixel with nothing under it, and the state query gathers values from
 * the scene, the saved game, the score and the fader into one table. The queries change nothing in
 * the scene.
 */
#include "hiddenobject/SceneQueries.h"

#include "hiddenobject/HiddenObjectGame.h"
#include "framework/platform/Platform.h"
#include "progress/GameProgress.h"
#include "progress/ScoreManager.h"
#include "progress/ScreenFader.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// Not owned here. A scene has to unregister before it is destroyed, or the queries would read a
// dead window.
HiddenObjectGame* current = nullptr;

// Pixels between tested points, each way: 2 tests about a quarter of a picture's pixels, which
// keeps the sort and the hit tests short.
constexpr int kScanStep = 2;

// A point of the object's picture where a click reaches it: on an opaque
// pixel not covered by a later object, off the panel, the hint button and
// the scene's buttons. Points near the picture's centre come first.
std::optional<TPoint> clickablePoint(HiddenObjectGame& scene, int index) {
    const HiddenObjectLevel& level = scene.GetLevel();
    const SceneObject& object = level.GetObjects()[static_cast<std::size_t>(index)];
    // An object without a sprite has no picture to click.
    if (!object.GetSprite()) return std::nullopt;
    const TRect rect = object.GetSprite()->GetRect(object.GetTransform(), -1);
    const TVec2 centre = object.GetPosition();
    std::vector<TPoint> points;
    // The picture may reach past the screen, so the scan is cut to 800 by 600; a picture wholly
    // outside leaves no points and the result is empty.
    for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, 600); y += kScanStep) {
        for (int x = std::max(rect.left, 0); x < std::min(rect.right, 800); x += kScanStep) points.emplace_back(x, y);
    }
    const auto distance = [&centre](const TPoint& p) {
        return std::hypot(p.x - centre.x, p.y - centre.y);
    };
    // Stable, so points equally far from the centre keep their scan order, top row first and then
    // from the left, and the same scene gives the same point each time.
    std::stable_sort(points.begin(), points.end(),
                     [&distance](const TPoint& a, const TPoint& b) { return distance(a) < distance(b); });
    // ObjectAt must name this very object, so a pixel where another one answers the click is
    // refused even inside the picture.
    const auto finds = [&](const TPoint& p) { return level.ObjectAt(p) == index && scene.IsOpenPlayPoint(p); };
    // Best a point whose neighbours find the object too, so a pointer that
    // comes within a pixel of it (the keys' and the pad's) still finds it.
    const auto findsAround = [&](const TPoint& p) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (!finds(TPoint(p.x + dx, p.y + dy))) return false;
            }
        }
        return true;
    };
    // The points are sorted, so the first match is the nearest. This pass runs to its end before
    // the next begins: a point far from the centre with all nine pixels good wins over a nearer
    // one with a bad neighbour.
    for (const TPoint& p : points) {
        if (findsAround(p)) return p;
    }
    // Reached by objects showing only a sliver, such as a strip two pixels wide, where no point
    // has good neighbours on both sides.
    for (const TPoint& p : points) {
        if (finds(p)) return p;
    }
    return std::nullopt;
}

TDriverValue listed() {
    TDriverValue::List result;
    // Without a scene, or before it is playable, the answer is an empty list and not an empty
    // value, so a driver can loop over it either way.
    if (!current) return TDriverValue(result);
    const HiddenObjectLevel& level = current->GetLevel();
    if (!level.IsPlayable()) return TDriverValue(result);
    for (int i = 0; i < kListedCount; ++i) {
        // The chosen array maps a list slot to an index into the level's objects; the tests below
        // take that index, not the slot.
        const int index = level.GetChosen()[i];
        if (!level.IsUnfoundListed(index)) continue;
        const std::optional<TPoint> point = clickablePoint(*current, index);
        // An unfound object that no click can reach just now is left out, so the list can be
        // shorter than the number still to find.
        if (!point) continue;
        result.push_back(TDriverValue::MakeTable({
            {"name", TDriverValue(level.GetObjects()[static_cast<std::size_t>(index)].GetName().std())},
            {"x", TDriverValue(point->x)},
            {"y", TDriverValue(point->y)},
        }));
    }
    return TDriverValue(result);
}

// A point of the picture where a click finds nothing: no object there, off
// the panel and the buttons.
TDriverValue missPoint() {
    if (!current) return TDriverValue();
    // Tests a grid of 10 pixels, row by row, from (20, 20) to (770, 490) and gives the first point
    // that fits, so the answer tends to lie near the top left.
    for (int y = 20; y < 500; y += 10) {
        for (int x = 20; x < 780; x += 10) {
            const TPoint p(x, y);
            if (current->GetLevel().ObjectAt(p) < 0 && current->IsOpenPlayPoint(p)) {
                return TDriverValue::MakeTable({{"x", TDriverValue(x)}, {"y", TDriverValue(y)}});
            }
        }
    }
    return TDriverValue();
}

// The order of the tests decides the answer, since several can hold at once: a finished level
// whose card is running is "results", and "complete" is told only while the card is not running.
// The load screen comes first and hides all later phases.
std::string phaseOf(const HiddenObjectGame& scene) {
    const LoadScreen& load = scene.GetLoadScreen();
    if (!load.IsHidden()) {
        if (!load.IsComplete()) return "loading";
        // Loading is done but the load screen still stands: a counter at 0 is reported as waiting,
        // and any other value means the start is under way.
        return scene.GetStartCounter() == 0 ? "waiting" : "starting";
    }
    if (scene.GetResults().IsRunning()) return "results";
    if (scene.GetLevel().IsComplete()) return "complete";
    return "playing";
}

TDriverValue::List textsOf(const std::vector<NameEntry>& entries) {
    TDriverValue::List texts;
    for (const NameEntry& entry : entries) texts.push_back(TDriverValue(entry.text.std()));
    return texts;
}

// The results card's rows as it shows them: {label, value}.
TDriverValue::List cardRows(const LevelStatsPanel& card) {
    TDriverValue::List rows;
    for (const LevelStatsPanel::Row& row : card.GetRows()) {
        rows.push_back(TDriverValue::MakeTable({{"label", TDriverValue(row.label.std())},
                                                {"value", TDriverValue(row.value.std())}}));
    }
    return rows;
}

// Builds the whole table afresh for each query, so a driver compares two moments by asking twice.
// Without a scene it is an empty value, unlike the empty list of the list query.
TDriverValue sceneState() {
    if (!current) return TDriverValue();
    const HiddenObjectLevel& level = current->GetLevel();
    const GameProgress* progress = GameProgress::Instance();
    int found = 0;
    TDriverValue::List chosen;
    for (int i = 0; i < kListedCount; ++i) {
        // Found flags go by list slot, like the chosen array, and not by object index.
        found += level.GetFoundFlags()[i] ? 1 : 0;
        // Before the level is playable each slot reads -1, so the list keeps its length of
        // kListedCount.
        chosen.push_back(TDriverValue(level.IsPlayable() ? level.GetChosen()[i] : -1));
    }
    const LoadScreen& load = current->GetLoadScreen();
    return TDriverValue::MakeTable({
        {"phase", TDriverValue(phaseOf(*current))},
        {"playable", TDriverValue(level.IsPlayable())},
        {"resumed", TDriverValue(level.IsResumed())},
        {"level", TDriverValue(level.GetPath().std())},
        {"load_step", TDriverValue(load.GetStep())},
        {"load_steps", TDriverValue(load.GetStepCount())},
        {"intro_picture", TDriverValue(load.UsesIntroPicture())},
        {"found", TDriverValue(found)},
        {"chosen", TDriverValue(chosen)},
        {"names", TDriverValue(textsOf(current->GetPanel().GetEntries()))},
        {"found_names", TDriverValue(textsOf(current->GetPanel().GetFoundEntries()))},
        {"clock", TDriverValue(current->GetClock().GetText().std())},
        {"elapsed", TDriverValue(current->GetClock().GetElapsed())},
        {"shown", TDriverValue(current->GetClock().GetShown())},
        {"clock_paused", TDriverValue(current->GetClock().IsPaused())},
        {"level_time", TDriverValue(level.GetLevelTime())},
        {"hint_active", TDriverValue(current->IsHintActive())},
        {"penalty_active", TDriverValue(current->IsPenaltyActive())},
        {"banner", TDriverValue(current->IsBannerShown())},
        {"overlay", TDriverValue(current->IsOverlayActive())},
        {"results", TDriverValue(current->GetResults().IsRunning())},
        {"results_zoomed", TDriverValue(current->GetResults().IsZoomed())},
        {"time_taken", TDriverValue(current->GetResults().timeTaken)},
        {"card", TDriverValue(cardRows(current->GetResults()))},
        {"complete", TDriverValue(level.IsComplete())},
        {"pause_latch", TDriverValue(current->IsPauseLatched())},
        {"fader", TDriverValue(ScreenFader::Instance()->GetState())},
        {"snapshot", TDriverValue(ScoreManager::Instance()->GetScoreSnapshot())},
        {"level_score", TDriverValue(progress->GetLevelScore())},
        {"quick_bonus", TDriverValue(progress->GetQuickBonus())},
        {"time_bonus", TDriverValue(progress->GetTimeBonus())},
        {"penalty", TDriverValue(progress->GetPenalty())},
        {"hints_used", TDriverValue(progress->GetHintsUsed())},
        {"pointer", TDriverValue::MakeTable({{"x", TDriverValue(current->GetPointer().x)},
                                             {"y", TDriverValue(current->GetPointer().y)}})},
        {"pointer_shown", TDriverValue(current->IsPointerShown())},
    });
}
}  // namespace

// The handlers capture no scene and read the shared pointer when they are asked, so after a new
// scene registers they answer for that one.
void RegisterSceneQueries(HiddenObjectGame* scene) {
    current = scene;
    TPlatform::RegisterDriverQuery("listed", [](const std::vector<TDriverValue>&) { return listed(); });
    TPlatform::RegisterDriverQuery("scene_state", [](const std::vector<TDriverValue>&) { return sceneState(); });
    TPlatform::RegisterDriverQuery("miss_point", [](const std::vector<TDriverValue>&) { return missPoint(); });
}

void UnregisterSceneQueries(HiddenObjectGame* scene) {
    // A new scene may register before the old one is gone; without this test the old one's late
    // call would silence the queries of the new.
    if (current != scene) return;
    current = nullptr;
    TPlatform::UnregisterDriverQuery("listed");
    TPlatform::UnregisterDriverQuery("scene_state");
    TPlatform::UnregisterDriverQuery("miss_point");
}
