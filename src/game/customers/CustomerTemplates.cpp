/*
 * Defines the customer characters and their animation states. Registration pairs a build, a skin
 * tone and a clothes colour for each template name and stores a builder with them. When run, that
 * builder assembles the figure, agent, animator, hand, bag and payment props on a root object,
 * then passes pointers to those pieces to the Customer component.
 */
#include "game/customers/CustomerTemplates.hpp"

#include "game/customers/Customer.hpp"
#include "platform/Scene.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/navigation/NavAgent.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <array>

namespace qm {

namespace {

// Figure size. The height also becomes the agent's height and scales how high the hand, bag and
// payment props sit.
struct Build {
    float width;
    float height;
    float depth;
};

// Slim, average and broad; short to tall.
constexpr std::array<Build, 4> kBuilds{
    {{0.42f, 1.68f, 0.28f}, {0.46f, 1.78f, 0.3f}, {0.54f, 1.74f, 0.34f}, {0.44f, 1.62f, 0.29f}}};
constexpr std::array<glm::vec4, 4> kSkins{{{0.96f, 0.8f, 0.69f, 1.0f},
                                           {0.84f, 0.63f, 0.48f, 1.0f},
                                           {0.6f, 0.42f, 0.3f, 1.0f},
                                           {0.38f, 0.26f, 0.19f, 1.0f}}};
constexpr std::array<glm::vec4, 8> kClothes{{{0.78f, 0.25f, 0.22f, 1.0f},
                                             {0.2f, 0.45f, 0.7f, 1.0f},
                                             {0.25f, 0.58f, 0.36f, 1.0f},
                                             {0.92f, 0.72f, 0.25f, 1.0f},
                                             {0.55f, 0.33f, 0.62f, 1.0f},
                                             {0.9f, 0.5f, 0.2f, 1.0f},
                                             {0.2f, 0.62f, 0.62f, 1.0f},
                                             {0.85f, 0.85f, 0.8f, 1.0f}}};
// One template for each clothes colour. The four builds each come round twice, so templates four
// apart share build and skin and differ in clothes.
constexpr int kTemplateCount = 8;

constexpr glm::vec4 kBagColor{0.74f, 0.56f, 0.36f, 1.0f};
constexpr glm::vec4 kCashColor{0.45f, 0.7f, 0.42f, 1.0f};
constexpr glm::vec4 kCardColor{0.16f, 0.3f, 0.7f, 1.0f};

// How far forward (radians) a figure's arm is swung to hand something over, as the window
// poses the giving gesture.
constexpr float kPayingArmSwing = 1.15f;

constexpr float kWalkSpeed = 1.3f;
// Slim enough for two to pass in the doorway and between shelves.
constexpr float kRadius = 0.22f;

// Creates a child of the root, with the offset taken in the root's space so the part moves with
// the figure.
GameObject& Part(GameObject& root, const char* name, const glm::vec3& at) {
    GameObject& part = root.GetScene().CreateObject(name, &root.GetTransform());
    part.GetTransform().SetLocalPosition(at);
    return part;
}

void BuildCustomer(GameObject& root, const Build& build, const glm::vec4& skin, const glm::vec4& clothes) {
    auto& figure = root.AddComponent<MeshRenderer>(
        MeshShape::Figure, glm::vec3(build.width, build.height, build.depth), clothes);
    figure.SetAccent(skin);
    // Heights below are written for a 1.75 figure and scaled to this one: a build 1.68 tall gives
    // 0.96, which puts the hand at 0.85 * 0.96 = 0.816.
    const float s = build.height / 1.75f;

    Customer::Parts parts;
    parts.agent = &root.AddComponent<NavAgent>();
    parts.agent->speed = kWalkSpeed;
    // Only a starting value; each walk begun through CustomerWalker sets its own stopping
    // distance.
    parts.agent->stoppingDistance = Customer::kLooseArrival;
    parts.agent->radius = kRadius;
    parts.agent->height = build.height;
    parts.animator = &root.AddComponent<Animator>(CustomerAnimatorController());

    // The right hand, in front of the hip; the bag hangs from the left hand and swings with it.
    parts.handTransform = &Part(root, "Hand", {0.5f * build.width, 0.85f * s, -0.05f}).GetTransform();
    // Negative x is the left side. The extra 0.06 keeps the bag's centre outside the body: a width
    // of 0.42 puts it at -0.21 - 0.06 = -0.27.
    GameObject& bag = Part(root, "Bag", {-0.5f * build.width - 0.06f, 0.6f * s, 0.0f});
    MeshRenderer& bagMesh =
        bag.AddComponent<MeshRenderer>(MeshShape::Box, glm::vec3(0.1f, 0.32f, 0.26f), kBagColor);
    bagMesh.SetTexture("cardboard");
    bagMesh.SetHeldIn(HeldHand::Left);
    parts.bagTransform = &bag.GetTransform();

    // In the right hand, placed as it rests with the arm hanging and tilted so that it lies
    // flat when the arm is held out toward the counter to pay.
    const glm::vec3 inRightHand{0.5f * build.width, 0.8f * s, -0.06f * s};
    // The tilt is the arm's swing with the sign reversed, so the two cancel when the arm is out:
    // 1.15 radians, about 66 degrees.
    const glm::quat flatWhenHeldOut = glm::angleAxis(-kPayingArmSwing, glm::vec3(1.0f, 0.0f, 0.0f));
    GameObject& cash = Part(root, "Cash", inRightHand);
    cash.GetTransform().SetLocalRotation(flatWhenHeldOut);
    cash.AddComponent<MeshRenderer>(MeshShape::Box, glm::vec3(0.15f, 0.005f, 0.07f), kCashColor)
        .SetHeldIn(HeldHand::Right);
    parts.cashProp = &cash;
    GameObject& card = Part(root, "Card", inRightHand);
    card.GetTransform().SetLocalRotation(flatWhenHeldOut);
    card.AddComponent<MeshRenderer>(MeshShape::Box, glm::vec3(0.085f, 0.004f, 0.054f), kCardColor)
        .SetHeldIn(HeldHand::Right);
    parts.cardProp = &card;

    // Last, so it finds every part it drives already made.
    root.AddComponent<Customer>(parts);
}

} // namespace

AnimatorControllerData CustomerAnimatorController() {
    AnimatorControllerData data;
    // Idle is the starting state and the one many gestures name as their follow-up, so its name
    // has to match in all those places.
    data.AddState(AnimatorState("Idle", 2.0f));
    data.SetDefaultState("Idle");
    constexpr float kBlend = 0.15f;
    data.AddTriggerState("Walk", 1.0f, true, "", kBlend);
    data.AddTriggerState("Idle1", 2.0f, true, "", kBlend);
    data.AddTriggerState("Idle2", 3.0f, true, "", kBlend);
    // A reach holds its last pose until the next reach or its exit.
    data.AddTriggerState("EnterLow", Customer::kEnterLow, false, "", kBlend);
    // The reach lengths come from Customer's own constants, so the clips and the customer's timing
    // change together; a literal here could let them drift apart.
    data.AddTriggerState("EnterMid", Customer::kEnterMid, false, "", kBlend);
    data.AddTriggerState("EnterHigh", Customer::kEnterHigh, false, "", kBlend);
    data.AddTriggerState("RepeatLow", Customer::kRepeatLow, false, "", kBlend);
    data.AddTriggerState("RepeatMid", Customer::kRepeatMid, false, "", kBlend);
    data.AddTriggerState("RepeatHigh", Customer::kRepeatHigh, false, "", kBlend);
    // Leaving a reach leads back to Idle, at whichever height it was made.
    data.AddTriggerState("ExitLow", Customer::kExitLow, false, "Idle", kBlend);
    data.AddTriggerState("ExitMid", Customer::kExitMid, false, "Idle", kBlend);
    data.AddTriggerState("ExitHigh", Customer::kExitHigh, false, "Idle", kBlend);
    data.AddTriggerState("Give", 1.0f, false, "", kBlend);
    data.AddTriggerState("Cheer", Customer::kCheer, false, "Idle", kBlend);
    data.AddTriggerState("Angry", Customer::kAngry, false, "Idle", kBlend);
    data.AddTriggerState("Look", Customer::kLook, false, "Idle", kBlend);
    data.AddTriggerState("Sit", 2.0f, true, "", kBlend);
    // Gestures made at a play table lead back to Sit, so the figure stays seated between them;
    // Stand is the one that leads from the table to Idle.
    data.AddTriggerState("SwingCards", 1.5f, false, "Sit", kBlend);
    data.AddTriggerState("WonGame", 2.0f, false, "Sit", kBlend);
    data.AddTriggerState("LostGame", 2.0f, false, "Sit", kBlend);
    data.AddTriggerState("Stand", Customer::kStand, false, "Idle", kBlend);
    return data;
}

std::vector<std::string> RegisterCustomerTemplates(Scene& scene) {
    std::vector<std::string> names;
    for (int i = 0; i < kTemplateCount; ++i) {
        const std::string name = "Customer" + std::to_string(i);
        // Added before the check below, so a repeated call still returns the full list of names
        // even though it registers nothing new.
        names.push_back(name);
        if (scene.Templates().Has(name)) {
            continue;
        }
        const auto at = static_cast<std::size_t>(i);
        const Build build = kBuilds[at % kBuilds.size()];
        // Stepping by 3 through four skins visits them all in a different order from the builds:
        // indices 0 to 3 give skins 1, 0, 3, 2. Index 5 gets build 1, skin 0 and clothes 5.
        const glm::vec4 skin = kSkins[(at * 3 + 1) % kSkins.size()];
        const glm::vec4 clothes = kClothes[at % kClothes.size()];
        // The looks are captured by value because the builder can run after this loop's locals are
        // gone.
        scene.Templates().Register(
            name, [build, skin, clothes](GameObject& root) { BuildCustomer(root, build, skin, clothes); });
    }
    return names;
}

} // namespace qm
