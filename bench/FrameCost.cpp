// Frame cost of a typical hidden-object screen: through the framework and as
// plain SDL with the same software renderer, then the ratio of the medians.
// The particle effect is stood in for by 200 small additive sprites in both.
// With UMBRAVALE_BENCH_PICTURES=DIR both programs' first frames are written
// there as PNG, to look at.
#include "BenchScene.h"
#include "FrameworkFrame.h"
#include "PlainSdlFrame.h"

#include "framework/core/DataPaths.h"
#include "framework/render/Display.h"
#include "framework/render/FontLibrary.h"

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

void BM_FrameThroughFramework(benchmark::State& state) {
    FrameworkFrame frame(*scene);
    int n = 0;
    for (auto _ : state) frame.Draw(n++);
}

void BM_FramePlainSdl(benchmark::State& state) {
    PlainSdlFrame frame(*scene);
    int n = 0;
    for (auto _ : state) frame.Draw(n++);
}

BENCHMARK(BM_FrameThroughFramework)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramePlainSdl)->Unit(benchmark::kMillisecond);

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
// anything: the mean difference per colour channel stays small.
bool SameFrames(const BenchScene& made) {
    FrameworkFrame framework(made);
    PlainSdlFrame plain(made);
    framework.Draw(0);
    plain.Draw(0);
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

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    TDisplay::GetInstance()->Close();
    RemoveBenchScene(made);

    const auto framework = reporter.medians.find("BM_FrameThroughFramework");
    const auto plain = reporter.medians.find("BM_FramePlainSdl");
    if (framework != reporter.medians.end() && plain != reporter.medians.end() && plain->second > 0) {
        std::printf("\nframe through the framework: %.3f ms\nsame frame in plain SDL:     %.3f ms\nratio:                       %.3f\n",
                    framework->second, plain->second, framework->second / plain->second);
    }
    return 0;
}
