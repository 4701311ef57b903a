/*
 * Binds the mixer group names to required fields; the music and sound services take their sources'
 * groups from this object.
 */
#include "game/framework/audio/AudioSettings.h"

#include "engine/scene/Fields.h"

namespace QuorvalDI {

void AudioSettings::Describe(Fields& fields) {
    fields.Required("Master", Master);
    fields.Required("MusicChannel", MusicChannel);
    fields.Required("SoundChannel", SoundChannel);
    fields.Required("UIChannel", UIChannel);
    fields.Required("BattleChannel", BattleChannel);
}

}  // namespace QuorvalDI
