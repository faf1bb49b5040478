#include "app/web/BrowserStorage.h"

#include <emscripten/emscripten.h>

#include <utility>

#include "platform/engine/Debug.h"

namespace {

std::function<void()> gLoaded;
bool gRefused = false;

// FS.syncfs runs one at a time: a flush asked for during another is run once that one ends.
EM_JS(void, voxelsort_storage_open, (const char* folder), {
    const path = UTF8ToString(folder);
    const storage = Module.voxelsortStorage = {path, running: false, again: false};
    storage.sync = (load, done) => {
        if (storage.running) {
            storage.again = true;
            return;
        }
        storage.running = true;
        FS.syncfs(load, (error) => {
            storage.running = false;
            done(error);
            if (storage.again) {
                storage.again = false;
                storage.sync(false, storage.flushed);
            }
        });
    };
    storage.flushed = (error) => _voxelsort_storage_synced(0, error ? 1 : 0);
    try {
        FS.mkdir(path);
        FS.mount(IDBFS, {}, path);
    } catch (error) {
        _voxelsort_storage_synced(1, 1);
        return;
    }
    storage.sync(true, (error) => _voxelsort_storage_synced(1, error ? 1 : 0));
});

EM_JS(void, voxelsort_storage_flush, (), {
    const storage = Module.voxelsortStorage;
    if (storage) storage.sync(false, storage.flushed);
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void voxelsort_storage_synced(int loading, int failed) {
    if (failed && !gRefused) {
        gRefused = true;
        engine::Debug::LogWarning("The browser refuses its storage (IndexedDB): progress lasts only while this page is open.");
    }
    if (loading && gLoaded) std::exchange(gLoaded, nullptr)();
}

namespace voxelsort {

void BrowserStorage::Open(const std::string& folder, std::function<void()> loaded) {
    gLoaded = std::move(loaded);
    voxelsort_storage_open(folder.c_str());
}

void BrowserStorage::Flush() {
    if (!gRefused) voxelsort_storage_flush();
}

}  // namespace voxelsort
