#pragma once

namespace voxelsort {

// Sound and vibration on the platform's devices for as long as this lives (SDL's audio output and haptic
// devices on the desktop, WebAudio and navigator.vibrate in the page; each has its own source file); then
// the silent device and the recording haptics again. Runs in a window have it; headless runs keep the
// silent ones, so their dumps replay exactly.
class DeviceOutputs {
public:
    DeviceOutputs();
    ~DeviceOutputs();
    DeviceOutputs(const DeviceOutputs&) = delete;
    DeviceOutputs& operator=(const DeviceOutputs&) = delete;
};

}  // namespace voxelsort
