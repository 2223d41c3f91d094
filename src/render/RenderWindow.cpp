/*
 * Opens an SDL window with an OpenGL context and owns both, along with one hold on SDL's video and
 * event subsystems. Open runs in a fixed order: subsystems, display check, context attributes,
 * window, context. A step that fails undoes the ones before it and reports why. Once a
 * RenderWindow exists, its destructor does the same undoing, and the other methods ask SDL or
 * OpenGL for the current state instead of keeping copies.
 */
#include "render/RenderWindow.hpp"

#include "render/GlHeaders.hpp"

#include <SDL.h>
#include <cstdlib>
#include <cstring>

namespace qm {

namespace {

// Must run before the window is created, since SDL chooses the window's pixel format from these
// attributes.
void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Depth, stencil and smooth edges are the 3D view's own framebuffer's business (SceneTarget),
    // chosen once the renderer is known: a CPU rasteriser would pay for every sample of the whole
    // window, and fills plain rectangles (the screens, the stretched view) by a fast path only
    // on a framebuffer without depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

// Needs the video subsystem running: before that the driver is null and the answer is false. The
// environment value has to be exactly "offscreen" to count as asking for it.
bool InvisibleByChance() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return driver != nullptr && std::strcmp(driver, "offscreen") == 0 &&
           (asked == nullptr || std::strcmp(asked, "offscreen") != 0);
}

} // namespace

std::unique_ptr<RenderWindow> RenderWindow::Open(const Config& config, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (config.requireDisplay && InvisibleByChance()) {
        error = "no display to show it on";
        // SDL counts its subsystem users, so each failed path gives back the hold taken above.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // With high DPI allowed, window points and framebuffer pixels can differ, hence both Size and
    // DrawableSize.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    RequestContext();
    SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, config.width, config.height, flags);
    if (window != nullptr) {
        if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
            // A refusal here does not stop the window from opening; Vsync reports what actually
            // took effect.
            SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
            // The constructor is private, so make_unique could not call it.
            return std::unique_ptr<RenderWindow>(new RenderWindow(window, context));
        }
        // Read before the clean-up, as later SDL calls may replace the message.
        error = SDL_GetError();
        SDL_DestroyWindow(window);
    } else {
        error = SDL_GetError();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
}

// Reverse order of creation. Whatever owns OpenGL objects must be destroyed before this, while the
// context still exists to delete them in.
RenderWindow::~RenderWindow() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::vec2 RenderWindow::Size() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// The size to use for viewports: on a display with two pixels per point, a 1280x720 window gives
// 2560x1440.
glm::ivec2 RenderWindow::DrawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void RenderWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

bool RenderWindow::Vsync() const {
    return SDL_GL_GetSwapInterval() != 0;
}

void RenderWindow::ToggleFullscreen() {
    // SDL's desktop flag includes the plain fullscreen bit, so either kind of fullscreen counts
    // and toggles back to a window.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::string RenderWindow::Describe() const {
    // glGetString needs the context to be current and returns null on failure; the "?" below keeps
    // a null from being added to a string.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const glm::ivec2 size = DrawableSize();
    return std::to_string(size.x) + "x" + std::to_string(size.y) + ", OpenGL " + (version ? version : "?") +
           " on " + (renderer ? renderer : "?") + " (" + SDL_GetCurrentVideoDriver() + ")";
}

} // namespace qm
