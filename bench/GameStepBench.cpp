#include "game/checkout/Checkout.hpp"
#include "game/checkout/CheckoutInteraction.hpp"
#include "game/checkout/CheckoutManager.hpp"
#include "game/customers/Customer.hpp"
#include "game/customers/CustomerController.hpp"
#include "game/customers/CustomerGenerator.hpp"
#include "game/furniture/NavmeshManager.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/daycycle/StoreStatus.hpp"
#include "game/daycycle/StoreStatusSign.hpp"
#include "game/furniture/Furniture.hpp"
#include "game/furniture/FurnitureManager.hpp"
#include "game/core/StoreLayout.hpp"
#include "game/scene/StoreLayoutLoader.hpp"
#include "game/scene/StoreScene.hpp"
#include "game/shelves/Display.hpp"
#include "game/shelves/DisplaySlot.hpp"
#include "game/shelves/Product.hpp"
#include "game/shelves/ProductTemplates.hpp"
#include "game/shelves/SlotPricer.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/CatalogLoader.hpp"
#include "game/store/IDManager.hpp"
#include "game/store/MoneyController.hpp"
#include "game/store/ProductSO.hpp"
#include "game/store/StoreLevelController.hpp"
#include "platform/GameObject.hpp"
#include "platform/LibraryClock.hpp"
#include "platform/MemorySaveStore.hpp"
#include "platform/Scene.hpp"
#include "platform/navigation/NavAgent.hpp"
#include "platform/navigation/NavGeometry.hpp"
#include "platform/navigation/NavTiledMesh.hpp"
#include "platform/navigation/NavigationWorld.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// One fixed step of the whole game, a store at its allowance of real customers who shop, queue
// and pay, beside the bare navigation and physics libraries doing the walking and the collision
// world of that same store in the same run.
//
// The bare side is a dtCrowd on the very tiles the game's walkable area is made of and a Bullet
// world holding a copy of every collider in the game's physics world. It does not decide where
// anybody goes: before each step it is told (outside its timing) which customers came and went,
// where each one is now walking to and who stands still, as the game's customers decided in the
// step before, and then it does what a caller of the bare libraries would do with that:
// add and remove agents, look up the target polygon and request the move, brake agents that
// arrived, update the crowd and step the world. What only the game does is the game's cost:
// the customers' decisions, shopping lists, prices, animations, tweens, speech bubbles, the
// counters, the day clock and the screens.
//
// Where the bare side does less than the game: its crowd plans new paths through its own path
// queue (the game plans at once), it turns nobody, and its physics copy is taken once after the
// warm-up: items picked up, handed over or restocked later are not followed, and no trigger
// overlaps or contacts are reported.
//
// The game's own step is also weighed against the libraries inside it: lib_us is the time its
// step spent in Detour's crowd and queries and in Bullet's stepSimulation (LibraryClock), and
// own_overhead_pct what the rest of the step adds to that. Unlike overhead_pct, this counts
// whatever the game asks of the libraries, including work the bare side is spared.
//
// A store for a thousand customers (BM_ThousandCustomerStep: 90 x 56 m, 500 shelves, 40 counters
// a little closer together than the others' to fit the front, about 65,000 colliders) takes far
// longer than the others: filling it one newcomer every 0.25 s is over four minutes of game time
// before anything is timed, about six minutes on one core in all. It runs only when asked for by
// name, `--benchmark_filter=ThousandCustomerStep`; a plain run and `--benchmark_filter=GameStep`
// leave it out. Its crowd (the game's and the bare one) holds 2048 agents rather than the default
// 256, set through the navigation world's crowd settings once the store has built it.

namespace qm {
namespace {

constexpr float kStep = 1.0f / 50.0f;
constexpr std::uint64_t kSeed = 29;
// A new customer comes in this often until the store holds its allowance, and again whenever
// one leaves, so the head count stays at the allowance.
constexpr float kArrivalInterval = 0.25f;
// Once full, this long again so that every state of a visit is represented.
constexpr float kSettleSeconds = 30.0f;
constexpr float kWarmupLimit = 240.0f;
// However large the store, twice as long as filling it without anyone leaving would take.
float WarmupLimit(int customers) {
    return std::max(kWarmupLimit, 2.0f * kArrivalInterval * static_cast<float>(customers));
}
// A brisk cashier: one action at a counter (scan an item, take a payment, hand back) this often.
constexpr float kCashierAction = 0.2f;
// The player tops up the shelves every few seconds (between timed steps).
constexpr int kRestockEverySteps = 100;
constexpr int kTimedSteps = 1000;

// ---------------------------------------------------------------------------------------------
// The store: the real layout's street, door and front, with a sales floor, shelves and
// counters sized for the number of customers.

struct Content {
    Catalog catalog;
    StoreLayout layout;
};

const Content& LoadedContent() {
    static const Content content = [] {
        CatalogLoadResult catalog = CatalogLoader::Load(std::string(QM_CONTENT_DIR) + "/catalog");
        if (!catalog.Ok()) {
            throw std::runtime_error(catalog.error);
        }
        StoreLayoutLoadResult layout =
            StoreLayoutLoader::Load(std::string(QM_CONTENT_DIR) + "/scene", *catalog.catalog);
        if (!layout.Ok()) {
            throw std::runtime_error(layout.error);
        }
        return Content{std::move(*catalog.catalog), std::move(*layout.layout)};
    }();
    return content;
}

constexpr int kShelfID = 1;
constexpr int kCheckoutID = 11;
constexpr float kFrontZ = 9.0f;    // the glass front with the door, as in the real store
constexpr float kFrontBand = 5.5f; // kept clear of shelves for the counters, their queues and the door
constexpr float kFirstCounterX = 8.8f;
constexpr float kCounterSpacing = 2.4f;

StoreLayout::Wall WallOf(const char* name, glm::vec2 from, glm::vec2 to,
                         StoreLayout::WallKind kind = StoreLayout::WallKind::Wall) {
    StoreLayout::Wall wall;
    wall.name = name;
    wall.kind = kind;
    wall.from = from;
    wall.to = to;
    return wall;
}

// About 5 m² of sales floor for each customer (the real store's full size gives 50 customers
// 243 m²), never smaller than the starting 12 x 9 m; a shelf for every two customers and a
// counter for every 25, closer together where the front is too short for them all.
StoreLayout StoreFor(int customers) {
    StoreLayout layout = LoadedContent().layout;
    const float area = std::max(108.0f, 5.0f * static_cast<float>(customers));
    const float depth = std::max(9.0f, std::round(std::sqrt(area / 1.6f)));
    const float width = std::max(12.0f, std::ceil(area / depth));
    const float back = kFrontZ - depth;

    StoreLayout::Area floor;
    floor.name = "SalesFloor";
    floor.min = {0.0f, back};
    floor.max = {width, kFrontZ};
    layout.areas = {floor};
    layout.walls = {WallOf("WestWall", {0.0f, back}, {0.0f, kFrontZ}),
                    WallOf("BackWall", {0.0f, back}, {width, back}),
                    WallOf("EastWall", {width, back}, {width, kFrontZ}),
                    WallOf("FrontLeft", {0.0f, kFrontZ}, layout.doorFrom, StoreLayout::WallKind::Glass),
                    WallOf("FrontRight", layout.doorTo, {width, kFrontZ}, StoreLayout::WallKind::Glass)};
    layout.streetMax.x = width + 12.0f;
    layout.points.customerEntryPoints = {
        {-9.0f, 0.0f, 13.0f}, {width + 9.0f, 0.0f, 13.0f}, {-9.0f, 0.0f, 14.5f}, {width + 9.0f, 0.0f, 14.5f}};
    layout.points.playerSpawn = {2.5f, 0.0f, 8.0f};

    layout.defaultFurniture.clear();
    const int counters = std::max(1, (customers + 24) / 25);
    const float spacing =
        counters > 1
            ? std::min(kCounterSpacing, (width - 1.0f - kFirstCounterX) / static_cast<float>(counters - 1))
            : kCounterSpacing;
    for (int i = 0; i < counters; ++i) {
        // Along the front, the queue running back into the store.
        layout.defaultFurniture.push_back(
            {kCheckoutID,
             {kFirstCounterX + spacing * static_cast<float>(i), 0.0f, kFrontZ - 1.6f},
             0.0f,
             false,
             false});
    }
    const int shelves = std::max(2, (customers + 1) / 2);
    int placed = 0;
    // Rows facing the street with 2.2 m aisles, a cross aisle after every four shelves.
    for (float z = back + 0.35f; z <= kFrontZ - kFrontBand && placed < shelves; z += 2.6f) {
        int inRow = 0;
        for (float x = 1.0f; x <= width - 1.0f && placed < shelves; x += 1.5f) {
            if (++inRow % 5 == 0) {
                continue;
            }
            layout.defaultFurniture.push_back({kShelfID, {x, 0.0f, z}, 180.0f, true, false});
            ++placed;
        }
    }
    return layout;
}

// Where the player's box is while topping up a slot: in the aisle the shelf faces (the street's
// side), a little above the slot.
constexpr glm::vec3 kTopUpHand{0.0f, 0.4f, 0.6f};

// Boosters, sleeves and deck boxes, spread over the slots in turn.
constexpr int kStock[] = {1, 2, 3, 5, 6, 11, 12, 14, 17, 18};

// ---------------------------------------------------------------------------------------------
// The game's side.

// Works a counter as the player or a cashier does: scans the items as they land, takes the
// payment once all are scanned and sends the customer off, one action at a time.
class CounterHand {
public:
    explicit CounterHand(Checkout& counter) : counter_(counter) {}

    void Step(float dt) {
        wait_ -= dt;
        if (wait_ > 0.0f) {
            return;
        }
        wait_ = kCashierAction;
        switch (counter_.CurrentState()) {
        case Checkout::State::Payment:
            // What the counter's own screen does once the change is right: the sale is booked.
            MoneyController::Instance()->UpdateMoney(counter_.CustomerTotalAmount());
            StoreLevelController::Instance()->UpdateStoreExperience(CheckoutInteraction::kCheckoutExperience);
            counter_.CheckoutCustomer();
            next_ = 0;
            ++served;
            return;
        case Checkout::State::Prompt:
            counter_.ProcessPayment();
            return;
        case Checkout::State::Waiting:
        case Checkout::State::Scanning:
            break;
        }
        if (counter_.ProductCount() > 0 && next_ < static_cast<int>(counter_.Products().size())) {
            counter_.ScanProduct(*counter_.GetProductFromIndex(next_++));
            ++scanned;
        }
    }

    long long served = 0;
    long long scanned = 0;

private:
    Checkout& counter_;
    float wait_ = 0.0f;
    int next_ = 0;
};

struct GameStore {
    GameStore(int customers, int storeFor, const CrowdSettings& crowd)
        : layout(StoreFor(storeFor)), scene(kSeed) {
        scene.GetTime().fixedDeltaTime = kStep;
        StoreSceneServices services{&LoadedContent().catalog, &save};
        services.layout = &layout;
        BuildStoreScene(scene, services);
        hand = &scene.CreateObject("StockingHand").GetTransform();
        for (Checkout* counter : CheckoutManager::Instance()->Checkouts()) {
            hands.emplace_back(*counter);
        }
        // The clock stands still, so the store stays open however long the run takes.
        DayNightManager::Instance()->tickTimer = 1e9f;
        Stock(true);
        Price();
        CustomerController& flow = *CustomerController::Instance();
        flow.minCustomersInStore = customers;
        flow.maxCustomersInStore = customers;
        flow.minSpawnTimer = kArrivalInterval;
        flow.UpdateCustomerInfo();
        Open();
        ConfigureCrowd(crowd);
    }

    // The store has built its walkable area and crowd by now; a crowd of other settings starts
    // over with the few who have come in, each keeping place and destination.
    void ConfigureCrowd(const CrowdSettings& crowd) {
        NavigationWorld* world = scene.GetService<NavigationWorld>();
        if (world == nullptr) {
            throw std::runtime_error("the store has no walkable area");
        }
        if (world->Crowd() != crowd) {
            world->Configure(crowd);
        }
    }

    void Tick() {
        for (CounterHand& h : hands) {
            h.Step(kStep);
        }
        scene.Tick(kStep);
    }

    // Fills every slot of every shelf, each slot keeping the product it was given first.
    // New items appear at the hand and the physics world sees them there until its next step, so
    // the first filling is done with the hand at each slot in turn: tens of thousands of items
    // appearing at one point would each wake every one before it. The top-ups between steps
    // are done as the player does them, from a box held in the aisle in front of the shelf, so
    // each item makes a short hop instead of a flight across the store that grows with it.
    void Stock(bool first = false) {
        const IDManager& ids = *IDManager::Instance();
        std::size_t next = 0;
        for (Furniture* piece : FurnitureManager::Instance()->DefaultDisplayFurniture()) {
            for (DisplaySlot* slot : piece->Object().GetComponent<Display>()->DisplaySlotArray()) {
                auto [it, added] = slotProducts.try_emplace(slot, kStock[next % std::size(kStock)]);
                next += added ? 1 : 0;
                const ProductSO& product = *ids.GetProductFromID(it->second);
                hand->SetPosition(slot->GetTransform().Position() + (first ? glm::vec3(0.0f) : kTopUpHand));
                while (!slot->IsFull()) {
                    Product* item = TakeProductItem(scene, product, *hand);
                    if (item == nullptr) {
                        throw std::runtime_error("no product item");
                    }
                    slot->AddProduct(*item, false);
                    ++stocked;
                }
            }
        }
        hand->SetPosition(glm::vec3(0.0f));
    }

    // At the market price, through the price screen as the player sets it.
    void Price() {
        SlotPricer& prices = *SlotPricer::Instance();
        std::map<int, DisplaySlot*> first;
        for (auto& [slot, id] : slotProducts) {
            first.try_emplace(id, slot);
        }
        for (auto& [id, slot] : first) {
            if (prices.SetPrice(*slot)) {
                prices.SetCurrentPrice(IDManager::Instance()->GetProductFromID(id)->marketPrice);
                prices.ConfirmPrice();
            }
        }
    }

    // The player turns the sign at the door.
    void Open() {
        StoreStatusSign* sign = DayNightManager::Instance()->GetStoreStatusSign();
        for (int i = 0; i < 100 && sign->InAnimation(); ++i) {
            Tick();
        }
        sign->Interact(InteractType::Tap);
        for (int i = 0; i < 50; ++i) {
            Tick();
        }
        if (!StoreStatus::Instance()->IsOpen()) {
            throw std::runtime_error("the store did not open");
        }
    }

    long long Served() const {
        long long n = 0;
        for (const CounterHand& h : hands) {
            n += h.served;
        }
        return n;
    }

    StoreLayout layout;
    MemorySaveStore save;
    Scene scene;
    Transform* hand = nullptr;
    std::vector<CounterHand> hands;
    std::map<DisplaySlot*, int> slotProducts;
    long long stocked = 0;
};

// ---------------------------------------------------------------------------------------------
// The bare libraries.

struct DetourFree {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};

// What the bare side is told about one customer's walker, as it stood after the game's step.
struct Walker {
    bool active = false;
    bool hasTarget = false;
    glm::vec3 target{0.0f};
    bool stopped = false;
};

class BareStore {
public:
    BareStore(const GameStore& game, const CrowdSettings& settings)
        : query_(dtAllocNavMeshQuery()), crowd_(dtAllocCrowd()), dispatcher_(&configuration_),
          world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        const NavmeshManager& navmesh = *NavmeshManager::Instance();
        NavGeometry geometry;
        navmesh.CollectGeometry(geometry);
        nav_ = navmesh.Settings();
        tiled_.Rebuild(geometry, nav_);
        if (tiled_.Mesh() == nullptr || dtStatusFailed(query_->init(tiled_.Mesh(), 2048)) ||
            !crowd_->init(settings.capacity, settings.maxAgentRadius, tiled_.Mesh())) {
            throw std::runtime_error("bare crowd failed");
        }
        // The same four sampling patterns the game's crowd uses.
        constexpr unsigned char patterns[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
        for (int i = 0; i < 4; ++i) {
            dtObstacleAvoidanceParams p = *crowd_->getObstacleAvoidanceParams(i);
            p.velBias = 0.5f;
            p.adaptiveDivs = patterns[i][0];
            p.adaptiveRings = patterns[i][1];
            p.adaptiveDepth = patterns[i][2];
            crowd_->setObstacleAvoidanceParams(i, &p);
        }
        avoidance_ = settings;
        CopyColliders(game.scene);
    }

    ~BareStore() {
        for (auto& body : bodies_) {
            world_.removeRigidBody(body.get());
        }
    }
    BareStore(const BareStore&) = delete;
    BareStore& operator=(const BareStore&) = delete;

    // Untimed: what changed among the game's walkers since the last look.
    void Observe(const std::vector<Customer*>& customers) {
        for (Customer* customer : customers) {
            const NavAgent& agent = customer->Agent();
            Walker now;
            now.active = agent.IsActiveAndEnabled();
            now.hasTarget = now.active && agent.HasDestination();
            now.target = now.hasTarget ? agent.Destination() : glm::vec3(0.0f);
            now.stopped = agent.IsStopped();
            Mirror& m = mirrors_[&agent];
            const bool moved =
                now.hasTarget && (!m.seen.hasTarget || glm::distance(now.target, m.seen.target) > 0.01f);
            if (now.active != m.seen.active || moved || now.hasTarget != m.seen.hasTarget ||
                now.stopped != m.seen.stopped) {
                pending_.push_back({&agent, now, agent.GetTransform().Position(), moved});
            }
            m.seen = now;
        }
    }

    // Timed by the caller: the changes, arrivals, the crowd, then the physics step.
    void Step(float dt) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const Change& change : pending_) {
            Apply(change);
        }
        pending_.clear();
        BrakeArrivals();
        crowd_->update(dt, nullptr);
        const auto t1 = std::chrono::steady_clock::now();
        world_.stepSimulation(dt, 0);
        const auto t2 = std::chrono::steady_clock::now();
        crowdTime += t1 - t0;
        physicsTime += t2 - t1;
    }

    int AgentCount() const {
        int n = 0;
        for (int i = 0; i < crowd_->getAgentCount(); ++i) {
            n += crowd_->getAgent(i)->active ? 1 : 0;
        }
        return n;
    }
    int BodyCount() const { return static_cast<int>(bodies_.size()); }

    std::chrono::steady_clock::duration crowdTime{};
    std::chrono::steady_clock::duration physicsTime{};

private:
    struct Mirror {
        Walker seen;
        int index = -1;
        float speed = 0.0f;
        float stoppingDistance = 0.0f;
        bool braking = false; // stopped, or arrived
    };
    struct Change {
        const NavAgent* agent;
        Walker now;
        glm::vec3 position;
        bool newTarget;
    };

    void Apply(const Change& change) {
        Mirror& m = mirrors_[change.agent];
        if (!change.now.active) {
            if (m.index >= 0) {
                crowd_->removeAgent(m.index);
                m.index = -1;
            }
            return;
        }
        if (m.index < 0) {
            m.speed = change.agent->speed;
            m.stoppingDistance = change.agent->stoppingDistance;
            dtCrowdAgentParams params = Params(*change.agent, m.speed);
            m.index = crowd_->addAgent(&change.position.x, &params);
            m.braking = false;
            if (m.index < 0) {
                return;
            }
        }
        // A new walk takes the brakes off, unless the game holds the walker stopped.
        if (change.newTarget) {
            RequestMove(m.index, change.now.target);
        } else if (!change.now.hasTarget) {
            crowd_->resetMoveTarget(m.index);
        }
        SetBraking(m, change.now.stopped, *change.agent);
    }

    dtCrowdAgentParams Params(const NavAgent& agent, float maxSpeed) const {
        dtCrowdAgentParams params{};
        params.radius = agent.radius;
        params.height = agent.height;
        params.maxAcceleration = agent.acceleration;
        params.maxSpeed = maxSpeed;
        params.collisionQueryRange = agent.radius * 12.0f;
        params.pathOptimizationRange = agent.radius * 30.0f;
        params.separationWeight = 2.0f;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        if (avoidance_.obstacleAvoidance && agent.avoidOthers) {
            params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        }
        params.obstacleAvoidanceType =
            static_cast<unsigned char>(std::clamp(avoidance_.avoidanceQuality, 0, 3));
        return params;
    }

    void SetBraking(Mirror& m, bool braking, const NavAgent& agent) {
        if (m.braking == braking) {
            return;
        }
        m.braking = braking;
        const dtCrowdAgentParams params = Params(agent, braking ? 0.0f : m.speed);
        crowd_->updateAgentParameters(m.index, &params);
    }

    void RequestMove(int index, const glm::vec3& target) {
        const float extents[3] = {nav_.searchExtent, nav_.agentHeight, nav_.searchExtent};
        dtPolyRef ref = 0;
        float nearest[3];
        if (dtStatusSucceed(
                query_->findNearestPoly(&target.x, extents, crowd_->getFilter(0), &ref, nearest)) &&
            ref != 0) {
            crowd_->requestMoveTarget(index, ref, nearest);
        }
    }

    // A walker within its stopping distance of the end of its path brakes to a halt.
    void BrakeArrivals() {
        for (auto& [agent, m] : mirrors_) {
            if (m.index < 0 || m.braking || !m.seen.hasTarget) {
                continue;
            }
            const dtCrowdAgent* ag = crowd_->getAgent(m.index);
            if (ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) != 0 &&
                dtVdist2D(ag->npos, &ag->cornerVerts[(ag->ncorners - 1) * 3]) <= m.stoppingDistance) {
                SetBraking(m, true, *agent);
            }
        }
    }

    // Every collider of the game's world, with its shape and pose, as a body of the same kind:
    // static, kinematic or dynamic; triggers as bodies that push nothing.
    void CopyColliders(const Scene& scene) {
        PhysicsWorld& world = *PhysicsWorld::Find(scene);
        world.SyncTransforms();
        world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        // Boxes of things that never move are not worked out again in every step.
        world_.setForceUpdateAllAabbs(false);
        for (const Collider* collider :
             world.OverlapBox(glm::vec3(0.0f), glm::vec3(1000.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                              PhysicsWorld::AllLayers, true)) {
            const Transform& t = collider->GetTransform();
            const ColliderShape shape = collider->Shape().Scaled(t.LossyScale());
            shapes_.push_back(MakeShape(shape));
            const glm::vec3 centre = t.Position() + t.Rotation() * shape.center;
            const glm::quat r = t.Rotation();
            const Rigidbody* body = collider->AttachedRigidbody();
            const bool dynamic = body != nullptr && !body->IsKinematic();
            btVector3 inertia(0.0f, 0.0f, 0.0f);
            const float mass = dynamic ? body->Mass() : 0.0f;
            if (dynamic) {
                shapes_.back()->calculateLocalInertia(mass, inertia);
            }
            auto copy = std::make_unique<btRigidBody>(mass, nullptr, shapes_.back().get(), inertia);
            copy->setWorldTransform(
                btTransform(btQuaternion(r.x, r.y, r.z, r.w), btVector3(centre.x, centre.y, centre.z)));
            if (body != nullptr && body->IsKinematic()) {
                copy->setCollisionFlags(copy->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            }
            if (collider->IsTrigger()) {
                copy->setCollisionFlags(copy->getCollisionFlags() |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
            }
            world_.addRigidBody(copy.get());
            if (body == nullptr) {
                copy->setActivationState(ISLAND_SLEEPING);
            }
            bodies_.push_back(std::move(copy));
        }
    }

    static std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape) {
        switch (shape.kind) {
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius);
        case ColliderShape::Kind::Capsule:
            return std::make_unique<btCapsuleShape>(shape.radius,
                                                    std::max(0.0f, shape.height - 2.0f * shape.radius));
        case ColliderShape::Kind::Box:
            break;
        }
        return std::make_unique<btBoxShape>(
            btVector3(shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z));
    }

    NavSettings nav_;
    CrowdSettings avoidance_;
    NavTiledMesh tiled_;
    std::unique_ptr<dtNavMeshQuery, DetourFree> query_;
    std::unique_ptr<dtCrowd, DetourFree> crowd_;
    std::map<const NavAgent*, Mirror> mirrors_;
    std::vector<Change> pending_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

std::vector<Customer*> Active() {
    return CustomerGenerator::Instance()->ActiveCustomers();
}

// Each iteration is one game step and one bare step, timed apart; the iteration's time is the
// game's, the bare step's is a counter beside it.
void RunSteps(benchmark::State& state, int customers, int storeFor, const CrowdSettings& crowd = {}) {
    const auto setupStart = std::chrono::steady_clock::now();
    GameStore game(customers, storeFor, crowd);
    BareStore bare(game, crowd);
    const auto warmupStart = std::chrono::steady_clock::now();
    const CustomerController& flow = *CustomerController::Instance();
    const std::vector<Customer*>& everyone = CustomerGenerator::Instance()->Customers();

    // Fill the store, then let the visits spread over all their stages.
    float full = -1.0f;
    const float warmupLimit = WarmupLimit(customers);
    for (float t = 0.0f; t < warmupLimit && (full < 0.0f || t < full + kSettleSeconds); t += kStep) {
        game.Tick();
        bare.Observe(everyone);
        bare.Step(kStep);
        if (full < 0.0f && flow.CustomerCount() >= customers) {
            full = t;
        }
    }
    if (full < 0.0f) {
        state.SkipWithError("the store never filled to its allowance");
        return;
    }
    const double setupSeconds = Seconds(warmupStart - setupStart);
    const double warmupSeconds = Seconds(std::chrono::steady_clock::now() - warmupStart);
    const long long servedBefore = game.Served();
    bare.crowdTime = {};
    bare.physicsTime = {};
    using Clock = std::chrono::steady_clock;
    double gameSeconds = 0.0;
    double bareSeconds = 0.0;
    double inStore = 0.0;
    double walkers = 0.0;
    double agents = 0.0;
    int steps = 0;
    // The game's own calls into the two libraries during its timed steps.
    LibraryTally inGame;
    for (auto _ : state) {
        if (++steps % kRestockEverySteps == 0) {
            game.Stock();
        }
        auto t0 = Clock::now();
        auto t1 = t0;
        {
            const LibraryClock::Counting counting(inGame);
            t0 = Clock::now();
            game.Tick();
            t1 = Clock::now();
        }
        bare.Observe(everyone);
        const auto t2 = Clock::now();
        bare.Step(kStep);
        const auto t3 = Clock::now();
        gameSeconds += Seconds(t1 - t0);
        bareSeconds += Seconds(t3 - t2);
        state.SetIterationTime(Seconds(t1 - t0));
        inStore += flow.CustomerCount();
        walkers += static_cast<double>(Active().size());
        agents += bare.AgentCount();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["in_store"] = inStore / n;
    state.counters["customers_out"] = walkers / n;
    state.counters["bare_agents"] = agents / n;
    state.counters["served_per_min"] = static_cast<double>(game.Served() - servedBefore) / (n * kStep) * 60.0;
    state.counters["game_us"] = gameSeconds / n * 1e6;
    state.counters["bare_us"] = bareSeconds / n * 1e6;
    state.counters["bare_crowd_us"] = Seconds(bare.crowdTime) / n * 1e6;
    state.counters["bare_physics_us"] = Seconds(bare.physicsTime) / n * 1e6;
    state.counters["us_per_customer"] = gameSeconds / n * 1e6 / customers;
    state.counters["bodies"] = bare.BodyCount();
    // Wall-clock seconds of building, stocking and opening the store, and of filling it.
    state.counters["setup_s"] = setupSeconds;
    state.counters["warmup_s"] = warmupSeconds;
    state.counters["overhead_pct"] = bareSeconds > 0.0 ? (gameSeconds / bareSeconds - 1.0) * 100.0 : 0.0;
    // What the game's step spent inside the libraries themselves, and what its own code adds to that.
    const double libNavigation = Seconds(inGame.navigation);
    const double libPhysics = Seconds(inGame.physics);
    const double lib = libNavigation + libPhysics;
    state.counters["lib_nav_us"] = libNavigation / n * 1e6;
    state.counters["lib_physics_us"] = libPhysics / n * 1e6;
    state.counters["lib_us"] = lib / n * 1e6;
    state.counters["own_overhead_pct"] = lib > 0.0 ? (gameSeconds - lib) / lib * 100.0 : 0.0;
}
void BM_GameStep(benchmark::State& state) {
    const int customers = static_cast<int>(state.range(0));
    RunSteps(state, customers, customers);
}
BENCHMARK(BM_GameStep)
    ->ArgName("customers")
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->UseManualTime()
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMicrosecond);

// Fewer customers in the store laid out for 200: what the head count costs apart from the size of
// the store and its stock.
void BM_CustomersInLargeStore(benchmark::State& state) {
    RunSteps(state, static_cast<int>(state.range(0)), 200);
}
BENCHMARK(BM_CustomersInLargeStore)
    ->ArgName("customers")
    ->Arg(10)
    ->Arg(50)
    ->UseManualTime()
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMicrosecond);

// Opt-in: only a filter that names it runs it (see the header comment).
void BM_ThousandCustomerStep(benchmark::State& state) {
    if (benchmark::GetBenchmarkFilter().find("Thousand") == std::string::npos) {
        state.SkipWithError("a long run: ask for it with --benchmark_filter=ThousandCustomerStep");
        return;
    }
    CrowdSettings crowd;
    crowd.capacity = 2048;
    const int customers = static_cast<int>(state.range(0));
    RunSteps(state, customers, customers, crowd);
}
BENCHMARK(BM_ThousandCustomerStep)
    ->ArgName("customers")
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(kTimedSteps)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qm
