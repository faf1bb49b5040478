/*
 * Collects log lines and unobserved task failures from two hooks and shows them as rich text in
 * one label. Both hooks go through Route, which handles a message at once on the main thread and
 * otherwise posts it to the shared inbox that OnUpdate empties. Handle picks the formatting by
 * message kind, and AddToLogs stores the entry, rebuilds the label text and starts a routine that
 * resizes the content.
 */
#include "game/diagnostics/OnScreenConsole.h"

#include <utility>

#include "platform/engine/Application.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {
namespace {
// Content height given to one line of the label: 12 lines make it 132.
constexpr float kLineHeight = 11.0f;
}  // namespace

void OnScreenConsole::OnCreate() {
    Singleton::OnCreate();
    // Must exist before the hooks are added, because each lambda copies this shared pointer when
    // it is created.
    _inbox = std::make_shared<ConsoleInbox>();
    const engine::ComponentHandle<OnScreenConsole> self(this);
    _logToken = engine::Application::AddThreadedLogListener(
        [inbox = _inbox, self](const std::string& condition, const std::string& stackTrace,
                               engine::LogType type) {
            Route(*inbox, self, ConsoleLogLine{condition, stackTrace, type});
        });
    _taskFailureToken = engine::UnobservedTaskException::AddListener(
        [inbox = _inbox, self](const engine::TaskFailure& failure) {
            Route(*inbox, self, ConsoleTaskFailure{failure.Sender(), failure.Text()});
        });
}

void OnScreenConsole::Route(ConsoleInbox& inbox, const engine::ComponentHandle<OnScreenConsole>& self,
                            ConsoleMessage message) {
    // Handles resolve on the main thread only; elsewhere the hooks touch nothing but the shared inbox.
    if (engine::Application::IsMainThread()) {
        // With the console gone the handle gives null, and the message falls through to Post.
        if (OnScreenConsole* console = self.Get()) {
            // Lines that waited in the inbox were written before this one.
            console->DrainInbox();
            console->Handle(message);
            return;
        }
    }
    inbox.Post(std::move(message));
}

void OnScreenConsole::OnUpdate() {
    DrainInbox();
}

void OnScreenConsole::OnDestroy() {
    engine::Application::RemoveLogListener(_logToken);
    engine::UnobservedTaskException::RemoveListener(_taskFailureToken);
}

void OnScreenConsole::Clear() {
    _logs.clear();
    if (engine::Text* text = _text.Get()) text->text.clear();
}

void OnScreenConsole::DrainInbox() {
    // The loop walks a vector returned by value, so messages posted meanwhile do not disturb it
    // and wait for the next drain.
    for (const ConsoleMessage& message : _inbox->TakeAll()) Handle(message);
}

void OnScreenConsole::Handle(const ConsoleMessage& message) {
    if (const auto* line = std::get_if<ConsoleLogLine>(&message)) {
        OnLogMessageReceived(line->condition, line->stackTrace, line->type);
    } else if (const auto* failure = std::get_if<ConsoleTaskFailure>(&message)) {
        OnUnhandledError(failure->sender, failure->errorText);
    }
}

void OnScreenConsole::OnLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                           engine::LogType type) {
    std::string text = condition;
    if (_showStackTrace) text += "\n<size=7>" + stackTrace + "</size>";
    // Stays null when the switch for this type is off, and the line is then dropped. Errors,
    // asserts and exceptions share one switch.
    const char* prefix = nullptr;
    switch (type) {
        case engine::LogType::Warning:
            if (_showWarningss) prefix = "<color=yellow>WARNING: </color>";
            break;
        case engine::LogType::Log:
            if (_showLogs) prefix = "<color=white>LOG: </color>";
            break;
        case engine::LogType::Error:
        case engine::LogType::Assert:
        case engine::LogType::Exception:
            if (_showErrors) prefix = "<color=red>ERROR: </color>";
            break;
    }
    if (prefix) AddToLogs(prefix + text);
}

void OnScreenConsole::OnUnhandledError(const std::string& sender, const std::string& errorText) {
    // Task failures do not consult _showErrors, so they appear even when error lines are hidden.
    AddToLogs("<color=red>ERROR: </color>" + sender + ": " + errorText);
}

void OnScreenConsole::AddToLogs(std::string log) {
    _logs.insert(_logs.begin(), std::move(log));
    // New entries go in front, so the one removed is the oldest: with _maxLogs at 2, adding C to
    // B, A leaves C, B.
    if (static_cast<int>(_logs.size()) > _maxLogs) _logs.pop_back();
    if (engine::Text* text = _text.Get()) {
        std::string joined;
        for (std::size_t i = 0; i < _logs.size(); ++i) {
            if (i > 0) joined += '\n';
            joined += _logs[i];
        }
        text->text = std::move(joined);
    }
    // Each entry starts its own routine, which measures the label as it stands after the waits,
    // not as it was when the entry was added.
    RunRoutine(UpdateContentSize());
}

engine::Routine OnScreenConsole::UpdateContentSize() {
    // Two frame ends later the label has laid out its new text.
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    // Resolved after the waits, since either component may have gone in the meantime.
    engine::Text* text = _text.Get();
    engine::RectTransform* content = _content.Get();
    if (text && content) content->SetHeight(static_cast<float>(text->lineCount()) * kLineHeight);
}

}  // namespace game
