/*
 * Checks sound by recording what the engine mixes and comparing loudness, mostly as a ratio to a
 * first recording. The fixture sets up a listener and one source in the "Battle" group; each test
 * changes the source or the mixer and plays the clip again through Record.
 */
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundOutput.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Loudness.h"

namespace Engine {
namespace {

// A machine without speakers has the sound system complain on opening them; a player should not see that.
TEST(SoundDevice, TheSoundSystemsOwnMessagesStayOffTheTerminal) {
    // The capture has to start before the device opens. Whether opening succeeds is not checked,
    // only that nothing was printed.
    testing::internal::CaptureStderr();
    const auto speakers = SoundDevice::OpenSpeakers();
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "");
}

struct Sound : EngineTest {
    void SetUp() override {
        Use<SoundOutput>().StartRecording();
        Object::Create("Ears").Add<SoundListener>();
        source.clip = Resources::Load<SoundClip>("Audio/Sounds/ExplosionBulletDestroy");
        source.group = "Battle";
    }

    // Steps three frames more than the clip lasts, so a clip of 60 frames gets 63, and checks that
    // the source has stopped: a clip cut short would spoil the comparison.
    std::vector<float> Record() {
        source.Play();
        Step(RoundToInt(source.clip->Length() / FrameSeconds) + 3);
        EXPECT_FALSE(source.IsPlaying());
        return Use<SoundOutput>().TakeRecording();
    }

    SoundSource& source = Object::Create("Source").Add<SoundSource>();
};

TEST_F(Sound, VolumeAndEveryEnclosingGroupScaleTheOutput) {
    source.volume = 0.5f;
    const float full = Loudness(Record());
    // The later checks divide by this value, so near silence has to stop the test here.
    ASSERT_GT(full, 0.005f);
    source.volume = 0.25f;
    EXPECT_NEAR(Loudness(Record()) / full, 0.5f, 0.03f);
    // -6.02 dB is a factor of 0.5, which on top of the halved volume gives 0.25. Silencing the
    // music must change nothing.
    Use<Mixer>().SetParameter("VolumeOfSound", -6.02f);
    Use<Mixer>().SetParameter("VolumeOfMusic", Mixer::Silence);
    EXPECT_NEAR(Loudness(Record()) / full, 0.25f, 0.03f);
    Use<Mixer>().SetParameter("VolumeOfBattle", Mixer::Silence);
    EXPECT_LT(Loudness(Record()), 1e-4f);
}

TEST_F(Sound, DistanceFadesEvenlyAndSidesAreHeard) {
    source.spatial = true;
    source.volume = 0.5f;
    source.minDistance = 10;
    source.maxDistance = 110;
    const auto from = [this](Vec3 place) {
        source.Self().SetPosition(place);
        return Record();
    };
    const float near = Loudness(from({0, 0, 10}));
    // Halfway between the two distances: (110 - 60) / (110 - 10) = 0.5.
    EXPECT_NEAR(Loudness(from({0, 0, 60})) / near, 0.5f, 0.03f);
    EXPECT_LT(Loudness(from({0, 0, 111})), 1e-4f);
    const auto right = from({20, 0, 0});
    EXPECT_GT(Loudness(right, 1), 2 * Loudness(right, 0));
}

}  // namespace
}  // namespace Engine
