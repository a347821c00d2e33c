// Saving settings.ini, which a match does in every frame. An unchanged save is compared with building
// the text alone (work any save does); a changed save with the plain truncate-and-write it replaces,
// which is not crash-safe. Run with --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/TTarnIni.h"

namespace {

// The game's settings: four sections, fifteen keys.
std::shared_ptr<TTarnIni> GameSettings(const std::string& path) {
    auto ini = TTarnIni::Create(path);
    ini->SetSectionValue("video", "resolution", "800x600");
    ini->SetSectionValue("video", "fullscreen", "false");
    ini->SetSectionValue("views", "default", "ortho_view");
    // The three arrays run in parallel and the loop bound of 6 must match their length: index 0
    // sets KB_UP to 38 for white and 87 for black.
    const char* keys[] = {"KB_UP", "KB_DOWN", "KB_LEFT", "KB_RIGHT", "KB_PUNCH", "JOYSTICK"};
    const char* white[] = {"38", "40", "37", "39", "13", "0"};
    const char* black[] = {"87", "83", "65", "68", "9", "1"};
    for (int i = 0; i < 6; ++i) {
        ini->SetSectionValue("white", keys[i], white[i]);
        ini->SetSectionValue("black", keys[i], black[i]);
    }
    return ini;
}

// A fresh temporary directory for each benchmark run, deleted with its contents at the end.
// Declare it before the settings object, so that it is destroyed after it.
struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pugnaro-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's writable buffer,
        // and path is taken only afterwards. Without a directory there is nowhere to save, so the
        // run aborts.
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

void SaveUnchanged(benchmark::State& state) {
    Folder folder;
    auto ini = GameSettings((folder.path / "settings.ini").string());
    // The first save has no earlier one to match, so it is done outside the timed loop.
    ini->Save(1);
    for (auto _ : state) ini->Save(1);
}
BENCHMARK(SaveUnchanged)->Unit(benchmark::kMicrosecond);

void ReferenceBuildText(benchmark::State& state) {
    Folder folder;
    auto ini = GameSettings((folder.path / "settings.ini").string());
    // DoNotOptimize keeps the compiler from dropping the text, which nothing else uses.
    for (auto _ : state) benchmark::DoNotOptimize(ini->GetIniText());
}
BENCHMARK(ReferenceBuildText)->Unit(benchmark::kMicrosecond);

void SaveChanged(benchmark::State& state) {
    Folder folder;
    auto ini = GameSettings((folder.path / "settings.ini").string());
    bool flip = false;
    for (auto _ : state) {
        // flip becomes true first, so the first value is "free_view" against the "ortho_view" from
        // GameSettings; from then on each save differs from the last.
        ini->SetSectionValue("views", "default", (flip = !flip) ? "free_view" : "ortho_view");
        ini->Save(1);
    }
}
BENCHMARK(SaveChanged)->Unit(benchmark::kMicrosecond);

void ReferenceTruncateAndWrite(benchmark::State& state) {
    Folder folder;
    auto ini = GameSettings((folder.path / "settings.ini").string());
    const std::string path = (folder.path / "settings.ini").string();
    bool flip = false;
    for (auto _ : state) {
        ini->SetSectionValue("views", "default", (flip = !flip) ? "free_view" : "ortho_view");
        // The temporary stream is flushed and closed at the end of this statement, so opening,
        // writing and closing are all timed in each iteration. The setting is changed as in
        // SaveChanged, which leaves the way of writing as the difference.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << ini->GetIniText();
    }
}
BENCHMARK(ReferenceTruncateAndWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
