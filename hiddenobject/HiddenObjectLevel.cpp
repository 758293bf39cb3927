/*
 * Builds a scene from a level file, decides which objects are to be found, and carries finds,
 * hints and the win through to the end. Loading fills the objects and makes the choice;
 * RestoreChosenObjects then fills the name list, LoadNextObjectImage brings in the pictures, and
 * Tick and Draw run the scene. The state at its centre is a pair of arrays, chosen_ and found_,
 * matched by position, with chosen_ holding indices into objects_. GameProgress keeps the saved
 * copy of both, written at a fresh draw and at each find.
 */
#include "hiddenobject/HiddenObjectLevel.h"

#include "framework/core/Warning.h"
#include "hiddenobject/BackGroundParallax.h"
#include "gamekit/PlaySeed.h"
#include "framework/core/Random.h"
#include "framework/data/StringTable.h"
#include "framework/render/Texture.h"
#include "progress/GameFlowController.h"
#include "progress/GameProgress.h"

#include <algorithm>
#include <random>

// Both effects are loaded in advance but switched off through a script variable. Tick updates them
// all the time, so showing one later only means setting its variable.
HiddenObjectLevel::HiddenObjectLevel()
    : levelEndSound_(TSound::Get("HiddenObject/Audio/Sfx/levelend.ogg", true, TSound::kEffectsType)),
      winEffect_(nullptr),
      foundEffect_(nullptr) {
    winEffect_.Load("ParticleEffectsLibrary/win.lua");
    winEffect_.GetScript()->DoLuaString("globalDraw  = false;", -1, 0);
    foundEffect_.Load("ParticleEffectsLibrary/objFound.lua");
    foundEffect_.GetScript()->DoLuaString("display = false;", -1, 0);
}

// Pictures decoded ahead and not taken (a scene left while loading) go with it.
HiddenObjectLevel::~HiddenObjectLevel() {
    // An object whose picture was taken has no deferred file name left, so only the outstanding
    // ones are cancelled.
    for (const SceneObject& object : objects_) {
        if (!object.GetDeferredFile().empty()) TTexture::CancelPrefetch(object.GetDeferredFile());
    }
}

int HiddenObjectLevel::LoadLevel() { return LoadLevelFile(GameFlowController::Instance()->GetCurrentInformation()); }

int HiddenObjectLevel::LoadLevelFile(const str& path) {
    path_ = path;
    const LevelFile file = ReadLevelFile(path);
    const int candidates = file.CountCandidates();
    // The list needs kListedCount different candidates. With fewer, nothing is built and 0 is
    // returned; objects_ stays empty, which is why other methods test playable_ before they index
    // it.
    if (!file.read || candidates < kListedCount) {
        if (file.read) {
            Warn(str::format("level file \"%s\": %d objects with IsHiddenObject \"True\", %d needed; the scene is skipped",
                             path.c_str(), candidates, kListedCount));
        } else {
            Warn("level file \"" + path + "\" cannot be read; the scene is skipped");
        }
        playable_ = false;
        return 0;
    }
    // Set before ChooseObjects is called below, which does nothing while it is false.
    playable_ = true;
    if (file.levelTime <= 0) {
        Warn("level file \"" + path + "\": no LevelTime above 0; a timed scene is lost at once");
    }

    if (!file.music.empty()) music_ = TSound::Get(file.music, false, TSound::kMusicType);
    // Decoded on picture threads while the layers are made and the load
    // screen takes one object a frame, in the order they are taken.
    for (const LevelLayerEntry& entry : file.layers) TTexture::Prefetch(entry.texture);
    for (const LevelObjectEntry& entry : file.objects) TTexture::Prefetch(entry.file);
    for (const LevelLayerEntry& entry : file.layers) {
        std::unique_ptr<Backgroundlayer> layer;
        // Speed 0 means a plain layer that stands still; another value, negative too, makes a
        // scrolling one.
        if (entry.parallaxSpeed == 0) {
            layer = std::make_unique<Backgroundlayer>();
        } else {
            auto scrolling = std::make_unique<BackGroundParallax>();
            scrolling->SetSpeed(entry.parallaxSpeed);
            layer = std::move(scrolling);
        }
        layer->Load(entry.texture);
        layers_.push_back(std::move(layer));
    }
    levelTime_ = file.levelTime;

    const TStringTable* strings = TStringTable::GetInstance();
    for (const LevelObjectEntry& entry : file.objects) {
        SceneObject object;
        // A candidate's name is looked up in the string table because the player reads it in the
        // list; other objects keep the raw key.
        object.SetName(entry.candidate ? strings->GetString(entry.object, "", "", "", "", "") : entry.object);
        object.SetPosition(entry.x, entry.y);
        object.SetDeferredFile(entry.file);
        object.SetPoints(entry.pointScore);
        objects_.push_back(object);
        // Kept in step with objects_: entry k tells whether object k may be listed.
        isCandidate_.push_back(entry.candidate);
    }
    ChooseObjects();
    return static_cast<int>(objects_.size());
}

// Only checks the saved choice and recounts its score. The arrays chosen_ and found_ are not
// touched; RestoreChosenObjects fills them when resumed_ is true.
bool HiddenObjectLevel::TakeSavedChoice() {
    int indices[kListedCount];
    bool flags[kListedCount];
    GameProgress* progress = GameProgress::Instance();
    progress->GetSceneObjects(indices, flags);
    if (!ChoiceFitsLevel(indices, isCandidate_)) {
        Warn("saved game: its scene objects do not belong to \"" + path_ + "\"; choosing them afresh");
        return false;
    }
    int sum = 0;
    for (int i = 0; i < kListedCount; ++i) {
        if (flags[i]) sum += objects_[static_cast<std::size_t>(indices[i])].GetPoints();
    }
    // The score is raised, never lowered: finds worth 300 lift a saved 250 to 300, while a saved
    // 400 stays.
    if (progress->GetLevelScore() < sum) progress->SetLevelScore(sum);
    return true;
}

void HiddenObjectLevel::DrawFreshChoice() {
    std::vector<int> candidates;
    for (std::size_t k = 0; k < isCandidate_.size(); ++k) {
        if (isCandidate_[k]) candidates.push_back(static_cast<int>(k));
    }
    std::mt19937 engine(PlaySeedSeconds());
    const auto positions = DrawListedPositions(static_cast<int>(candidates.size()),
                                               [&engine] { return static_cast<unsigned>(engine()); });
    // A drawn position counts within the candidates, not within objects_. If the candidates begin
    // 0, 2, 5, position 2 lists object 5.
    for (int i = 0; i < kListedCount; ++i) chosen_[i] = candidates[static_cast<std::size_t>(positions[i])];
    // Needs the complete chosen_, since each object's mark comes from searching it.
    MarkListed();
    std::fill(std::begin(found_), std::end(found_), false);
    GameProgress::Instance()->SetSceneObjects(chosen_, found_);
    GameProgress::Instance()->Save();
}

void HiddenObjectLevel::ChooseObjects() {
    if (!playable_) return;
    // The saved choice is looked at only when the game was loaded; if it does not fit, a fresh one
    // is drawn and saved over it.
    resumed_ = GameProgress::Instance()->WasLoaded() && TakeSavedChoice();
    if (!resumed_) DrawFreshChoice();
}

void HiddenObjectLevel::RestoreChosenObjects() {
    if (!playable_) return;
    if (resumed_) {
        GameProgress::Instance()->GetSceneObjects(chosen_, found_);
        MarkListed();
    }
    for (int i = 0; i < kListedCount; ++i) {
        SceneObject& object = objects_[static_cast<std::size_t>(chosen_[i])];
        // Objects found before the game was saved are put straight into the gone state, without a
        // found animation.
        if (found_[i]) object.SetState(SceneObject::kGone);
        if (resumed_ || !found_[i]) names_.push_back(object.GetName());
    }
}

void HiddenObjectLevel::SaveChosenObjects() {
    if (!playable_) return;
    GameProgress::Instance()->SetSceneObjects(chosen_, found_);
    GameProgress::Instance()->Save();
}

void HiddenObjectLevel::ResetChosenObjects() {
    int indices[kListedCount];
    bool flags[kListedCount];
    GameProgress::Instance()->GetSceneObjects(indices, flags);
    for (int index : indices) {
        // The indices come from the saved game and may belong to another level, so those out of
        // range are passed over.
        if (index >= 0 && index < static_cast<int>(objects_.size())) objects_[static_cast<std::size_t>(index)].Reset();
    }
}

bool HiddenObjectLevel::IsChosen(int index) const {
    // Without this test object 0 would seem chosen in a level that was refused, because chosen_
    // starts as all zeros.
    if (!playable_) return false;
    return std::find(std::begin(chosen_), std::end(chosen_), index) != std::end(chosen_);
}

bool HiddenObjectLevel::IsFoundListed(int index) const {
    if (!playable_) return false;
    for (int i = 0; i < kListedCount; ++i) {
        if (chosen_[i] == index && found_[i]) return true;
    }
    return false;
}

// The index must be valid for objects_; it is not checked. The playable_ test comes first because
// a refused level has no objects to index.
bool HiddenObjectLevel::IsUnfoundListed(int index) const {
    if (!playable_ || objects_[static_cast<std::size_t>(index)].IsGone()) return false;
    for (int i = 0; i < kListedCount; ++i) {
        if (chosen_[i] == index && !found_[i]) return true;
    }
    return false;
}

void HiddenObjectLevel::MarkListed() {
    for (std::size_t k = 0; k < objects_.size(); ++k) objects_[k].SetListed(IsChosen(static_cast<int>(k)));
}

// Takes the first object that still has a deferred file name and stops, so each call costs one
// picture. False means none were left.
bool HiddenObjectLevel::LoadNextObjectImage() {
    for (std::size_t k = 0; k < objects_.size(); ++k) {
        if (objects_[k].GetDeferredFile().empty()) continue;
        objects_[k].LoadDeferred();
        // The music starts with the picture of the last object: with 40 objects, when k is 39.
        if (k + 1 == objects_.size() && music_) music_->Play(true);
        return true;
    }
    return false;
}

// Layers and effects move even in a level that cannot be played; the listed objects and the win
// count need a playable one.
bool HiddenObjectLevel::Tick(int ms) {
    winEffect_.Update(static_cast<unsigned>(ms));
    foundEffect_.Update(static_cast<unsigned>(ms));
    for (auto& layer : layers_) layer->Update(ms);
    if (!playable_) return false;

    for (int i = 0; i < kListedCount; ++i) {
        SceneObject& object = objects_[static_cast<std::size_t>(chosen_[i])];
        object.TickGlow(ms);
        // Other objects are skipped, so the two flags keep their last values until the next find
        // is animated.
        if (object.GetState() != SceneObject::kFoundAnimation) continue;
        const bool ended = object.TickFound(ms);
        foundAnimationFinished_ = ended;
        foundAnimationRunning_ = !ended;
    }

    if (!std::all_of(std::begin(found_), std::end(found_), [](bool f) { return f; })) return false;
    complete_ = true;
    completionTime_ += ms;
    // The sum must pass kWinDelay, not just reach it: at 16 ms a tick, 125 ticks make 2000 and the
    // 126th starts the win. winStarted_ keeps later ticks from starting it again.
    if (completionTime_ > kWinDelay && !winStarted_) {
        levelEndSound_->Play(false);
        winEffect_.GetScript()->DoLuaString("globalDraw  = true;", -1, 0);
        winStarted_ = true;
        return true;
    }
    return false;
}

void HiddenObjectLevel::Draw() {
    for (auto& layer : layers_) layer->Draw();
    for (std::size_t k = 0; k < objects_.size(); ++k) {
        SceneObject& object = objects_[k];
        if (object.IsGone() && IsFoundListed(static_cast<int>(k))) continue;
        object.Draw();
    }
    // Animating objects are drawn a second time, so that they pass over objects that come later in
    // the list.
    for (SceneObject& object : objects_) {
        if (object.IsAnimating()) object.Draw();
    }
    foundEffect_.Draw(foundPosition_);
    winEffect_.Draw(TVec3(430, 300, 0));
}

int HiddenObjectLevel::ObjectAt(const TPoint& point) const {
    // Runs against the drawing order, since later objects are drawn on top. The index is signed so
    // that the loop can end below 0.
    for (int k = static_cast<int>(objects_.size()) - 1; k >= 0; --k) {
        if (objects_[static_cast<std::size_t>(k)].HitTest(point)) return k;
    }
    return -1;
}

bool HiddenObjectLevel::TryFindObjectAt(const TPoint& point, int& points) {
    const int k = ObjectAt(point);
    if (k < 0) return false;
    SceneObject& object = objects_[static_cast<std::size_t>(k)];
    // Only the topmost object counts: an unlisted one lying over a listed one blocks the click.
    if (!object.IsListed()) return false;
    for (int i = 0; i < kListedCount; ++i) {
        if (chosen_[i] == k) found_[i] = true;
    }

    const TVec2 position = object.GetPosition();
    foundPosition_ = TVec3(position.x, position.y, 0);
    const TRect rect = object.GetSprite()->GetRect(object.GetTransform(), -1);
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    TScript* effect = foundEffect_.GetScript();
    effect->DoLuaString("display = true;", -1, 0);
    // Spreads the effect over the object's size, centred on it. A picture 81 by 40 gives -40 to 40
    // across and -20 to 20 down, as the halves lose their fraction.
    effect->DoLuaString(str::format("pPosition:Init( fRange(Vec2(%d,%d),Vec2(%d,%d)));", -w / 2, -h / 2, w / 2, h / 2),
                        -1, 0);

    names_.erase(std::remove(names_.begin(), names_.end(), object.GetName()), names_.end());
    lastFoundName_ = object.GetName();
    // Saved before the caller adds the points. A game resumed from this save has the find without
    // its points, which the recount in TakeSavedChoice makes good.
    SaveChosenObjects();
    object.MarkFound();
    points = object.GetPoints();
    return true;
}

void HiddenObjectLevel::PickHintTarget() {
    std::vector<int> candidates;
    for (int i = 0; i < kListedCount; ++i) {
        // Stores the position in the list, not the object's index, so the target below is reached
        // through chosen_.
        if (!found_[i]) candidates.push_back(i);
    }
    // In a level that cannot be played all found flags are false and the candidates look full, so
    // playable_ has to be tested as well.
    if (!playable_ || candidates.empty()) return;
    TRandom random;
    random.Seed(PlaySeedSeconds());
    const int count = static_cast<int>(candidates.size());
    // The limit keeps j in range: with 4 candidates, 0.99 gives 3, and a draw of 1.0 would give 4
    // and is brought back to 3.
    const int j = std::min(static_cast<int>(random.RandDouble() * count), count - 1);
    SceneObject& target = objects_[static_cast<std::size_t>(chosen_[candidates[static_cast<std::size_t>(j)]])];
    target.StartGlow();
    const TRect rect = target.GetSprite()->GetRect(target.GetTransform(), -1);
    // Half the longer side, so the circle spans the object lengthwise: 80 by 50 gives 40.
    hintRadius_ = std::max(rect.right - rect.left, rect.bottom - rect.top) / 2;
    const TVec2 position = target.GetPosition();
    hintPosition_ = TVec3(position.x, position.y, 0);
}
