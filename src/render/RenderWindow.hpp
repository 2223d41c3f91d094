#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace qm {

// The game's window with its OpenGL 3.3 core context (depth and stencil; the 3D view brings its
// own multisampled framebuffer where the GPU is worth it).
class RenderWindow {
public:
    struct Config {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool vsync = true;
        // A window nobody can see (SDL's offscreen driver, chosen because there is no
        // display) counts as no window, unless that driver was asked for by name.
        bool requireDisplay = true;
        std::string title = "Quillmere";
    };

    // Null with the reason when there is no display or no suitable OpenGL.
    static std::unique_ptr<RenderWindow> Open(const Config& config, std::string& error);
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;
    ~RenderWindow();

    // Window points (where pointer events land) and framebuffer pixels.
    glm::vec2 Size() const;
    glm::ivec2 DrawableSize() const;
    void Swap();
    // Whether Swap waits for the screen; false where the driver cannot.
    bool Vsync() const;
    void ToggleFullscreen();
    std::string Describe() const;
    SDL_Window* Handle() const { return window_; }

private:
    RenderWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}

    SDL_Window* window_;
    void* context_;
};

} // namespace qm
