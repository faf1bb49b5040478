#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/diagnostics/ConsoleInbox.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogType.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Singleton.h"
#include "platform/tasks/UnobservedTaskException.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// Shows the log on screen: every line becomes a coloured entry, newest first, up to _maxLogs entries,
// and unobserved background-task failures are shown too. Lines written on other threads wait in a
// locked inbox until the console's next frame on the main thread.
class OnScreenConsole : public engine::Singleton<OnScreenConsole> {
public:
    template <class V>
    void Fields(V& v) {
        v("_text", _text);
        v("_content", _content);
        v("_maxLogs", _maxLogs);
        v("_showStackTrace", _showStackTrace);
        v("_showLogs", _showLogs);
        v("_showWarningss", _showWarningss);
        v("_showErrors", _showErrors);
    }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Removes every entry; the content height stays as it is.
    void Clear();

    const std::vector<std::string>& logs() const { return _logs; }

private:
    void AddToLogs(std::string log);
    engine::Routine UpdateContentSize();
    void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                              engine::LogType type);
    void OnUnhandledError(const std::string& sender, const std::string& errorText);
    // The hooks' common path, on whatever thread wrote the message.
    static void Route(ConsoleInbox& inbox, const engine::ComponentHandle<OnScreenConsole>& self,
                      ConsoleMessage message);
    void Handle(const ConsoleMessage& message);
    void DrainInbox();

    engine::ComponentHandle<engine::Text> _text;
    engine::ComponentHandle<engine::RectTransform> _content;
    int _maxLogs = 100;
    bool _showStackTrace = false;
    bool _showLogs = true;
    bool _showWarningss = true;
    bool _showErrors = true;
    std::vector<std::string> _logs;

    std::shared_ptr<ConsoleInbox> _inbox;
    engine::LogListenerToken _logToken = 0;
    engine::TaskFailureToken _taskFailureToken = 0;
};

}  // namespace game
