#include "platform/audio/WebAudioDevice.h"

#include <emscripten/emscripten.h>

#include <span>

#include "platform/engine/Debug.h"

namespace {

engine::WebAudioDevice* gDevice = nullptr;

// The context and its processing node; resumed by the first gesture, as browsers require. Returns the
// context's sample rate, or 0 when the page has no WebAudio.
EM_JS(int, voxelsort_audio_open, (int bufferFrames), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const context = new Context();
    const node = context.createScriptProcessor(bufferFrames, 0, 2);
    node.onaudioprocess = (event) => {
        const output = event.outputBuffer;
        const frames = output.length;
        const at = _voxelsort_audio_pull(frames) >> 2;
        const left = output.getChannelData(0), right = output.getChannelData(1);
        for (let i = 0; i < frames; ++i) {
            left[i] = HEAPF32[at + 2 * i];
            right[i] = HEAPF32[at + 2 * i + 1];
        }
    };
    node.connect(context.destination);
    const unlock = () => {
        if (context.state !== 'running') context.resume().catch(() => {});
    };
    for (const type of ['pointerdown', 'touchend', 'keydown']) window.addEventListener(type, unlock, true);
    Module.voxelsortAudio = {context, node};
    return context.sampleRate;
});

EM_JS(int, voxelsort_audio_running, (), {
    return Module.voxelsortAudio && Module.voxelsortAudio.context.state === 'running' ? 1 : 0;
});

EM_JS(void, voxelsort_audio_close, (), {
    if (!Module.voxelsortAudio) return;
    Module.voxelsortAudio.node.disconnect();
    Module.voxelsortAudio.context.close().catch(() => {});
    Module.voxelsortAudio = null;
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const float* voxelsort_audio_pull(int frames) {
    return gDevice ? gDevice->Pull(frames) : nullptr;
}

namespace engine {

std::unique_ptr<WebAudioDevice> WebAudioDevice::Open(Mixer& mixer) {
    const int sampleRate = voxelsort_audio_open(kBufferFrames);
    if (sampleRate <= 0) {
        Debug::LogWarning("Audio is off: this browser has no WebAudio.");
        return nullptr;
    }
    mixer.SetSampleRate(sampleRate);
    std::unique_ptr<WebAudioDevice> device(new WebAudioDevice(mixer));
    gDevice = device.get();
    return device;
}

WebAudioDevice::~WebAudioDevice() {
    gDevice = nullptr;
    voxelsort_audio_close();
}

void WebAudioDevice::Update(double deltaSeconds) {
    // A suspended context pulls nothing; the voices still play out.
    if (deltaSeconds > 0.0 && !voxelsort_audio_running()) _mixer.Advance(deltaSeconds);
}

const float* WebAudioDevice::Pull(int frames) {
    _frames.resize(static_cast<std::size_t>(frames) * 2);
    _mixer.Mix(std::span<float>(_frames));
    return _frames.data();
}

}  // namespace engine
