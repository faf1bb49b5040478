#pragma once

#include <functional>
#include <string>

namespace voxelsort {

// The persistent data folder on the browser's IndexedDB (BrowserStorage.js): loaded into memory once before
// the game reads its record, written back after each save and when the page is hidden. The bytes are the
// same files as on the desktop. What goes wrong is said through Application::SetPersistentDataProblem, so
// the game shows that progress is not being saved, and why in its dump:
// - a browser that refuses IndexedDB (private windows) three opens in a row: the game plays with a record
//   that lasts as long as the page;
// - an entry that cannot be read: kept aside under a key of its own, and the rest loads and saves as usual;
// - a load that fails as a whole: what is stored is left as it is, and nothing is written over it;
// - a write that fails (a full quota): tried again at the next save and when the page is hidden, and the
//   problem is gone once one goes through.
class BrowserStorage {
public:
    // Mounts `folder` and loads it; calls `loaded` once it is ready, whether or not IndexedDB answered.
    static void Open(const std::string& folder, std::function<void()> loaded);
    // Writes the folder back; a write asked for while one runs follows it.
    static void Flush();
};

}  // namespace voxelsort
