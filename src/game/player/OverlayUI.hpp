#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"

#include <vector>

namespace qm {

class Button;
class Canvas;
class IInteractable;
class Widget;

// The permanent top overlay: the PC button (opens the order portal without walking to the
// computer), the album and settings buttons, in the top-left group that other screens hide or
// slide away. A button shows only once what it opens is there. A small crosshair marks the
// middle of the view, where the player's ray and a mouse's click go, while the player walks.
class OverlayUI : public Component, public SceneInstance<OverlayUI> {
public:
    static constexpr float kSlideSeconds = 0.35f;
    static constexpr float kTopLeftOutX = -400.0f;

    explicit OverlayUI(Canvas& canvas) : canvas_(canvas) {}

    Button& ComputerStoreButton() const { return *computerStoreButton_; }
    Button& AlbumButton() const { return *albumButton_; }
    Button& SettingsButton() const { return *settingsButton_; }
    Widget& TopLeft() const { return *topLeftRT_; }
    Widget& Crosshair() const { return *crosshair_; }

    // The album object the album button opens, and the settings screen (set by their subsystems).
    void SetAlbum(IInteractable* album);
    void SetSettingsScreen(Widget* settingsScreen);

    void OpenComputerStore();
    void OpenAlbum();
    void OpenSettings();

    void HideTopLeft();
    void ShowTopLeft();
    void MoveTopLeftOut();
    void MoveTopLeftIn();
    void Hide();
    void Show();

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    Button& AddButton(const char* name, const char* text, float x);
    void SlideTopLeft(float x, bool out);
    void SetModeRunning(bool running);
    void AddCrosshair();

    Canvas& canvas_;
    Widget* root_ = nullptr;
    Widget* topLeftRT_ = nullptr;
    Widget* crosshair_ = nullptr;
    Button* computerStoreButton_ = nullptr;
    Button* albumButton_ = nullptr;
    Button* settingsButton_ = nullptr;
    IInteractable* album_ = nullptr;
    Widget* settingsScreen_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

} // namespace qm
