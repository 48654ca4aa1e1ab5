/* The least that a game of ours must do to show a picture: an SDL2 OpenGL window of the given size, which draws a
 * few coloured bands every frame until it is closed. tools/measure_window.py builds it and measures it beside the
 * game, as the floor under the game's start-up, memory and CPU.
 *
 *   cc -O2 tools/bare_window.c $(pkg-config --cflags --libs sdl2) -o build/bare_window && build/bare_window 640 960
 */
#include <SDL.h>

#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    const int width = argc > 1 ? atoi(argv[1]) : 640;
    const int height = argc > 2 ? atoi(argv[2]) : 960;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : NULL;
    if (!renderer) {
        fprintf(stderr, "no OpenGL window: %s\n", SDL_GetError());
        return 1;
    }
    /* Twelve bands, so that the measuring script, which waits for eight colours, sees a picture. */
    enum { bands = 12 };
    for (int running = 1; running;) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            running &= event.type != SDL_QUIT;
        for (int i = 0; i < bands; ++i) {
            SDL_SetRenderDrawColor(renderer, (Uint8)(20 * i), (Uint8)(40 + 10 * i), (Uint8)(200 - 15 * i), 255);
            const SDL_Rect band = {0, height * i / bands, width, height / bands + 1};
            SDL_RenderFillRect(renderer, &band);
        }
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
