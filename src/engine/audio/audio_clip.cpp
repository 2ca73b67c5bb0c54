/*
 * Decodes a WAV file through SDL and converts it to 16-bit mono at kSampleRate, the layout that
 * Length relies on when it divides the sample count by the rate.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <memory>

#include "engine/core/errors.h"

namespace Piecemeal {

void AudioClip::LoadFile(const std::filesystem::path& file) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) throw FormatError(SDL_GetError());
  const std::unique_ptr<Uint8, void (*)(Uint8*)> wave(bytes, SDL_FreeWAV);

  const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> converter(
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, 1, kSampleRate),
      SDL_FreeAudioStream);
  // The flush releases what the resampler still holds back; without it the end of the sound could
  // be missing.
  if (!converter || SDL_AudioStreamPut(converter.get(), bytes, static_cast<int>(size)) != 0 ||
      SDL_AudioStreamFlush(converter.get()) != 0) {
    throw FormatError(SDL_GetError());
  }
  const int converted = SDL_AudioStreamAvailable(converter.get());
  // SDL counts bytes, so 88200 of them make 44100 samples.
  _samples.resize(static_cast<size_t>(converted) / sizeof(int16_t));
  SDL_AudioStreamGet(converter.get(), _samples.data(), converted);
}

}  // namespace Piecemeal
