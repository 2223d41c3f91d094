#pragma once

#include "platform/Component.hpp"
#include "platform/Event.hpp"
#include "platform/SceneInstance.hpp"
#include "platform/Scheduler.hpp"
#include "platform/navigation/NavGeometry.hpp"
#include "platform/navigation/NavSettings.hpp"

namespace qm {

class Collider;

// Keeps the walkable area of the store in step with its furniture: built shortly after the scene
// starts, again the moment a piece is lifted (it no longer stands in the way) and shortly after a
// move ends (once the piece has settled in its new place).
//
// Ground is every static collider tagged "Floor" and any static slab low enough to step onto
// (the street and the pavement in front of the store); obstacles are the other static colliders
// (walls, sills) and placed furniture. Loose things (boxes, thrown or carried furniture, people)
// are left out, since they move.
class NavmeshManager : public Component, public SceneInstance<NavmeshManager> {
public:
    static constexpr float kRebuildDelay = 0.3f;

    explicit NavmeshManager(const NavSettings& settings, float rebuildDelay = kRebuildDelay)
        : settings_(settings), rebuildDelay_(rebuildDelay) {}

    // Rebuilds now, from the world as it stands.
    void BuildNavMesh();
    // Rebuilds after the delay; a rebuild already waiting is replaced.
    void BuildNavMeshLater();
    void CollectGeometry(NavGeometry& geometry) const;

    int BuildCount() const { return buildCount_; }
    const NavSettings& Settings() const { return settings_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Add(NavGeometry& geometry, const Collider& collider) const;

    NavSettings settings_;
    float rebuildDelay_;
    TweenId pending_ = kNoTween;
    int buildCount_ = 0;
    Subscription moveStarted_;
    Subscription moveEnded_;
};

} // namespace qm
