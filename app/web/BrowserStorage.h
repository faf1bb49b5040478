#pragma once

#include <functional>
#include <string>

namespace voxelsort {

// The persistent data folder on the browser's IndexedDB: loaded into memory once before the game reads
// its record, written back after each save and when the page is hidden. The bytes are the same files as
// on the desktop. Where IndexedDB is refused (private windows), one warning line says so and the game
// plays on with a record that lasts as long as the page.
class BrowserStorage {
public:
    // Mounts `folder` and loads it; calls `loaded` once it is ready, whether or not IndexedDB answered.
    static void Open(const std::string& folder, std::function<void()> loaded);
    // Writes the folder back; a write asked for while one runs follows it.
    static void Flush();
};

}  // namespace voxelsort
