#pragma once

#include <SDL.h>
#include <glm/vec2.hpp>
#include <string>

namespace qm {

class Canvas;
class Widget;

// A player's mouse and keyboard, played by pushing SDL events into the window's queue: the
// game takes them through its normal SDL input, exactly as it takes a person's. Nothing here
// calls into the game; where a button lies is read from the widget tree, as an eye reads it.
// While walking the game captures the cursor and mouse motion turns the view; Tab frees it so
// the walking screen's buttons can be clicked, and captures it again.
class SdlEventHands {
public:
    // The window the events are addressed to, and its size in window points.
    void SetWindow(Uint32 windowID, glm::vec2 size);
    glm::vec2 WindowSize() const { return size_; }
    glm::vec2 Centre() const { return size_ * 0.5f; }

    void ButtonDown(glm::vec2 pixel);
    void ButtonUp(glm::vec2 pixel);
    void Wheel(int steps, glm::vec2 pixel);
    void Key(SDL_Scancode code, bool down);
    void Text(const std::string& text);

    // Once a frame, before any event of the frame is pushed.
    void BeginFrame();
    // Turns the view by this many mouse pixels this frame (x right, y down): plain motion while
    // the game holds the cursor captured for looking. A freed cursor is captured again with Tab
    // first, and false says nothing turned this frame.
    bool Turn(glm::vec2 pixels);
    // Frees the captured cursor with Tab, so the buttons on the walking screen can be clicked;
    // true once it is free.
    bool FreeCursor();
    // The game holds the cursor for looking (SDL's relative mouse mode).
    static bool Captured();

    // The window pixel at the centre of where the widget shows.
    static glm::vec2 PixelOf(const Widget& widget, const Canvas& canvas);
    // Empty when a press at the widget's centre reaches it, else what takes the press instead.
    static std::string WhyUnreachable(const Widget& widget, const Canvas& canvas);

private:
    void Motion(glm::vec2 at, glm::vec2 rel, bool held);
    void ToggleCapture();
    void LeftButton(glm::vec2 pixel, bool down);
    void Push(SDL_Event& event);

    Uint32 window_ = 0;
    glm::vec2 size_{1280.0f, 720.0f};
    glm::vec2 pointer_{0.0f};
    bool held_ = false;
    int tabWait_ = 0;
};

} // namespace qm
