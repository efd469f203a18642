// Loaded into the game with LD_PRELOAD: when the first frame is presented, it writes how many seconds have passed
// since the moment in MIREFELL_LAUNCHED_NS (nanoseconds of CLOCK_REALTIME, taken just before the launch) to the file
// named by MIREFELL_FIRST_FRAME_FILE. The game itself is unchanged.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool isFirst = true;
    swap(window);
    if (!std::exchange(isFirst, false)) return;

    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const char* launched = std::getenv("MIREFELL_LAUNCHED_NS");
    const char* file = std::getenv("MIREFELL_FIRST_FRAME_FILE");
    if (launched == nullptr || file == nullptr) return;
    const long long nanoseconds = now.tv_sec * 1'000'000'000LL + now.tv_nsec - std::atoll(launched);
    if (std::FILE* out = std::fopen(file, "w")) {
        std::fprintf(out, "%.4f\n", static_cast<double>(nanoseconds) / 1e9);
        std::fclose(out);
    }
}
