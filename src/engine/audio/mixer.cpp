/*
 * Plays sounds on a fixed set of OpenAL sources and keeps working without a device. Each Play gets
 * a new ticket and fires onPlayed, but reaches the output only if there is one and the frame's
 * limit on copies of a clip allows it. Positions are turned into the listener's frame first, so
 * OpenAL's own listener stays at the origin.
 */
#include "engine/audio/mixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace Piecemeal {
namespace {

constexpr size_t kVoices = 32;
// The camera hangs well back from the action, which must still be heard in full.
constexpr float kFullVolumeDistance = 25;
constexpr float kFallOff = 0.8f;

/// The system's sound libraries print a screenful on standard error for each kind of device they miss.
ALCdevice* OpenDeviceQuietly() {
  // Keeps a copy of standard error so that it can be put back once the device has been tried.
  const int standardError = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(standardError, STDERR_FILENO);
  close(nowhere);
  close(standardError);
  return device;
}

}  // namespace

// Owns the device, the context, the voices and one buffer for each clip played so far. Without a
// context it has no sources, so the mixer drops it instead of playing through it.
class Mixer::Output {
 public:
  Output() : _device(OpenDeviceQuietly()), _context(_device ? alcCreateContext(_device, nullptr) : nullptr) {
    if (!_context) return;
    alcMakeContextCurrent(_context);
    for (Voice& voice : _voices) {
      alGenSources(1, &voice.source);
      alSourcef(voice.source, AL_REFERENCE_DISTANCE, kFullVolumeDistance);
      alSourcef(voice.source, AL_ROLLOFF_FACTOR, kFallOff);
    }
  }

  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  ~Output() {
    if (_context) {
      // Sources go before buffers, because OpenAL refuses to delete a buffer that is still
      // attached to a source.
      for (const Voice& voice : _voices) alDeleteSources(1, &voice.source);
      for (const Buffer& buffer : _buffers) alDeleteBuffers(1, &buffer.name);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(_context);
    }
    if (_device) alcCloseDevice(_device);
  }

  bool IsOpen() const { return _context != nullptr; }

  void Play(const Sound& sound, const Vector3& heardAt, Ticket ticket) {
    Voice& voice = TakeVoice();
    voice.ticket = ticket;
    // A voice taken from a sound under way must stop first, as OpenAL does not let the buffer of a
    // playing source be changed.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferOf(sound.clip)));
    alSourcef(voice.source, AL_GAIN, Clamp01(sound.volume));
    alSourcef(voice.source, AL_PITCH, sound.PlayedPitch());
    // OpenAL's listener looks down the negative z axis.
    alSource3f(voice.source, AL_POSITION, heardAt.x, heardAt.y, -heardAt.z);
    alSourcePlay(voice.source);
  }

  void Stop(Ticket ticket) {
    // A voice taken over carries the newer ticket, so a late stop for the old sound cannot cut off
    // the new one.
    const auto voice = std::ranges::find(_voices, ticket, &Voice::ticket);
    if (voice != _voices.end()) alSourceStop(voice->source);
  }

 private:
  struct Voice {
    ALuint source = 0;
    Ticket ticket = 0;
  };

  struct Buffer {
    Ref<AudioClip> clip;
    ALuint name = 0;
  };

  Voice& TakeVoice() {
    for (Voice& voice : _voices) {
      ALint state = AL_STOPPED;
      alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
      // This also takes voices that have not played yet, whose state is initial and not stopped.
      if (state != AL_PLAYING) return voice;
    }
    // Tickets only grow, so the smallest belongs to the sound that started first.
    return *std::ranges::min_element(_voices, {}, &Voice::ticket);
  }

  ALuint BufferOf(Ref<AudioClip> clip) {
    for (const Buffer& buffer : _buffers) {
      if (buffer.clip == clip) return buffer.name;
    }
    Buffer& buffer = _buffers.emplace_back(Buffer{clip});
    const std::span<const int16_t> samples = clip->Samples();
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 AudioClip::kSampleRate);
    return buffer.name;
  }

  // Must stay before the context, which is initialised from it.
  ALCdevice* _device;
  ALCcontext* _context;
  std::array<Voice, kVoices> _voices;
  std::vector<Buffer> _buffers;
};

Mixer::Mixer() = default;
// Defined here, where Output is complete, as the unique_ptr needs that to delete it.
Mixer::~Mixer() = default;

void Mixer::OpenDevice() {
  _output = std::make_unique<Output>();
  if (_output->IsOpen()) return;
  // Dropping the output lets Play and Stop test just the pointer.
  _output.reset();
  Log::Warning("There is no sound device; the game is silent");
}

Mixer::Ticket Mixer::Play(const Sound& sound) {
  const Ticket ticket = ++_lastTicket;
  if (_output && Admits(sound.clip)) _output->Play(sound, HeardAt(sound), ticket);
  onPlayed.Fire(sound);
  return ticket;
}

bool Mixer::Admits(Ref<AudioClip> clip) {
  constexpr int kMostAlike = 2;
  // The list is cleared on the first call in a new frame. A third copy of a clip within one frame
  // is then refused, though it still gets a ticket and its event.
  if (std::exchange(_frame, Time::FrameCount()) != Time::FrameCount()) _startedThisFrame.clear();
  if (std::ranges::count(_startedThisFrame, clip) >= kMostAlike) return false;
  _startedThisFrame.push_back(clip);
  return true;
}

void Mixer::Stop(Ticket ticket) {
  if (_output) _output->Stop(ticket);
}

Vector3 Mixer::HeardAt(const Sound& sound) const {
  if (!sound.position || listeners.empty()) return kZero;
  const Transform& ears = *listeners.back();
  // With unturned ears at (0, 0, -10), a sound at (3, 0, 0) is heard at (3, 0, 10).
  return glm::inverse(ears.Rotation()) * (*sound.position - ears.Position());
}

}  // namespace Piecemeal
