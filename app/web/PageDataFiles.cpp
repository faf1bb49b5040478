/*
 * Hands the engine's requests for data files to the page and brings the outcome back. Each request
 * parks its callback in a map under a fresh number; only that number travels through the
 * JavaScript tries, and the exported function at their end uses it to find the callback and run it
 * once.
 */
#include "app/web/PageDataFiles.h"

#include <emscripten/emscripten.h>

#include <map>
#include <string>

#include "platform/engine/Application.h"

namespace {

std::map<int, engine::Application::DataFileDone> gWaiting;
int gNextRequest = 0;

// Three tries, a second, two and four apart; the bytes land at the data folder's path.
EM_JS(void, voxelsort_fetch_data_file, (int request, const char* pathText, const char* folderText), {
    const path = UTF8ToString(pathText);
    const target = UTF8ToString(folderText) + '/' + path;
    const answer = (arrived, reason) => {
        if (!arrived) console.log('The game could not fetch ' + path + ': ' + reason);
        _voxelsort_data_file_arrived(request, arrived ? 1 : 0);
    };
    const attempt = (left, wait) => window.voxelsortFetchData(path, (arrived, result) => {
        if (arrived) {
            // writeFile does not create missing folders, so the file's parent is made first.
            FS.mkdirTree(target.substring(0, target.lastIndexOf('/')));
            FS.writeFile(target, result);
            answer(true);
        } else if (left > 0) {
            // Starting from attempt(2, 1000), the second try comes 1000 ms after the first
            // failure, the third 2000 ms after the second.
            setTimeout(() => attempt(left - 1, wait * 2), wait);
        } else {
            answer(false, result);
        }
    });
    attempt(2, 1000);
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void voxelsort_data_file_arrived(int request, int arrived) {
    const auto it = gWaiting.find(request);
    if (it == gWaiting.end()) return;
    // Taken out of the map before it runs: the callback may request another file, and a number
    // answered twice finds nothing the second time.
    const engine::Application::DataFileDone done = std::move(it->second);
    gWaiting.erase(it);
    done(arrived != 0);
}

namespace voxelsort {

void PageDataFiles::Install() {
    engine::Application::SetDataFileFetcher([](const std::string& path, engine::Application::DataFileDone done) {
        const int request = ++gNextRequest;
        gWaiting.emplace(request, std::move(done));
        voxelsort_fetch_data_file(request, path.c_str(), engine::Application::dataPath().c_str());
    });
}

}  // namespace voxelsort
