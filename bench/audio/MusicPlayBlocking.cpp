// How long the game's thread is held up when it starts a music track that
// has not been decoded yet: one of the game's 80 s tracks, fetched and played
// as a scene does (Get without preloading, then Play), on SDL's dummy audio
// driver. For comparison, the same track decoded and started on the calling
// thread, which is what Play did before long sounds had a decoding thread,
// and the time until the track is heard when Play comes right after Get.
// Needs the build's generated sounds (the `assets` target). Measure in an
// optimised build without sanitizers:
//   cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DUMBRAVALE_TESTS=OFF
//   cmake --build build/bench --target assets music_play_block && build/bench/bench/music_play_block
#include "framework/audio/MixerDevice.h"
#include "framework/audio/Sound.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/SoundSample.h"
#include "framework/core/DataPaths.h"

#include "BuildConfig.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {
const char* const kTrack = "HiddenObject/Audio/Music/level1.ogg";
std::filesystem::path trackPath;

// Get and Play, timed together: both run on the game's thread.
void BM_GetAndPlay(benchmark::State& state) {
    for (auto _ : state) {
        TSoundRef music = TSound::Get(kTrack, false, TSound::kMusicType);
        music->Play(true);
        state.PauseTiming();
        music.reset();
        TSoundManager::GetInstance()->WaitForDecodes();
        state.ResumeTiming();
    }
}

// From Get to the track sounding on a mixer channel.
void BM_UntilHeard(benchmark::State& state) {
    for (auto _ : state) {
        TSoundRef music = TSound::Get(kTrack, false, TSound::kMusicType);
        music->Play(true);
        TSoundManager::GetInstance()->WaitForDecodes();
        state.PauseTiming();
        music.reset();
        state.ResumeTiming();
    }
}

void BM_DecodeAndPlayOnTheCallingThread(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        auto sample = SoundSample::Load(trackPath, error);
        if (!sample) {
            state.SkipWithError(error.c_str());
            return;
        }
        const int channel = MixerDevice::Play(*sample, true, 1);
        state.PauseTiming();
        MixerDevice::Halt(channel);
        sample.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_GetAndPlay)->Name("music/get_and_play")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_UntilHeard)->Name("music/until_heard")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_DecodeAndPlayOnTheCallingThread)
    ->Name("music/decode_and_play_on_the_calling_thread")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::filesystem::path data(UMBRAVALE_GENERATED_DATA_DIR);
    trackPath = data / kTrack;
    if (!std::filesystem::exists(trackPath)) {
        std::fprintf(stderr, "bench: %s is missing; build the assets target first\n", trackPath.c_str());
        return 1;
    }
    DataPaths::SetDataRoots({data});
    if (!TSoundManager::GetInstance()->Open(true)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    TSoundManager::GetInstance()->Close();
    return 0;
}
