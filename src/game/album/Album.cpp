#include "game/album/Album.hpp"

#include "game/album/CardTemplate.hpp"
#include "game/cards/Card.hpp"
#include "game/cards/CardManager.hpp"
#include "game/core/Feedback.hpp"
#include "game/shelves/Product.hpp"
#include "game/shelves/ProductTemplates.hpp"
#include "game/store/CardQuantity.hpp"
#include "game/store/CardSO.hpp"
#include "game/store/IDManager.hpp"
#include "platform/Scene.hpp"
#include "platform/Scheduler.hpp"
#include "platform/visual/Camera.hpp"
#include "platform/visual/MeshRenderer.hpp"

#include <glm/gtc/constants.hpp>

namespace qm {

namespace {

constexpr glm::vec4 kCoverColor{0.36f, 0.13f, 0.11f, 1.0f};
constexpr glm::vec4 kPaperColor{0.95f, 0.93f, 0.86f, 1.0f};
constexpr float kBoardThickness = 0.006f;
constexpr float kSheetThickness = 0.001f;
constexpr float kBoardMargin = 0.005f;

// Depths in the book, towards the reader positive, with the right page's paper at 0. The left
// page is the inside of the front cover, so when it lies open it sits behind the right page.
constexpr float kRightCards = 0.0015f;
constexpr float kRightSheet = -0.001f;
constexpr float kBackBoard = -0.0055f;
constexpr float kLeftCards = -0.011f;
constexpr float kLeftSheet = -0.0125f;
constexpr float kFrontBoard = -0.016f;
// The loose page, as it lies over the right page (front face) or over the left one (back face).
constexpr float kTurningFrontCards = 0.0075f;
constexpr float kTurningSheet = 0.006f;
constexpr float kTurningBackCards = -0.0045f;

const glm::vec3 kX{1.0f, 0.0f, 0.0f};
const glm::vec3 kY{0.0f, 1.0f, 0.0f};
const glm::vec3 kZ{0.0f, 0.0f, 1.0f};

glm::quat Hinge() {
    // A hinge's x axis runs up the spine, so the swings about x that open the cover and turn the
    // page go about the spine.
    return glm::angleAxis(glm::half_pi<float>(), kZ);
}

// A face that lies open on the left once its hinge has swung by -180 degrees: laid out there
// as the reader sees it.
glm::quat OpenLeftFace() {
    return glm::angleAxis(glm::pi<float>(), kX) * glm::angleAxis(-glm::half_pi<float>(), kZ);
}

glm::quat Swung(float degrees) {
    return QuatFromEuler({degrees, 0.0f, 0.0f});
}

} // namespace

void Album::Awake() {
    BuildBook();
}

void Album::OnDestroy() {
    GetScene().GetScheduler().CancelTarget(this);
}

Transform& Album::AddFrame(const char* name, Transform& parent, glm::vec3 at, const glm::quat& rotation) {
    Transform& t = GetScene().CreateObject(name, &parent).GetTransform();
    t.SetLocalPosition(at);
    t.SetLocalRotation(rotation);
    return t;
}

Transform& Album::AddPart(const char* name, Transform& parent, glm::vec3 at, glm::vec3 size,
                          glm::vec4 color) {
    Transform& t = AddFrame(name, parent, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.Owner().AddComponent<MeshRenderer>(MeshShape::Box, size, color);
    return t;
}

void Album::BuildBook() {
    const float w = kPageWidth;
    const float h = kPageHeight;
    const glm::vec3 board{w + 2.0f * kBoardMargin, h + 2.0f * kBoardMargin, kBoardThickness};
    const glm::vec3 sheet{w, h, kSheetThickness};
    // The visual turns to the reader: inside it x is the reader's right and the book lies ahead.
    visualTransform_ = &AddFrame("Visual", GetTransform(), {0.0f, kLoweredHeight, 0.0f},
                                 glm::angleAxis(glm::pi<float>(), kY));
    Transform& book = AddFrame("Book", *visualTransform_, {0.0f, 0.0f, -kDistance}, glm::quat(1, 0, 0, 0));
    AddPart("BackCover", book, {w / 2.0f, 0.0f, kBackBoard}, board, kCoverColor);
    AddPart("RightSheet", book, {w / 2.0f, 0.0f, kRightSheet}, sheet, kPaperColor);
    AddPart("Spine", book, {0.0f, 0.0f, 0.5f * (kBackBoard + kFrontBoard) + 0.005f},
            {0.012f, board.y, -kFrontBoard - kBackBoard + 0.01f}, kCoverColor);
    Transform& rightPage = AddFrame("RightPage", book, {0.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    BuildSlots(rightPage, rightCardTemplateArray_, false, kRightCards);

    Transform& coverHinge = AddFrame("CoverHinge", book, {0.0f, 0.0f, 0.0f}, Hinge());
    frontCoverTransform_ = &AddFrame("FrontCover", coverHinge, {0.0f, 0.0f, 0.0f}, Swung(0.0f));
    Transform& inside = AddFrame("Inside", *frontCoverTransform_, {0.0f, 0.0f, 0.0f}, OpenLeftFace());
    AddPart("Board", inside, {-w / 2.0f, 0.0f, kFrontBoard}, board, kCoverColor);
    AddPart("LeftSheet", inside, {-w / 2.0f, 0.0f, kLeftSheet}, sheet, kPaperColor);
    BuildSlots(inside, leftCardTemplateArray_, true, kLeftCards);

    Transform& pageHinge = AddFrame("PageHinge", book, {0.0f, 0.0f, 0.0f}, Hinge());
    pageTransform_ = &AddFrame("TurningPage", pageHinge, {0.0f, 0.0f, 0.0f}, Swung(0.0f));
    Transform& front = AddFrame("Front", *pageTransform_, {0.0f, 0.0f, 0.0f}, glm::inverse(Hinge()));
    AddPart("Sheet", front, {w / 2.0f, 0.0f, kTurningSheet}, sheet, kPaperColor);
    BuildSlots(front, rightCardTemplateCopyArray_, false, kTurningFrontCards);
    Transform& back = AddFrame("Back", *pageTransform_, {0.0f, 0.0f, 0.0f}, OpenLeftFace());
    BuildSlots(back, leftCardTemplateCopyArray_, true, kTurningBackCards);

    pageTransform_->Owner().SetActive(false);
    visualTransform_->Owner().SetActive(false);
}

void Album::BuildSlots(Transform& parent, Page& page, bool onLeft, float depth) {
    // Three across and two down, read left to right and top to bottom, the count under each card.
    const float edge = 0.5f * (kPageWidth - 2.0f * kColumnPitch);
    for (int i = 0; i < CARDS_PER_SINGLE_PAGE; ++i) {
        const int row = i / 3;
        const int column = i % 3;
        const float x = (onLeft ? -kPageWidth : 0.0f) + edge + static_cast<float>(column) * kColumnPitch;
        const float y = (row == 0 ? 0.5f : -0.5f) * kRowPitch + 0.006f;
        Transform& slot = AddFrame("Slot", parent, {x, y, depth}, glm::quat(1, 0, 0, 0));
        page[static_cast<std::size_t>(i)] = &slot.Owner().AddComponent<CardTemplate>();
    }
}

bool Album::IsShown() const {
    return visualTransform_->Owner().ActiveSelf();
}

bool Album::TurningPageShown() const {
    return pageTransform_->Owner().ActiveInHierarchy();
}

bool Album::Interact(InteractType /*interactType*/) {
    Open();
    return true;
}

void Album::SetupCardTemplates(const Page& slots, int page, bool left) const {
    const CardManager* cards = CardManager::Instance();
    const IDManager* ids = IDManager::Instance();
    const auto* list = cards != nullptr ? cards->UnlockedCardList().get() : nullptr;
    const int n = list != nullptr ? static_cast<int>(list->size()) : 0;
    for (int i = 0; i < CARDS_PER_SINGLE_PAGE; ++i) {
        CardTemplate& slot = *slots[static_cast<std::size_t>(i)];
        // Place k of the book shows entry N - 1 - k: the list is read from its end.
        const int place = CARDS_PER_PAGE * page + (left ? 0 : CARDS_PER_SINGLE_PAGE) + i;
        const int index = n - 1 - place;
        const CardQuantity* entry = index >= 0 ? (*list)[static_cast<std::size_t>(index)].get() : nullptr;
        // An entry naming a card the catalog has not got is left out rather than shown blank.
        const CardSO* cardSO =
            entry != nullptr && ids != nullptr ? ids->GetCardFromID(entry->cardID) : nullptr;
        if (cardSO == nullptr) {
            slot.Hide();
            continue;
        }
        slot.Setup(cardSO, entry->rarity, entry->value);
    }
}

void Album::FillSpread() const {
    SetupCardTemplates(leftCardTemplateArray_, currentPage_, true);
    SetupCardTemplates(rightCardTemplateArray_, currentPage_, false);
}

void Album::StandBeforeEye() {
    const Camera* camera = Camera::Main(GetScene());
    if (camera == nullptr) {
        return;
    }
    // Facing the reader: the book's forward is the eye's backward.
    GetTransform().SetPositionAndRotation(camera->Position(), camera->GetTransform().Rotation() *
                                                                  glm::angleAxis(glm::pi<float>(), kY));
}

void Album::FinishMotion() {
    GetScene().GetScheduler().CancelTarget(this, true);
}

void Album::Swing(Transform& part, const glm::quat& from, const glm::quat& to, Ease ease, float delay,
                  std::function<void()> done) {
    Transform* moved = &part;
    GetScene()
        .GetScheduler()
        .Value(0.0f, 1.0f, kSwingSeconds,
               [moved, from, to](float t) { moved->SetLocalRotation(glm::slerp(from, to, t)); })
        .SetEase(ease)
        .SetDelay(delay)
        .SetTarget(this)
        .OnComplete(std::move(done));
}

void Album::Open() {
    if (inAnimation_) {
        return;
    }
    FinishMotion(); // a book still closing is put away first
    inAnimation_ = true;
    StandBeforeEye();
    FillSpread();
    visualTransform_->Owner().SetActive(true);
    const glm::vec3 at = visualTransform_->LocalPosition();
    visualTransform_->SetLocalPosition({at.x, kLoweredHeight, at.z});
    frontCoverTransform_->SetLocalRotation(Swung(0.0f));
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.MoveLocalY(*visualTransform_, 0.0f, kRiseSeconds).SetEase(Ease::OutSine).SetTarget(this);
    Swing(*frontCoverTransform_, Swung(0.0f), Swung(kOpenAngle), Ease::OutSine, kCoverDelaySeconds,
          [this] { inAnimation_ = false; });
}

void Album::Close() {
    // Closing never waits: an opening or a turn still running is brought to its end first.
    FinishMotion();
    Scheduler& scheduler = GetScene().GetScheduler();
    scheduler.MoveLocalY(*visualTransform_, kLoweredHeight, kRiseSeconds)
        .SetEase(Ease::InSine)
        .SetDelay(kCoverDelaySeconds)
        .SetTarget(this);
    Swing(*frontCoverTransform_, frontCoverTransform_->LocalRotation(), Swung(0.0f), Ease::InSine, 0.0f,
          [this] { visualTransform_->Owner().SetActive(false); });
}

void Album::NextPage() {
    if (!IsShown() || inAnimation_ || currentPage_ >= TOTAL_PAGE_COUNT) {
        return;
    }
    inAnimation_ = true;
    Cue(GetScene(), AudioName::PageTurn);
    // The loose page carries the right page away and brings the next spread's left page.
    SetupCardTemplates(rightCardTemplateCopyArray_, currentPage_, false);
    ++currentPage_;
    SetupCardTemplates(leftCardTemplateCopyArray_, currentPage_, true);
    Turn(0.0f, kOpenAngle, true);
}

void Album::PreviousPage() {
    if (!IsShown() || inAnimation_ || currentPage_ <= 0) {
        return;
    }
    inAnimation_ = true;
    Cue(GetScene(), AudioName::PageTurn);
    SetupCardTemplates(leftCardTemplateCopyArray_, currentPage_, true);
    --currentPage_;
    SetupCardTemplates(rightCardTemplateCopyArray_, currentPage_, false);
    Turn(kOpenAngle, 0.0f, false);
}

void Album::Turn(float fromAngle, float toAngle, bool rightFirst) {
    const int page = currentPage_;
    Scheduler& scheduler = GetScene().GetScheduler();
    // The page it leaves uncovered first is filled early, the one it lands on late.
    scheduler.DelayedCall(
        kTurnRightFillSeconds,
        [this, page, rightFirst] {
            SetupCardTemplates(rightFirst ? rightCardTemplateArray_ : leftCardTemplateArray_, page,
                               !rightFirst);
        },
        this);
    scheduler.DelayedCall(
        kTurnLeftFillSeconds,
        [this, page, rightFirst] {
            SetupCardTemplates(rightFirst ? leftCardTemplateArray_ : rightCardTemplateArray_, page,
                               rightFirst);
        },
        this);
    pageTransform_->SetLocalRotation(Swung(fromAngle));
    pageTransform_->Owner().SetActive(true);
    Swing(*pageTransform_, Swung(fromAngle), Swung(toAngle), Ease::Linear, 0.0f, [this] {
        inAnimation_ = false;
        pageTransform_->Owner().SetActive(false);
    });
}

void Album::SortCollection(int sortID) {
    CardManager* cards = CardManager::Instance();
    if (cards == nullptr) {
        return;
    }
    switch (sortID) {
    case 0:
        cards->SortByID();
        break;
    case 1:
        cards->SortByRarity();
        break;
    case 2:
        cards->SortByQuantity();
        break;
    case 3:
        cards->SortByValue();
        break;
    default:
        break; // no such sort: the order stays
    }
}

void Album::Sort(int sortID) {
    SortCollection(sortID);
    FillSpread();
}

void Album::HideFirstShowing(const CardTemplate& shown) {
    // Matched by card and rarity: the same card in another rarity keeps its place.
    for (const Page* page : {&leftCardTemplateArray_, &rightCardTemplateArray_}) {
        for (CardTemplate* slot : *page) {
            if (slot->Shown() && slot->GetCardSO() == shown.GetCardSO() &&
                slot->GetCardRarity() == shown.GetCardRarity()) {
                slot->Hide();
                return;
            }
        }
    }
}

Product* Album::Take(CardTemplate& cardTemplate) {
    const CardSO* cardSO = cardTemplate.GetCardSO();
    const CardManager* cards = CardManager::Instance();
    const IDManager* ids = IDManager::Instance();
    if (cardSO == nullptr || cards == nullptr || ids == nullptr) {
        return nullptr;
    }
    const CardRarity rarity = cardTemplate.GetCardRarity();
    const float value = cardTemplate.GetCard().CardValue();
    const ProductSO* productSO = ids->GetProductFromID(cardSO->productID);
    if (productSO == nullptr) {
        return nullptr;
    }
    Product* item = TakeProductItem(GetScene(), *productSO, cardTemplate.GetCard().GetTransform());
    if (item == nullptr) {
        return nullptr;
    }
    // Out of the book, where the card lay: the book is put away without it.
    item->GetTransform().SetParent(nullptr, true);
    // The last copy leaves its place empty while the book closes.
    if (cards->GetCardCount(cardSO->ID, rarity) == 1) {
        HideFirstShowing(cardTemplate);
    }
    item->StopInteraction();
    if (Card* card = item->Object().GetComponent<Card>()) {
        card->SetCardRarity(rarity);
        card->SetCardValue(value);
    }
    return item;
}

} // namespace qm
