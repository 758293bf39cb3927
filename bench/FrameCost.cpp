// Frame cost of a typical hidden-object screen: through the framework and as
// plain SDL with the same software renderer, then the ratio of the medians of
// CPU time. Two pairs: with the particles as 200 additive sprites at the same
// places (the two programs' pictures are checked to be the same), and with
// the framework's particle effect (about 200 particles) against plain SDL
// drawing 200 quads in one geometry call.
// It also counts the framework's texture uploads per frame once its frame is
// under way (none should come: every picture and text is uploaded once).
// With UMBRAVALE_BENCH_PICTURES=DIR both programs' compared frames are
// written there as PNG, to look at.
#include "BenchScene.h"
#include "FrameworkFrame.h"
#include "PlainSdlFrame.h"

#include "framework/core/DataPaths.h"
#include "framework/render/Display.h"
#include "framework/render/FontLibrary.h"
#include "framework/render/RenderDevice.h"

#include "BuildConfig.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
BenchScene* scene = nullptr;

template <class Frame, typename Frame::EParticles kParticles>
void BM_Frame(benchmark::State& state) {
    Frame frame(*scene, kParticles);
    int n = 0;
    for (auto _ : state) frame.Draw(n++);
}

BENCHMARK(BM_Frame<FrameworkFrame, FrameworkFrame::EParticles::kSprites>)
    ->Name("framework/particle_sprites")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame<PlainSdlFrame, PlainSdlFrame::EParticles::kSprites>)
    ->Name("plain_sdl/particle_sprites")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame<FrameworkFrame, FrameworkFrame::EParticles::kEffect>)
    ->Name("framework/particle_effect")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame<PlainSdlFrame, PlainSdlFrame::EParticles::kQuads>)
    ->Name("plain_sdl/particle_quads")->Unit(benchmark::kMillisecond);

// Keeps the median CPU time of each benchmark while printing as usual.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};
// Both programs must draw the same picture for the comparison to mean
// anything: the mean difference per colour channel stays small. A later frame
// is compared, one the framework draws partly from what it kept.
bool SameFrames(const BenchScene& made) {
    FrameworkFrame framework(made, FrameworkFrame::EParticles::kSprites);
    PlainSdlFrame plain(made, PlainSdlFrame::EParticles::kSprites);
    for (int frame = 0; frame < 4; ++frame) {
        framework.Draw(frame);
        plain.Draw(frame);
    }
    SDL_Surface* picture = plain.Surface();
    double difference = 0;
    for (int y = 0; y < 600; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < 800; ++x) {
            const auto ours = TDisplay::GetInstance()->GetPixel(x, y);
            const Uint32 theirs = row[x];
            difference += std::abs(ours[0] - static_cast<int>((theirs >> 16) & 0xff)) +
                          std::abs(ours[1] - static_cast<int>((theirs >> 8) & 0xff)) +
                          std::abs(ours[2] - static_cast<int>(theirs & 0xff));
        }
    }
    const double mean = difference / (800.0 * 600 * 3);
    if (const char* folder = std::getenv("UMBRAVALE_BENCH_PICTURES")) {
        const std::filesystem::path out(folder);
        TDisplay::GetInstance()->SaveScreenshot((out / "frame-framework.png").string());
        IMG_SavePNG(picture, (out / "frame-plain.png").string().c_str());
    }
    std::printf("mean difference between the two pictures: %.3f per channel\n", mean);
    if (mean > 2.0) {
        std::fprintf(stderr, "bench: the two programs draw different pictures\n");
        return false;
    }
    return true;
}

// Uploads per frame over 100 frames after the first two.
double UploadsPerFrame(const BenchScene& made, FrameworkFrame::EParticles particles) {
    FrameworkFrame frame(made, particles);
    frame.Draw(0);
    frame.Draw(1);
    const unsigned long before = RenderDevice::Uploads();
    for (int n = 2; n < 102; ++n) frame.Draw(n);
    return static_cast<double>(RenderDevice::Uploads() - before) / 100;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9", interleave = "--benchmark_enable_random_interleaving=true",
                aggregates = "--benchmark_report_aggregates_only=true";
    if (argc == 1) {
        args.push_back(repetitions.data());
        args.push_back(interleave.data());
        args.push_back(aggregates.data());
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    BenchScene made = MakeBenchScene();
    scene = &made;
    DataPaths::SetDataRoots({made.folder, UMBRAVALE_SOURCE_DATA_DIR});
    made.fontFile = FontLibrary::Face("HiddenObject/UI/Font/times.mvec").regular;
    if (!TDisplay::GetInstance()->Open(800, 600, false, true)) return 1;

    if (!SameFrames(made)) return 1;
    std::printf("particles alive in the effect: %zu\n",
                FrameworkFrame(made, FrameworkFrame::EParticles::kEffect).EffectParticles());
    std::printf("texture uploads per frame: %.2f with the particles as sprites, %.2f with the effect\n",
                UploadsPerFrame(made, FrameworkFrame::EParticles::kSprites),
                UploadsPerFrame(made, FrameworkFrame::EParticles::kEffect));

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    TDisplay::GetInstance()->Close();
    RemoveBenchScene(made);

    std::printf("\n");
    const std::pair<const char*, const char*> pairs[] = {{"particle_sprites", "particles as sprites"},
                                                         {"particle_effect", "particle effect"}};
    for (const auto& [suffix, what] : pairs) {
        const auto framework = reporter.medians.find(std::string("framework/") + suffix);
        const auto plain = reporter.medians.find(std::string("plain_sdl/") +
                                                 (std::string(suffix) == "particle_effect" ? "particle_quads" : suffix));
        if (framework == reporter.medians.end() || plain == reporter.medians.end() || !(plain->second > 0)) continue;
        std::printf("%-22s framework %.3f ms, plain SDL %.3f ms, ratio %.3f\n", what, framework->second, plain->second,
                    framework->second / plain->second);
    }
    return 0;
}
