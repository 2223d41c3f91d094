// Any bytes as a save file: loading never crashes, and what it makes of them is a store that
// saves and loads again to the very same state (the repairs leave nothing for a second pass).
// A save of the wrong shape is set aside by the controller and the run goes on with a new store.

#include "game/store/CatalogLoader.hpp"
#include "game/store/SaveController.hpp"
#include "platform/BoundedJson.hpp"
#include "platform/Log.hpp"
#include "platform/MemorySaveStore.hpp"
#include "platform/SaveLimits.hpp"
#include "platform/Scene.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace {

const qm::Catalog& RealCatalog() {
    static const qm::Catalog catalog = [] {
        qm::CatalogLoadResult result = qm::CatalogLoader::Load(std::string(QM_CONTENT_DIR) + "/catalog");
        if (!result.Ok()) {
            std::fprintf(stderr, "catalog: %s\n", result.error.c_str());
            std::abort();
        }
        return std::move(*result.catalog);
    }();
    return catalog;
}

// The six containers as the store would write them.
std::string Written(const qm::SaveController& save) {
    using qm::ToJsonText;
    return ToJsonText(save.Progression) + ToJsonText(save.Tutorial) + ToJsonText(save.Objective) +
           ToJsonText(save.Price) + ToJsonText(save.Settings) + ToJsonText(save.Permissions);
}

std::string LoadAndSave(qm::MemorySaveStore& store) {
    qm::Scene scene;
    qm::SaveController& save =
        scene.CreateObject("save").AddComponent<qm::SaveController>(store, RealCatalog());
    if (!save.Save()) {
        std::abort(); // a memory store cannot fail
    }
    return Written(save);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::SetLogSink([](qm::LogLevel, const std::string&) {}); // reports are expected here
    // Read as the file store reads save.json: within the nesting limit, an object or nothing.
    nlohmann::json all;
    std::string why;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!qm::ParseBoundedJson(text, qm::save_limits::kMaxDepth, all, why) || !all.is_object()) {
        return 0; // the file store keeps such a file aside and opens the backup
    }
    qm::MemorySaveStore::Entries entries;
    for (auto& [key, entry] : all.items()) {
        entries[key] = std::move(entry);
    }
    qm::MemorySaveStore first(std::move(entries));
    const std::string once = LoadAndSave(first);
    qm::MemorySaveStore second(first.Committed());
    const std::string twice = LoadAndSave(second);
    if (once != twice) {
        std::fprintf(stderr, "a loaded save changed when loaded again:\n%s\n%s\n", once.c_str(),
                     twice.c_str());
        std::abort();
    }
    return 0;
}
