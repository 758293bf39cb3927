#pragma once
// The model of one hidden-object scene: its background layers and objects
// from the level file, the ten objects the player must find and their found
// flags (restored from a saved game when one is resumed), the pictures
// loaded one per frame while the load screen shows, found animations, the
// win and object-found effects, and which object a click hits.
#include "gamekit/SceneObject.h"
#include "hiddenobject/Backgroundlayer.h"
#include "hiddenobject/LevelFile.h"
#include "hiddenobject/ObjectChoice.h"
#include "framework/audio/Sound.h"
#include "framework/core/Geometry.h"
#include "framework/core/Str.h"
#include "framework/fx/LuaParticleSystem.h"

#include <memory>
#include <vector>

class HiddenObjectLevel {
public:
    // Time after the tenth find at which the win sequence starts.
    static constexpr int kWinDelay = 2000;

    HiddenObjectLevel();
    ~HiddenObjectLevel();
    HiddenObjectLevel(const HiddenObjectLevel&) = delete;
    HiddenObjectLevel& operator=(const HiddenObjectLevel&) = delete;

    // Reads the level file of the current game-flow entry and chooses the
    // objects. Returns the number of objects (pictures to load).
    int LoadLevel();
    // Reads the given level file; LoadLevel with the flow's file.
    int LoadLevelFile(const str& path);
    // Draws ten listed objects and saves the choice; while a saved game is
    // resumed whose choice fits the level, only recounts its level score.
    void ChooseObjects();
    void RestoreChosenObjects();
    void SaveChosenObjects();
    // Back to shown the ten objects recorded in the saved game (a restart).
    void ResetChosenObjects();

    bool LoadNextObjectImage();
    // True on the one tick on which the win sequence starts.
    bool Tick(int ms);
    void Draw();
    bool TryFindObjectAt(const TPoint& point, int& points);
    void PickHintTarget();

    // False for a level that cannot be played (missing, or fewer than ten
    // objects that may be listed); nothing is listed then.
    bool IsPlayable() const { return playable_; }
    // A saved game's choice was taken over (not drawn afresh).
    bool IsResumed() const { return resumed_; }
    const str& GetPath() const { return path_; }

    std::vector<str> GetListedNames() const { return names_; }
    const str& GetLastFoundName() const { return lastFoundName_; }
    int GetLevelTime() const { return levelTime_; }
    const bool* GetFoundFlags() const { return found_; }
    const int* GetChosen() const { return chosen_; }
    const TVec3& GetHintPosition() const { return hintPosition_; }
    int GetHintRadius() const { return hintRadius_; }
    bool IsComplete() const { return complete_; }
    bool IsFoundAnimationRunning() const { return foundAnimationRunning_; }
    bool IsFoundAnimationFinished() const { return foundAnimationFinished_; }

    // Null until a level with music is read.
    const TSoundRef& GetMusic() const { return music_; }
    const std::vector<SceneObject>& GetObjects() const { return objects_; }
    // The index of the object a click at the point lands on (the topmost
    // whose picture is hit), or -1.
    int ObjectAt(const TPoint& point) const;
    // Whether objects[index] is one of the ten and not yet found.
    bool IsUnfoundListed(int index) const;

private:
    bool IsChosen(int index) const;
    // One of the ten, with its found flag set.
    bool IsFoundListed(int index) const;
    void MarkListed();
    // A resumed game's choice, when it fits the level.
    bool TakeSavedChoice();
    void DrawFreshChoice();

    std::vector<SceneObject> objects_;
    std::vector<bool> isCandidate_;
    std::vector<std::unique_ptr<Backgroundlayer>> layers_;
    TSoundRef music_;
    int levelTime_ = 0;
    str path_;
    int chosen_[kListedCount] = {};
    bool found_[kListedCount] = {};
    std::vector<str> names_;
    str lastFoundName_;
    TVec3 foundPosition_;
    TVec3 hintPosition_;
    int hintRadius_ = 0;
    bool complete_ = false;
    int completionTime_ = 0;
    bool winStarted_ = false;
    bool foundAnimationRunning_ = false;
    bool foundAnimationFinished_ = false;
    bool playable_ = false;
    bool resumed_ = false;
    TSoundRef levelEndSound_;
    TLuaParticleSystem winEffect_;
    TLuaParticleSystem foundEffect_;
};
