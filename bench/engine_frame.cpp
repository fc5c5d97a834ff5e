// Frame cost of a busy scene: 1000 sprites, each moving, turning and
// fading through actions. "update" is the game-thread step alone (what
// headless runs pay); "render" adds the scene walk and a software render
// of the 720 x 1280 frame (an upper bound for the window, which draws on
// the GPU where it has one). Peak memory is reported as a counter.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/OffscreenRenderer.h"

namespace {

using namespace engine;

constexpr int kSprites = 1000;
constexpr float kDelta = 1.f / 60.f;

// A 48 x 48 picture with a transparent border, so blending does real work.
std::string writeBallPicture() {
    const auto dir = std::filesystem::temp_directory_path() / "plimbo_bench_engine_frame";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "ball.png").string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    const SDL_Rect inner{6, 6, 36, 36};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 240, 200, 60, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

void buildScene() {
    static const std::string picture = writeBallPicture();
    Ptr<Scene> scene = Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        Ptr<Sprite> s = Sprite::create(picture);
        s->setPosition({static_cast<float>(40 + (i * 37) % 640), static_cast<float>(40 + (i * 53) % 1200)});
        s->setColor({static_cast<uint8_t>(100 + i % 155), 200, static_cast<uint8_t>(255 - i % 155)});
        Ptr<MoveBy> move = MoveBy::create(0.5f + 0.001f * static_cast<float>(i), {60, -40});
        s->runAction(RepeatForever::create(Sequence::create(move, move->reverse())));
        s->runAction(RepeatForever::create(RotateBy::create(2.f, 360.f)));
        s->runAction(RepeatForever::create(Sequence::create(FadeTo::create(0.7f, 90), FadeTo::create(0.7f, 255))));
        scene->addChild(s, i % 7);
    }
    Director::getInstance().runWithScene(scene);
}

void reportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

void BM_FrameUpdateOnly(benchmark::State& state) {
    HeadlessApp headless({720, 1280});
    buildScene();
    for (auto _ : state) Director::getInstance().mainLoopStep(kDelta);
    reportPeakMemory(state);
    Director::getInstance().reset();
}
BENCHMARK(BM_FrameUpdateOnly)->Unit(benchmark::kMicrosecond);

void BM_FrameCollectDrawList(benchmark::State& state) {
    HeadlessApp headless({720, 1280});
    buildScene();
    DrawList list;
    for (auto _ : state) {
        Director::getInstance().mainLoopStep(kDelta);
        Director::getInstance().collectDrawList(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    reportPeakMemory(state);
    Director::getInstance().reset();
}
BENCHMARK(BM_FrameCollectDrawList)->Unit(benchmark::kMicrosecond);

void BM_FrameRenderedOffscreen(benchmark::State& state) {
    HeadlessApp headless({720, 1280});
    buildScene();
    OffscreenRenderer image(720, 1280);
    if (!image.isValid()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (auto _ : state) {
        Director::getInstance().mainLoopStep(kDelta);
        image.renderDirector(Director::getInstance());
    }
    reportPeakMemory(state);
    Director::getInstance().reset();
}
BENCHMARK(BM_FrameRenderedOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
