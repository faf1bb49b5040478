/*
 * Mirrors the mixer's voices onto WebAudio nodes. The JavaScript half keeps one object on Module
 * with the context, the sample buffers by key and the live voices by id; the C++ half hands out
 * the keys and turns clips into buffers. Update moves the mixer on, lists its voices and lets
 * GraphVoices call back into Start, Change and Stop for whatever differs. Open must succeed before
 * the page functions that start, change or stop voices run, since they read that object without a
 * check.
 */
#include "platform/audio/WebAudioDevice.h"

#include <emscripten/emscripten.h>

#include "platform/engine/Debug.h"

namespace {

// The context, and the listeners that resume it at the first gesture, as browsers require (not while the
// page rests). 0 when the page has no WebAudio.
EM_JS(int, voxelsort_audio_open, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const audio = {context: new Context(), buffers: new Map(), voices: new Map(), resting: false};
    const unlock = () => {
        if (audio.context.state !== 'running' && !audio.resting) audio.context.resume().catch(() => {});
    };
    for (const type of ['pointerdown', 'touchend', 'keydown', 'click']) window.addEventListener(type, unlock, true);
    Module.voxelsortAudio = audio;
    return 1;
});

EM_JS(int, voxelsort_audio_running, (), {
    return Module.voxelsortAudio && Module.voxelsortAudio.context.state === 'running' ? 1 : 0;
});

// The flag is set before suspending so that a tap during the rest does not wake the context
// through the gesture listeners.
EM_JS(void, voxelsort_audio_rest, (int resting), {
    const audio = Module.voxelsortAudio;
    audio.resting = resting !== 0;
    (resting ? audio.context.suspend() : audio.context.resume()).catch(() => {});
});

// Copies interleaved samples into a buffer of the clip's own rate; the graph resamples. 0 when the
// browser refuses the buffer (a rate it does not take).
EM_JS(int, voxelsort_audio_buffer, (int key, const float* samples, int frames, int channels, int rate), {
    const audio = Module.voxelsortAudio;
    let buffer;
    try {
        // createBuffer throws for a rate or size the browser does not support, which becomes the 0
        // result.
        buffer = audio.context.createBuffer(channels, frames, rate);
    } catch (error) {
        return 0;
    }
    const at = samples >> 2;
    for (let c = 0; c < channels; ++c) {
        const channel = buffer.getChannelData(c);
        // HEAPF32 counts in floats, hence the shift of the byte address by 2; in a stereo clip the
        // right sample of frame 3 sits at 3 * 2 + 1 = 7.
        for (let i = 0; i < frames; ++i) channel[i] = HEAPF32[at + i * channels + c];
    }
    audio.buffers.set(key, buffer);
    return 1;
});

EM_JS(void, voxelsort_audio_forget_buffer, (int key), { Module.voxelsortAudio.buffers.delete(key); });

// A source node can be started only once, so each start builds a new source and gain. Both are
// disconnected in onended, which fires after a stop as well as at the clip's end; the identity
// check there keeps an old voice from removing a newer one under the same id.
EM_JS(void, voxelsort_audio_start, (double id, int key, int loop, float volume, double offset), {
    const audio = Module.voxelsortAudio;
    const buffer = audio.buffers.get(key);
    if (!buffer) return;
    const gain = audio.context.createGain();
    gain.gain.value = volume;
    gain.connect(audio.context.destination);
    const source = audio.context.createBufferSource();
    source.buffer = buffer;
    source.loop = loop !== 0;
    source.playbackRate.value = 1;
    source.connect(gain);
    const voice = {source, gain};
    source.onended = () => {
        source.disconnect();
        gain.disconnect();
        if (audio.voices.get(id) === voice) audio.voices.delete(id);
    };
    audio.voices.set(id, voice);
    source.start(0, Math.min(offset, buffer.duration));
});

EM_JS(void, voxelsort_audio_change, (double id, int loop, float volume), {
    const voice = Module.voxelsortAudio.voices.get(id);
    if (!voice) return;
    voice.source.loop = loop !== 0;
    voice.gain.gain.value = volume;
});

EM_JS(void, voxelsort_audio_stop, (double id), {
    const voice = Module.voxelsortAudio.voices.get(id);
    if (voice) voice.source.stop();
});

EM_JS(void, voxelsort_audio_close, (), {
    if (!Module.voxelsortAudio) return;
    for (const voice of Module.voxelsortAudio.voices.values()) voice.source.stop();
    Module.voxelsortAudio.context.close().catch(() => {});
    Module.voxelsortAudio = null;
});

// A double holds whole numbers exactly up to 2^53, so ids stay distinct up to there.
double IdForPage(engine::VoiceId id) { return static_cast<double>(id.value); }

}  // namespace

namespace engine {

std::unique_ptr<WebAudioDevice> WebAudioDevice::Open(Mixer& mixer) {
    if (!voxelsort_audio_open()) {
        Debug::LogWarning("Audio is off: this browser has no WebAudio.");
        return nullptr;
    }
    return std::unique_ptr<WebAudioDevice>(new WebAudioDevice(mixer));
}

WebAudioDevice::~WebAudioDevice() { voxelsort_audio_close(); }

void WebAudioDevice::Update(double deltaSeconds) {
    // With no time passed the voices stay put, but starts, stops and changes still reach the page
    // below.
    if (deltaSeconds > 0.0) _mixer.Advance(deltaSeconds);
    _mixer.Voices(_playing);
    _voices.Sync(_playing, IsRunning(), *this);
}

void WebAudioDevice::SetSuspended(bool suspended) {
    AudioDevice::SetSuspended(suspended);
    voxelsort_audio_rest(suspended ? 1 : 0);
}

bool WebAudioDevice::IsRunning() const { return voxelsort_audio_running() != 0; }

// A key of 0 starts nothing, yet GraphVoices still records the voice, so it is not tried again
// each frame; later Change and Stop calls find no page voice and do nothing.
void WebAudioDevice::Start(const VoiceView& voice) {
    if (const int key = BufferFor(voice.clip))
        voxelsort_audio_start(IdForPage(voice.id), key, voice.loop ? 1 : 0, voice.volume, voice.position);
}

void WebAudioDevice::Change(VoiceId id, bool loop, float volume) {
    voxelsort_audio_change(IdForPage(id), loop ? 1 : 0, volume);
}

void WebAudioDevice::Stop(VoiceId id) { voxelsort_audio_stop(IdForPage(id)); }

int WebAudioDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    // A clip nobody holds any more gives its buffer back; its address may come again for another clip.
    std::erase_if(_buffers, [](const auto& entry) {
        if (!entry.second.clip.expired()) return false;
        if (entry.second.key) voxelsort_audio_forget_buffer(entry.second.key);
        return true;
    });
    if (const auto found = _buffers.find(clip.get()); found != _buffers.end()) return found->second.key;
    int key = _nextBufferKey++;
    const auto frames = static_cast<int>(clip->FrameCount());
    if (!voxelsort_audio_buffer(key, clip->Samples().data(), frames, clip->Channels(), clip->SampleRate())) {
        // Said once; the clip stays silent.
        Debug::LogWarning("The browser cannot play the sound '" + clip->Name() + "' at " +
                          std::to_string(clip->SampleRate()) + " Hz.");
        key = 0;
    }
    // A refusal is stored as 0 too, so the lookup above answers for that clip without asking the
    // browser or logging again.
    _buffers.emplace(clip.get(), Buffer{clip, key});
    return key;
}

}  // namespace engine
