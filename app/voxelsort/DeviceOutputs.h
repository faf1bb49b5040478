#pragma once

namespace voxelsort {

// Sound on SDL's audio output and vibration on SDL's haptic devices, for as long as this lives; then the
// silent device and the recording haptics again. Runs in a window have it; headless runs keep the silent
// ones, so their dumps replay exactly.
class DeviceOutputs {
public:
    DeviceOutputs();
    ~DeviceOutputs();
    DeviceOutputs(const DeviceOutputs&) = delete;
    DeviceOutputs& operator=(const DeviceOutputs&) = delete;
};

}  // namespace voxelsort
