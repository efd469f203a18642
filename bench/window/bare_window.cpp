// A bare window with the game's kind of OpenGL ES context, cleared and presented sixty times a second until it is
// closed: what a window costs before any game is in it.
#include <SDL.h>
#include <SDL_opengles2.h>

#include <cstdio>

#include "platform/desktop/gles_gpu.h"

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    platform::RequestGlesContext();
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    constexpr Uint32 kFrameMilliseconds = 16;
    for (bool isOpen = true; isOpen;) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) isOpen = isOpen && event.type != SDL_QUIT;
        glClearColor(0.1f, 0.1f, 0.2f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        SDL_Delay(kFrameMilliseconds);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
