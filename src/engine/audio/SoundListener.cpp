/*
 * Enters itself at the end of SoundOutput's list on each enabling, which is what makes the latest
 * one hear.
 */
#include "engine/audio/SoundListener.h"

#include "engine/audio/SoundOutput.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const Registered<SoundListener> registered;

}  // namespace

void SoundListener::OnEnable() {
    Use<SoundOutput>().Add(*this);
}

}  // namespace Engine
