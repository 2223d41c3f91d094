#pragma once

#include <cstdint>

namespace qm {

class AudioBackend;
class Canvas;
class ClipLibrary;
class SaveStore;
class TouchInput;
class Scene;
struct Catalog;
struct StoreLayout;

// What a store scene is built on; the catalog and the save store are required. Whatever else
// is missing is made by the scene for itself: a silent sound device with clip lengths only,
// and a canvas of the reference size.
struct StoreSceneServices {
    const Catalog* catalog = nullptr;
    SaveStore* saveStore = nullptr;
    AudioBackend* audio = nullptr;
    ClipLibrary* clips = nullptr;
    Canvas* canvas = nullptr;
    TouchInput* input = nullptr;         // the frame's touches; the window or a test feeds it
    const StoreLayout* layout = nullptr; // the store's shell and tuning; none builds an empty lot
};

// Builds the store in the order its managers rely on: the save state first (it loads while it
// is created), then the catalog registry, then the managers that adopt saved lists, then the
// screens; then starts the scene. Objects made here are owned by the scene.
void BuildStoreScene(Scene& scene, const StoreSceneServices& services);

} // namespace qm
