/*
 * Builds the playable store: it fills in missing services, creates the managers, then the
 * subsystems and screens, and finally starts play. The order matters, because later builders take
 * references to earlier managers or rely on templates and furniture kinds registered before them.
 * The save controller comes first among the game objects, since money, level, sound settings and
 * several subsystems draw on it. Without a layout there is no shell and no player, but the other
 * systems are still built.
 */
#include "game/scene/StoreScene.hpp"

#include "game/album/AlbumSystem.hpp"
#include "game/boxes/BoxSystem.hpp"
#include "game/cards/CardManager.hpp"
#include "game/cards/CardSystem.hpp"
#include "game/checkout/CheckoutSystem.hpp"
#include "game/computer/ComputerSystem.hpp"
#include "game/customers/CustomerSystem.hpp"
#include "game/daycycle/DayCycleSystem.hpp"
#include "game/feedback/AnimationUtility.hpp"
#include "game/feedback/NotificationController.hpp"
#include "game/feedback/NotificationUI.hpp"
#include "game/feedback/ResourcesUI.hpp"
#include "game/feedback/SoundBank.hpp"
#include "game/feedback/SoundController.hpp"
#include "game/furniture/FurnitureSystem.hpp"
#include "game/handling/HandlingSystem.hpp"
#include "game/ordering/OrderingSystem.hpp"
#include "game/player/InteractionController.hpp"
#include "game/player/InteractionUI.hpp"
#include "game/player/OverlayUI.hpp"
#include "game/player/PlayerRig.hpp"
#include "game/scene/SilentAudioClock.hpp"
#include "game/scene/StartupNotice.hpp"
#include "game/sections/SectionsSystem.hpp"
#include "game/shelves/DisplaySystem.hpp"
#include "game/shelves/PriceUI.hpp"
#include "game/statistics/StatisticsSystem.hpp"
#include "game/stocking/StockingSystem.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/PriceController.hpp"
#include "game/store/SaveController.hpp"
#include "game/store/StoreGeometry.hpp"
#include "game/store/StoreLevelController.hpp"
#include "game/store/StoreLevelUI.hpp"
#include "game/workbench/WorkbenchSystem.hpp"
#include "platform/SaveStore.hpp"
#include "platform/Scene.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/ui/Canvas.hpp"

namespace qm {

namespace {

// Works on its own copy, so the caller's struct keeps its null pointers. Audio, clips, canvas and
// input have fallbacks here; the catalog, the save store and the layout do not.
StoreSceneServices CompleteServices(Scene& scene, StoreSceneServices s) {
    if (s.audio == nullptr) {
        // The scene owns the fallback backend, and the clock object that advances it is made just
        // for this case. A backend passed in has to keep its own time.
        auto& silent = scene.AdoptService(std::make_unique<SilentAudioBackend>());
        scene.CreateObject("SilentAudioClock").AddComponent<SilentAudioClock>(silent);
        s.audio = &silent;
    }
    if (s.clips == nullptr) {
        s.clips = &scene.AdoptService(std::make_unique<ClipLibrary>());
        // A library passed in is used as it is; the catalog's sounds are built just into the
        // fallback one.
        SoundBank::Build(s.catalog->sounds, *s.clips, false);
    }
    if (s.canvas == nullptr) {
        s.canvas = &scene.AdoptService(std::make_unique<Canvas>());
    }
    if (s.input == nullptr) {
        s.input = &scene.AdoptService(std::make_unique<TouchInput>());
    }
    // Registration waits until the gaps are filled, so given and fallback services are published
    // the same way. The silent backend is registered under the AudioBackend interface, so a lookup
    // need not know which kind is running.
    scene.SetService<TouchInput>(s.input);
    scene.SetService<const Catalog>(s.catalog);
    scene.SetService<SaveStore>(s.saveStore);
    scene.SetService<AudioBackend>(s.audio);
    scene.SetService<ClipLibrary>(s.clips);
    scene.SetService<Canvas>(s.canvas);
    return s;
}

} // namespace

// The catalog and the save store are dereferenced without a test and must be given; the layout may
// be null. Services passed by pointer are not adopted here, so the caller must keep them alive as
// long as the scene uses them.
void BuildStoreScene(Scene& scene, const StoreSceneServices& given) {
    const StoreSceneServices s = CompleteServices(scene, given);

    // The save state loads while it is created, before anything reads it.
    auto& save = scene.CreateObject("SaveController").AddComponent<SaveController>(*s.saveStore, *s.catalog);
    // Kept for the ordering system, which takes it further down.
    const auto& ids = scene.CreateObject("IDManager").AddComponent<IDManager>(*s.catalog);
    // Racks take their storage role from the box system's parts, so those come first.
    RegisterBoxSystemTemplates(scene, *s.catalog);
    RegisterDisplayParts(scene, *s.catalog);
    RegisterCheckoutSystem(scene, *s.catalog);
    // The shell stands before anything that is rebuilt from the save is put into it.
    if (s.layout != nullptr) {
        scene.SetService<const StoreLayout>(s.layout);
        // Build runs at once instead of waiting for play to begin, so the shell is already there
        // for the steps that follow.
        scene.CreateObject("Store").AddComponent<StoreGeometry>(*s.layout).Build();
    }
    auto& money = scene.CreateObject("MoneyController").AddComponent<MoneyController>(save);
    auto& level = scene.CreateObject("StoreLevelController").AddComponent<StoreLevelController>(save);
    auto& notifications = scene.CreateObject("NotificationController").AddComponent<NotificationController>();
    scene.CreateObject("PriceController").AddComponent<PriceController>();
    auto& cards = scene.CreateObject("CardManager").AddComponent<CardManager>();
    scene.CreateObject("SoundController")
        .AddComponent<SoundController>(*s.audio, *s.clips, s.catalog->sounds, save.Settings);

    // The interaction units of the modes are added to this object by their subsystems.
    scene.CreateObject("InteractionController").AddComponent<InteractionController>();
    // Receives the pointer itself, so it has to cope with a null layout.
    scene.CreateObject("AnimationUtility").AddComponent<AnimationUtility>(s.layout);
    if (s.layout != nullptr) {
        BuildPlayer(scene, *s.layout, *s.canvas);
    }
    // The computer registers its kind of furniture before the store's pieces are made.
    BuildComputerSystem(scene, *s.catalog, *s.canvas);
    BuildWorkbenchSystem(scene, *s.canvas, cards);
    // Furniture first: the box system rebuilds saved racks through the furniture generator.
    BuildFurnitureSystem(scene, *s.catalog, s.layout != nullptr ? *s.layout : StoreLayout{});
    // The returned generator is handed to the ordering system, which must therefore be built
    // later.
    BoxGenerator& boxes = BuildBoxSystem(scene, *s.catalog, save);
    BuildDisplaySystem(scene);
    // Mixing the layout with an empty one in this conditional yields a temporary, a copy when a
    // layout is given. It ends with the statement, so the builder must not keep a reference to it.
    // The same holds for the other calls written this way.
    BuildCheckoutSystem(scene, s.layout != nullptr ? *s.layout : StoreLayout{});
    BuildCustomerSystem(scene, s.layout != nullptr ? *s.layout : StoreLayout{});
    BuildStockingSystem(scene, *s.canvas);
    BuildHandlingSystem(scene, *s.canvas);
    BuildAlbumSystem(scene, *s.canvas);
    // Unlike its neighbours, this takes the layout as a pointer and can tell a missing one from an
    // empty one.
    BuildDayCycleSystem(scene, *s.canvas, *s.catalog, s.layout, save);
    // Depends on the most earlier results: the save, the IDs, money, level and the box generator
    // must all exist by now.
    BuildOrderingSystem(scene, *s.catalog, s.layout != nullptr ? *s.layout : StoreLayout{}, save, ids, money,
                        level, boxes);
    BuildSectionsSystem(scene, *s.catalog);
    BuildStatisticsSystem(scene, save, money);

    // Screens subscribe when the scene starts, after the managers they listen to exist.
    GameObject& screens = scene.CreateObject("Screens");
    screens.AddComponent<ResourcesUI>(*s.canvas, money);
    screens.AddComponent<InteractionUI>(*s.canvas);
    screens.AddComponent<OverlayUI>(*s.canvas);
    screens.AddComponent<PriceUI>(*s.canvas);
    screens.AddComponent<NotificationUI>(*s.canvas, notifications);
    screens.AddComponent<StoreLevelUI>(*s.canvas, level);
    screens.AddComponent<StartupNotice>();
    BuildCardSystem(scene, *s.canvas);

    // Comes last because components act in Start: StartupNotice, for one, looks up the save
    // controller there and may show a toast at once.
    scene.BeginPlay();
}

} // namespace qm
