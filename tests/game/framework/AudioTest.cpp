/*
 * Plays sounds and music through the real services and watches the sound sources in the scene.
 * Sources are pooled for short sounds, while a sound played at an object gets a source that
 * disappears when it ends. Time passes only through Step, at 30 frames a second.
 */
#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "game/framework/audio/AudioSubsystem.h"
#include "game/framework/core/App.h"

namespace QuorvalDI {
namespace {

struct AudioServices : testing::Test {
    AudioServices() {
        App::initialize(App::Startup::ServicesOnly);
        App::addSubsystem<AudioSubsystem>();
        // The services must be up before the loader is created.
        Step(8);
        Instantiate("Audio/SoundsLoader");
    }

    void Step(int frames) {
        while (frames-- > 0) runtime.Step(1 / 30.);
    }
    static ISoundService& Sound() { return App::Get<ISoundService>(); }
    static IMusicService& Music() { return App::Get<IMusicService>(); }
    static std::vector<SoundSource*> Sources() { return Scenes::FindAll<SoundSource>(); }
    // Returns null when no playing source has this clip.
    static SoundSource* Playing(std::string_view name) {
        for (SoundSource* source : Sources()) {
            if (source->IsPlaying() && source->clip->Name() == name) return source;
        }
        return nullptr;
    }

    Runtime runtime;
};

TEST_F(AudioServices, ThePoolGrowsOnlyAsFarAsSoundsOverlap) {
    const std::size_t atStart = Sources().size();
    for (int round = 0; round < 2; ++round) {
        for (int tap = 0; tap < 3; ++tap) Sounds::Play(Sounds::UITap);
        // Three overlapping taps need one source more than there was at the start. The 60 frames
        // after them are 2 seconds, enough for the taps to end, so the second round reuses the
        // sources and the count stays the same.
        EXPECT_EQ(Sources().size(), atStart + 1);
        Step(60);
    }
    EXPECT_EQ(Sound().PlaySound("NoSuchClip", false, true), nullptr);
}

TEST_F(AudioServices, AStoppedSoundDoesNotLaterFreeTheSourcesNextOne) {
    SoundSource* first = Sound().PlaySound(Sounds::UITap, false, false);
    Sound().PlaySound(Sounds::Clock, true, false);
    Sound().StopSound(*first);
    // The stopped source is taken again at once. The end that was due for the old tap must not
    // release it, so 2 seconds later a new sound has to get another source.
    ASSERT_EQ(Sound().PlaySound(Sounds::SoundFXCount, true, false), first);
    Step(60);
    EXPECT_NE(Sound().PlaySound(Sounds::UITap, false, false), first);
}

TEST_F(AudioServices, ABattleSoundStaysWhereItBeganAndThenGoes) {
    Object& tank = Object::Create("Tank");
    tank.SetPosition({1, 2, 3});
    const Ref<SoundSource> shot = Sound().PlaySound(tank, Sounds::BraskTank_TankShot, true);
    tank.SetPosition({9, 9, 9});
    EXPECT_EQ(shot->Self().Position(), Vec3(1, 2, 3));
    // The clip's length in frames, rounded up, and two to spare: a clip of 1.5 seconds would take
    // 45 + 2 = 47. The reference then turns false because the source is gone.
    Step(CeilToInt(shot->clip->Length() * 30) + 2);
    EXPECT_FALSE(shot);
}

TEST_F(AudioServices, AJinglePlaysOverTheMusicAndAStopDuringARampWins) {
    Music().PlayMusic(Sounds::MusicLobby, true, true, 0.5f);
    Sounds::PlayJingle(Sounds::MusicFXVictory);
    Step(14);
    ASSERT_TRUE(Playing(Sounds::MusicLobby) && Playing(Sounds::MusicFXVictory));
    // A clip that does not exist must leave the current music alone, so the volume of 1 asked for
    // with it is not applied and 0.5 remains.
    Music().PlayMusic("NoSuchClip", true, true, 1);
    Step(12);
    EXPECT_FLOAT_EQ(Playing(Sounds::MusicLobby)->volume, 0.5f);

    Music().PlayMusic(Sounds::MusicLoading, true, true, 1);
    // Two frames leave the change of music unfinished, so the stop arrives in the middle of it.
    // Neither piece may be playing a second later.
    Step(2);
    Music().StopMusic(true);
    Step(30);
    EXPECT_FALSE(Playing(Sounds::MusicLobby) || Playing(Sounds::MusicLoading));
}

}  // namespace
}  // namespace QuorvalDI
