// Converts a PNG to a JPEG of the given quality (the level background ships
// as a real JPEG, but is drawn as SVG and rendered to PNG first).
//   plimbo_pngtojpg <in.png> <out.jpg> [quality 1..100]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <in.png> <out.jpg> [quality]\n", argv[0]);
        return 2;
    }
    const int quality = argc > 3 ? std::atoi(argv[3]) : 90;
    if (quality < 1 || quality > 100) {
        std::fprintf(stderr, "quality must be 1..100, got %s\n", argv[3]);
        return 2;
    }
    if ((IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_JPG) == 0) {
        std::fprintf(stderr, "no JPEG support in SDL_image: %s\n", IMG_GetError());
        return 1;
    }
    SDL_Surface* image = IMG_Load(argv[1]);
    if (!image) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path(), ignored);
    const int saved = IMG_SaveJPG(image, argv[2], quality);
    SDL_FreeSurface(image);
    IMG_Quit();
    if (saved != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    return 0;
}
