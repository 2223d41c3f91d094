/*
 * Wraps an ImGui context and its OpenGL backend for drawing alone. Each frame runs Begin, drawing
 * on the list, then End, which renders it. The font set is constructed before the context exists
 * and destroyed after it is gone, so neither its constructor nor its destructor may use ImGui.
 */
#include "render/UiFrame.hpp"

#include <algorithm>
#include <backends/imgui_impl_opengl3.h>
#include <cstdint>
#include <imgui.h>

namespace qm {

UiFrame::UiFrame() {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

UiFrame::~UiFrame() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
}

void UiFrame::Begin(glm::vec2 windowSize, glm::vec2 drawableSize, float pixelsPerUnit, float deltaSeconds) {
    ImGuiIO& io = ImGui::GetIO();
    const float density = windowSize.x > 0.0f ? drawableSize.x / windowSize.x : 1.0f;
    // Fonts change before NewFrame, as ImGui locks the atlas during a frame.
    if (fonts_.NeedsReload(pixelsPerUnit, density)) {
        fonts_.Load(pixelsPerUnit, density);
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
    io.DisplaySize = ImVec2(std::max(windowSize.x, 1.0f), std::max(windowSize.y, 1.0f));
    io.DisplayFramebufferScale = ImVec2(density, density);
    // ImGui asserts on a zero time step after its first frame.
    io.DeltaTime = std::max(deltaSeconds, 1e-4f);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
}

void UiFrame::End() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

ImDrawList& UiFrame::DrawList() const {
    return *ImGui::GetBackgroundDrawList();
}

// Reloading fonts recreates this texture, so fetch the id after Begin.
GLuint UiFrame::AtlasTexture() const {
    return static_cast<GLuint>(reinterpret_cast<std::intptr_t>(ImGui::GetIO().Fonts->TexID));
}

} // namespace qm
