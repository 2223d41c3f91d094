/*
 * Checks what the player sees and hears in answer to game events: toasts, sound cues, music,
 * footsteps and the store level badge. Each test acts through a controller or a signal in a full
 * test scene, runs frames for a measured time and reads the result from the screen elements or
 * from the log of the silent audio backend. Many run lengths are chosen to fall just before or
 * just after the end of a fade or a delay, so a change to those timings means changing the numbers
 * here too.
 */
#include "game/core/Feedback.hpp"

#include "game/core/MessageColors.hpp"
#include "game/daycycle/DayNightManager.hpp"
#include "game/feedback/NotificationController.hpp"
#include "game/feedback/NotificationUI.hpp"
#include "game/feedback/PositionalAudioPlayer.hpp"
#include "game/feedback/SoundController.hpp"
#include "game/store/Catalog.hpp"
#include "game/store/SaveController.hpp"
#include "game/store/StoreLevelController.hpp"
#include "game/store/StoreLevelUI.hpp"
#include "platform/Random.hpp"
#include "platform/Scene.hpp"
#include "platform/audio/SilentAudioBackend.hpp"
#include "platform/input/TouchInput.hpp"
#include "platform/ui/FadeGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "support/TestScene.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace qm {
namespace {

class FeedbackTest : public ::testing::Test {
protected:
    // The settings go into the save before the scene is built, which lets a test look at how they
    // act at load and not only when switched later.
    static test::TestScene::Options WithSettings(bool sound, bool music) {
        test::TestScene::Options o;
        o.save["Settings"] = nlohmann::json{{"Sound", sound}, {"Music", music}};
        return o;
    }
    SilentAudioBackend& Audio() {
        return *dynamic_cast<SilentAudioBackend*>(game->GetScene().GetService<AudioBackend>());
    }
    NotificationUI& Toast() { return *NotificationUI::Instance(); }
    // A source without a clip gives an empty name, which lets a test tell that no track was
    // started from a track that is merely muted.
    std::string MusicPlaying() {
        const auto* clip = SoundController::Instance()->MusicSource().Clip();
        return clip == nullptr ? std::string() : clip->name;
    }

    // Every test starts with a default scene. A test that needs other options assigns a new one,
    // and the old scene is destroyed only after the new one has been built, so controllers have to
    // be fetched again afterwards.
    std::unique_ptr<test::TestScene> game = std::make_unique<test::TestScene>();
};

TEST_F(FeedbackTest, NewestToastReplacesTheOldOneAndFadesAfterItsReadingTime) {
    // Both messages come in the same frame, so the first would still be on screen or waiting if
    // toasts were queued.
    NotificationController::Instance()->DisplayMessage("Cart empty!", MessageColors::Red);
    NotificationController::Instance()->DisplayMessage("Item added", MessageColors::White);
    game->RunFor(0.35f);
    EXPECT_EQ(Toast().MessageText().PlainText(), "Item added");
    EXPECT_EQ(Toast().MessageText().Color(), MessageColors::White);
    EXPECT_FLOAT_EQ(Toast().MessageGroup().Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Toast().MessageGroup().AnchoredPosition().y, NotificationUI::kShownY);
    game->RunFor(1.9f); // 2.25 s: still readable
    EXPECT_FLOAT_EQ(Toast().MessageGroup().Alpha(), 1.0f);
    game->RunFor(0.45f); // 2.7 s: gone
    EXPECT_FLOAT_EQ(Toast().MessageGroup().Alpha(), 0.0f);
}

TEST_F(FeedbackTest, AMessageDuringTheFadeOutSlidesInAfresh) {
    NotificationController::Instance()->DisplayMessage("Item added", MessageColors::White);
    game->RunFor(2.45f); // fading out
    ASSERT_LT(Toast().MessageGroup().Alpha(), 1.0f);
    NotificationController::Instance()->DisplayMessage("Not enough cash!", MessageColors::Red);
    // A single frame: the new message must be almost transparent and far from its resting place,
    // which shows that it starts its slide anew and does not take over the half-faded state.
    game->RunFor(1.0f / 60.0f);
    EXPECT_LT(Toast().MessageGroup().Alpha(), 0.2f);
    EXPECT_GT(Toast().MessageGroup().AnchoredPosition().y, 150.0f);
    // About 2.02 s into the new message, which is within the 2.25 s that a toast stays readable,
    // but 4.47 s after the first one.
    game->RunFor(2.0f); // the old fade-out must not cut the new message short
    EXPECT_FLOAT_EQ(Toast().MessageGroup().Alpha(), 1.0f);
    EXPECT_EQ(Toast().MessageText().PlainText(), "Not enough cash!");
}

TEST_F(FeedbackTest, CuesPlayFlatOrPlacedAndPositionalPlayersGoBackToThePool) {
    // Drops whatever was logged while the scene was built, so the entries below can be counted
    // from zero.
    Audio().ClearLog();
    const std::size_t live = game->GetScene().Pool().LiveCount();
    SoundController::Instance()->PlayAudioClip(AudioName::Pop);
    SoundController::Instance()->PlayAudioClip3D(AudioName::ScanProduct, glm::vec3(2, 1, 3));
    ASSERT_EQ(Audio().Log().size(), 2u);
    EXPECT_EQ(Audio().Log()[0].clip, "delivery_pop");
    EXPECT_FALSE(Audio().Log()[0].spatial);
    EXPECT_TRUE(Audio().Log()[1].spatial);
    EXPECT_EQ(Audio().Log()[1].position, glm::vec3(2, 1, 3));
    // Two cues but one more live object: the flat cue takes no player from the pool.
    EXPECT_EQ(game->GetScene().Pool().LiveCount(), live + 1);
    game->RunFor(1.0f);
    EXPECT_EQ(game->GetScene().Pool().LiveCount(), live);
}

// A cue raised for an object (the money flying into the drawer) is heard from it and its player
// rides along while it plays; once the object is gone the cue is still heard, flat.
TEST_F(FeedbackTest, ACueFollowingAnObjectIsHeardFromItAndStaysWithIt) {
    Scene& scene = game->GetScene();
    GameObject& coin = scene.CreateObject("Coin");
    coin.GetTransform().SetPosition({2.0f, 1.0f, 3.0f});
    Audio().ClearLog();
    CueFollowing(scene, AudioName::Coin, coin);
    ASSERT_EQ(Audio().Log().size(), 1u);
    EXPECT_TRUE(Audio().Log()[0].spatial);
    EXPECT_EQ(Audio().Log()[0].position, glm::vec3(2.0f, 1.0f, 3.0f));
    // The player becomes a child of the coin, and this is how it follows: moving the coin moves
    // the player's world position with it.
    ASSERT_EQ(coin.GetTransform().Children().size(), 1u);
    const Transform& player = *coin.GetTransform().Children().front();
    ASSERT_NE(player.Owner().GetComponent<PositionalAudioPlayer>(), nullptr);
    coin.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    game->Frame();
    EXPECT_EQ(player.Position(), glm::vec3(5.0f, 0.0f, 0.0f));
    game->RunFor(1.0f); // played out: the player is back in the pool

    GameObject& gone = scene.CreateObject("Gone");
    // The id is taken while the object still exists, as the reference must not be used after the
    // destruction.
    const std::uint64_t id = gone.Id();
    scene.Destroy(gone);
    // One frame lets the destruction take effect, which the lookup below confirms.
    game->Frame();
    ASSERT_EQ(scene.FindById(id), nullptr);
    Audio().ClearLog();
    // The signal is raised directly because CueFollowing needs a live object to be passed in. It
    // carries no position, only the id of the destroyed object, so there is no place left to play
    // from.
    scene.Signals().Raise(CueRequested{AudioName::Pop, std::nullopt, id});
    ASSERT_EQ(Audio().Log().size(), 1u);
    EXPECT_FALSE(Audio().Log()[0].spatial);
}

TEST_F(FeedbackTest, WithSoundOffNothingIsHeardAndFootstepsAreMuted) {
    game = std::make_unique<test::TestScene>(WithSettings(false, false));
    Audio().ClearLog();
    SoundController::Instance()->PlayAudioClip(AudioName::Error);
    SoundController::Instance()->PlayAudioClip3D(AudioName::Coin, glm::vec3(0));
    EXPECT_TRUE(Audio().Log().empty());
    // Footsteps are a loop on a source of their own, so they are silenced by muting that source
    // and not by leaving a cue out.
    EXPECT_TRUE(SoundController::Instance()->WalkSource().Mute());
}

TEST_F(FeedbackTest, MusicOffAtLoadStartsNoTrackUntilSwitchedOn) {
    game = std::make_unique<test::TestScene>(WithSettings(true, false));
    // Time enough for a track to start, as the same wait after switching the music on shows.
    game->RunFor(2.5f);
    EXPECT_TRUE(SoundController::Instance()->MusicSource().Mute());
    EXPECT_EQ(MusicPlaying(), "");
    SoundController::Instance()->SetMusicAudio(true);
    game->RunFor(2.5f);
    EXPECT_FALSE(SoundController::Instance()->MusicSource().Mute());
    EXPECT_NE(MusicPlaying(), "");
}

TEST_F(FeedbackTest, RadioWrapsToTheFirstTrackAndTheLastOfTwoQuickTapsWins) {
    SoundController& sound = *SoundController::Instance();
    // The test ends on the track at index 1, so at least two are needed.
    ASSERT_GE(sound.MusicClipLength(), 2);
    game->RunFor(2.5f);
    sound.PlayMusicClip(sound.MusicClipLength() - 1);
    game->RunFor(2.5f);
    // From the last index the next one is 0. The index changes at once, while the clip follows
    // only after the old track has faded out.
    sound.PlayNextMusicClip();
    EXPECT_EQ(sound.CurrentMusicClipIndex(), 0);
    game->RunFor(0.5f);
    sound.PlayNextMusicClip(); // within a second of the previous tap
    // The second tap moved the index from 0 to 1 while the first change was still under way. After
    // the wait that track must be playing at the full music volume of 0.35, with nothing left over
    // from the first tap.
    game->RunFor(3.0f);
    const auto& names = game->GetScene().GetService<const Catalog>()->sounds.musicAudioClipArray;
    EXPECT_EQ(MusicPlaying(), names[1]);
    EXPECT_NEAR(sound.MusicSource().Volume(), 0.35f, 1e-4f);
}

// The day's end draws from a chance of its own beside the looks': neither the simulation's draws
// nor the characters' looks after it change, so a seeded run is the same with music as without.
TEST_F(FeedbackTest, EveryDaysEndStartsARandomTrackWithoutTouchingTheScenesChance) {
    SoundController& sound = *SoundController::Instance();
    ASSERT_GE(sound.MusicClipLength(), 2);
    Scene& scene = game->GetScene();
    const auto& names = scene.GetService<const Catalog>()->sounds.musicAudioClipArray;
    std::vector<int> drawn;
    for (int day = 0; day < 8; ++day) {
        // Also covers the second that StartNewDay needs to set the morning, without which EndDay
        // would find the day already ended and return false.
        game->RunFor(2.5f); // the previous fade has finished
        ASSERT_NEAR(sound.MusicSource().Volume(), 0.35f, 1e-4f);
        // Copies of both generators, taken right before the day end with no frame in between. If
        // the day end drew from either one, the scene's next number would differ from the copy's.
        Random looks = scene.LooksRand();
        Random simulation = scene.Rand();

        ASSERT_TRUE(DayNightManager::Instance()->EndDay());

        EXPECT_EQ(scene.LooksRand().NextU32(), looks.NextU32()) << "the looks' chance untouched, day " << day;
        EXPECT_EQ(scene.Rand().NextU32(), simulation.NextU32()) << "the simulation's chance untouched";
        // The new index is known as soon as the day ends, although the old track is still fading.
        drawn.push_back(sound.CurrentMusicClipIndex());
        game->RunFor(0.5f);
        EXPECT_LT(sound.MusicSource().Volume(), 0.3f) << "the old track fades out, day " << day;
        game->RunFor(2.0f);
        EXPECT_EQ(MusicPlaying(), names[static_cast<std::size_t>(drawn.back())]);
        DayNightManager::Instance()->StartNewDay();
    }
    EXPECT_GT(std::set<int>(drawn.begin(), drawn.end()).size(), 1u) << "the tracks vary";
    // The same seed brings the same tracks.
    game = std::make_unique<test::TestScene>();
    // The reference named scene belongs to the replaced game, so this loop asks for the controller
    // each time. It also runs fewer frames per day and draws no numbers from the scene for
    // comparison, and still has to get the same tracks.
    for (int day = 0; day < 8; ++day) {
        game->RunFor(2.5f);
        ASSERT_TRUE(DayNightManager::Instance()->EndDay());
        EXPECT_EQ(SoundController::Instance()->CurrentMusicClipIndex(), drawn[static_cast<std::size_t>(day)]);
        DayNightManager::Instance()->StartNewDay();
    }
}

TEST_F(FeedbackTest, FootstepLoopResumesWhereItStopped) {
    SoundController& sound = *SoundController::Instance();
    EXPECT_FALSE(sound.WalkSource().IsPlaying());
    // A short walk with the stick: the steps sound while it is pushed and pause when let go.
    const glm::vec2 stick{400.0f, 600.0f};
    game->Input().Press(1, stick);
    // The press gets a frame of its own so that it sets the stick's origin; the move after it is
    // then a push of 150 away from there.
    game->Frame();
    game->Input().Move(1, stick + glm::vec2(0.0f, -150.0f));
    game->RunFor(0.3f);
    game->Input().Release(1, stick + glm::vec2(0.0f, -150.0f));
    game->RunFor(0.1f);
    EXPECT_FALSE(sound.WalkSource().IsPlaying());
    const float stoppedAt = sound.WalkSource().Time();
    // Walking for 0.3 s must have moved the loop on, otherwise the comparison below would hold for
    // a loop that starts from 0 as well.
    EXPECT_GT(stoppedAt, 0.2f);
    // No frame runs before the position is read, so it has to be the stored one.
    sound.UnpauseWalkAudioSource();
    EXPECT_NEAR(sound.WalkSource().Time(), stoppedAt, 1e-5f);
}

TEST_F(FeedbackTest, LevelBadgeShowsTheLevelAndOnePopupForQuickGains) {
    StoreLevelUI& badge = *game->GetScene().FindComponent<StoreLevelUI>();
    EXPECT_EQ(badge.LevelText().PlainText(), "Store level 1");
    StoreLevelController::Instance()->UpdateStoreExperience(100);
    EXPECT_EQ(badge.PopupText().PlainText(), "+100");
    EXPECT_FLOAT_EQ(badge.Popup().LocalScale().x, StoreLevelUI::kPopupGrowScale);
    // A fill of 0.1 for 100 points means that the first level takes 1000.
    EXPECT_FLOAT_EQ(badge.ExperienceFill().FillAmount(), 0.1f);
    game->RunFor(1.0f); // shrunk, hide pending
    EXPECT_FLOAT_EQ(badge.Popup().LocalScale().x, 1.0f);
    // Comes while the popup waits to be hidden: the text changes to the new gain, not to the sum
    // of 150, and the waiting time starts over.
    StoreLevelController::Instance()->UpdateStoreExperience(50);
    EXPECT_EQ(badge.PopupText().PlainText(), "+50");
    EXPECT_FLOAT_EQ(badge.Popup().LocalScale().x, 1.0f); // not grown again
    game->RunFor(1.0f);                                  // the first hide would have fired by now
    EXPECT_TRUE(badge.Popup().ActiveSelf());
    // Two seconds after the second gain its own hide has fired.
    game->RunFor(1.0f);
    EXPECT_FALSE(badge.Popup().ActiveSelf());
    // 100 + 50 + 900 = 1050, past the 1000 of the first level.
    StoreLevelController::Instance()->UpdateStoreExperience(900);
    EXPECT_EQ(badge.LevelText().PlainText(), "Store level 2");
}

TEST_F(FeedbackTest, ARecoveredSaveIsToldInOneToast) {
    test::TestScene::Options o;
    o.recoveryMessage = "Your last save could not be read; the previous one was restored.";
    game = std::make_unique<test::TestScene>(o);
    // Long enough for the toast to have slid in.
    game->RunFor(0.4f);
    EXPECT_EQ(NotificationUI::Instance()->MessageText().PlainText(), o.recoveryMessage);
    EXPECT_EQ(game->Toasts().size(), 0u); // raised before the test listened; the screen got it
}

} // namespace
} // namespace qm
